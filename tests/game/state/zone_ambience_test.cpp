/*
 * Runs ZoneAmbience in a small built world and checks what it does to the banner, music, arrival
 * effect, chasers and weather objects. AmbienceScene wires these together; a test sets the mode
 * and area on GameState, calls a method of the component and reads the results back. Timed
 * behaviour is reached by stepping the world in 0.05 s frames. Every scene ends with a check that
 * the world reported no problems.
 */
#include "game/state/zone_ambience.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/chaser_npc.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "tests/game/state/game_state_scene.h"

namespace {

using engine::Object;

/// The probe holder's own work is not part of these scenes.
struct QuietProbe : GroundZoneTracker {
    void on_start() override {}
    void physics_step() override {}
};

// The area arrival with its banner, music source, arrival effect, two chasers and the probe's
// list of weather objects (area 5 has none).
struct AmbienceScene {
    engine::World world;
    Object* state = nullptr;
    Object* holder = nullptr;
    Object* ambienceObject = nullptr;
    std::vector<Object*> weather;

    AmbienceScene(int mode, int area) {
        world.build([&] {
            state = &gametest::MakeGameState(world, mode, area);

            holder = &world.create("Avatar");
            std::vector<engine::Ref<Object>> list;
            // The index is the area number in both lists. Area 5 keeps a null entry, because
            // leaving it out would shift areas 6 to 9 by one.
            for (int k = 0; k < 10; ++k) {
                weather.push_back(k == 5 ? nullptr : &world.create("Weather" + std::to_string(k)));
                list.emplace_back(weather.back());
            }
            holder->add<QuietProbe>([&](QuietProbe& p) { p.weatherObjects = list; });

            ambienceObject = &world.create("Ambience");
            std::vector<engine::AudioClipPtr> music, events;
            // Clip names carry the list and the area, so a sound count such as roam3 tells which
            // list was used and at which index.
            for (int k = 0; k < 10; ++k) {
                music.push_back(std::make_shared<engine::AudioClip>("roam" + std::to_string(k), 60.0f));
                events.push_back(std::make_shared<engine::AudioClip>("event" + std::to_string(k), 60.0f));
            }
            ambienceObject->add<ZoneAmbience>([&](ZoneAmbience& a) {
                a.bannerText = engine::Ref<engine::Text>(
                    &world.create("Banner").add<engine::Text>([](engine::Text& t) { t.set_enabled(false); }));
                a.musicSource = engine::Ref<engine::AudioSource>(&world.create("Music").add<engine::AudioSource>());
                // The effect must not start by itself, or its playing after an arrival would prove
                // nothing. The banner starts disabled for the same reason.
                a.arrivalEffect = engine::Ref<engine::ParticleSystem>(&world.create("Arrival").add<engine::ParticleSystem>(
                    [](engine::ParticleSystem& p) { p.play_on_awake = false; }));
                auto chaser = [&](const char* name) {
                    // The chaser component is disabled; the tests read just its chaseEnabled flag.
                    return engine::Ref<ChaserNpc>(
                        &world.create(name).add<ChaserNpc>([](ChaserNpc& c) { c.set_enabled(false); }));
                };
                a.areaOneChaser = chaser("ChaserA");
                a.areaEightChaser = chaser("ChaserB");
                a.areaMusic = music;
                a.eventMusic = events;
                a.probeHolder = engine::Ref<Object>(holder);
            });
        });
    }
    // The destructor body runs before the members are destroyed, so the world can still be
    // examined here.
    ~AmbienceScene() { gametest::ExpectNoProblems(world); }

    ZoneAmbience& Ambience() { return *ambienceObject->get_component<ZoneAmbience>(); }
    GameState& State() { return *state->get_component<GameState>(); }
    engine::Text& Banner() { return *Ambience().bannerText; }
    engine::AudioSource& Music() { return *Ambience().musicSource; }
    engine::AudioLog& Sounds() { return world.service<engine::AudioLog>(); }
    /// The weather objects on, by area (-1 for none, -2 for more than one).
    int WeatherShown() const {
        // The first active object sets its index and a further one turns that into -2, which then
        // stays: with 2 and 7 on, shown goes from -1 to 2 to -2.
        int shown = -1;
        for (std::size_t k = 0; k < weather.size(); ++k)
            if (weather[k] && weather[k]->active_self()) shown = shown == -1 ? static_cast<int>(k) : -2;
        return shown;
    }
    void AllWeatherOn() {
        for (Object* w : weather)
            if (w) w->set_active(true);
    }
    // Stops at the first frame that reaches t. The small tolerance avoids an extra frame when the
    // summed 0.05 steps end a rounding error below t.
    void RunUntil(double t) {
        while (world.time().time < t - 1e-9) world.step(0.05);
    }
};

// The world-start greeting comes 2 s after the scene starts, whatever the mode, and the banner
// goes 4 s later.
TEST(ZoneAmbience, WorldStartGreetsTheAreaInEveryMode) {
    for (int mode : {1, 4, 17}) {
        AmbienceScene s(mode, 3);
        // The checks at 1.9 and 2.1 s bracket the greeting at 2 s, and those at 5.9 and 6.2 s
        // bracket the hide at 6 s.
        s.RunUntil(1.9);
        EXPECT_FALSE(s.Banner().enabled());
        EXPECT_EQ(s.Sounds().plays().size(), 0u);
        s.RunUntil(2.1);
        EXPECT_TRUE(s.Banner().enabled());
        EXPECT_EQ(s.Banner().text(), s.Ambience().areaNames[3]);
        EXPECT_EQ(s.Sounds().count("roam3"), 1u);
        s.RunUntil(5.9);
        EXPECT_TRUE(s.Banner().enabled());
        s.RunUntil(6.2);
        EXPECT_FALSE(s.Banner().enabled());
    }
}

TEST(ZoneAmbience, AnArrivalGreetsTheAreaAndSwitchesTheChasers) {
    AmbienceScene s(1, 1);
    // All three arrivals below happen at this same world time of 0.05 s, so their hides fall due
    // at about 4.05 s.
    s.world.step(0.05);
    s.Ambience().SetZoneb();
    EXPECT_TRUE(s.Banner().enabled());
    EXPECT_EQ(s.Banner().text(), s.Ambience().areaNames[1]);
    EXPECT_EQ(s.Music().clip()->name(), "roam1");
    EXPECT_TRUE(s.Ambience().arrivalEffect->is_playing());
    EXPECT_TRUE(s.Ambience().areaOneChaser->chaseEnabled);
    EXPECT_FALSE(s.Ambience().areaEightChaser->chaseEnabled);

    // From area 1 straight to 8 leaves both chasing; any other area then stops both.
    s.State().area = 8;
    s.Ambience().SetZoneb();
    EXPECT_TRUE(s.Ambience().areaOneChaser->chaseEnabled);
    EXPECT_TRUE(s.Ambience().areaEightChaser->chaseEnabled);
    s.State().area = 4;
    s.Ambience().SetZoneb();
    EXPECT_FALSE(s.Ambience().areaOneChaser->chaseEnabled);
    EXPECT_FALSE(s.Ambience().areaEightChaser->chaseEnabled);
    EXPECT_EQ(s.Sounds().count("roam4"), 1u);

    // Each arrival starts its own 4 s hide: the first one due hides the banner.
    s.RunUntil(4.1);
    EXPECT_FALSE(s.Banner().enabled());
}

TEST(ZoneAmbience, OutsideFreeRoamAnArrivalChangesNothing) {
    // Area 8 has a chaser of its own, so a wrongly accepted arrival would show in its flag.
    AmbienceScene s(5, 8);
    s.world.step(0.05);
    // With all weather on, an arrival that cleared or picked weather would change the -2 expected
    // below.
    s.AllWeatherOn();
    s.Ambience().SetZoneb();
    EXPECT_FALSE(s.Banner().enabled());
    // World time is still 0.05 s, so the greeting due at 2 s has not sounded either.
    EXPECT_EQ(s.Sounds().plays().size(), 0u);
    EXPECT_FALSE(s.Ambience().areaEightChaser->chaseEnabled);
    EXPECT_EQ(s.WeatherShown(), -2);  // untouched
}

// With the option on (also while nothing is stored) each roll shows the current area's weather
// with chance 1/2 and never leaves another area's on; with it off nothing shows.
TEST(ZoneAmbience, TheWeatherRollShowsOnlyTheCurrentAreasWeatherAboutHalfTheTime) {
    // After the single step below, the clock stands still for the whole test, so the timed
    // greeting cannot disturb the banner and sound checks.
    AmbienceScene s(5, 2);
    s.world.step(0.05);
    // A fixed seed makes the number of shown rolls repeatable.
    s.world.random().reset(2024);
    int shown = 0;
    for (int i = 0; i < 400; ++i) {
        // Turning everything on first forces the roll to switch the other areas off itself; any
        // left on would give -2 or a wrong index.
        s.AllWeatherOn();
        s.Ambience().SetWD();
        const int now = s.WeatherShown();
        ASSERT_TRUE(now == -1 || now == 2) << now;
        EXPECT_EQ(now == 2, s.Ambience().weatherRoll == 1);
        shown += now == 2 ? 1 : 0;
    }
    // 400 rolls at 1/2 average 200 with a standard deviation of 10, so the bounds lie five
    // deviations away.
    EXPECT_GT(shown, 150);
    EXPECT_LT(shown, 250);
    // The roll touches neither banner, music nor chasers.
    EXPECT_FALSE(s.Banner().enabled());
    EXPECT_EQ(s.Sounds().plays().size(), 0u);

    // An area without a weather object shows none.
    s.State().area = 5;
    // The weather of area 2 may still be on from the last roll above, so the first roll here must
    // also clear it. Twenty rolls make it nearly certain that a showing roll meets the null entry.
    for (int i = 0; i < 20; ++i) {
        s.Ambience().SetWD();
        EXPECT_EQ(s.WeatherShown(), -1);
    }

    // Both stored values count as off. Area 2 has a weather object, so finding none shown comes
    // from the option and not from a null entry.
    for (int option : {1, 3}) {
        s.world.store().set_int(StoreKeys::weatherEffectsSetting, option);
        s.State().area = 2;
        for (int i = 0; i < 20; ++i) {
            s.AllWeatherOn();
            s.Ambience().SetWD();
            EXPECT_EQ(s.WeatherShown(), -1);
        }
    }
}

TEST(ZoneAmbience, TheEventRunSwitchesTheMusic) {
    AmbienceScene s(4, 6);
    s.world.step(0.05);
    s.Ambience().SetMusicR();
    EXPECT_EQ(s.Music().clip()->name(), "event6");
    EXPECT_TRUE(s.Music().is_playing());
    s.Ambience().SetMusicVolD();
    // The volume call leaves the source at full volume.
    EXPECT_EQ(s.Music().volume(), 1.0f);
    s.Ambience().StopMusicR();
    EXPECT_FALSE(s.Music().is_playing());
    s.Ambience().SetMusicO();
    EXPECT_EQ(s.Music().clip()->name(), "roam6");
    EXPECT_TRUE(s.Music().is_playing());
    // Single counts show that neither the volume call nor the stop started a clip again. The
    // greeting at 2 s is still to come, so it adds nothing to roam6.
    EXPECT_EQ(s.Sounds().count("event6"), 1u);
    EXPECT_EQ(s.Sounds().count("roam6"), 1u);
}

}  // namespace
