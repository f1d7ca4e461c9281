/*
 * Starts the manager in scenes with different modes, areas and stored options, and checks the
 * state it leaves behind. Each test builds a WorldScene, may change it before the first frame,
 * calls Start, and then reads the components directly. Some results are there after the first
 * frame, such as the options, while the area set-up follows 1.2 seconds later and needs RunFor
 * first. Calling GMAstart again repeats the work in the same scene and reads the game state and
 * the store anew.
 */
#include "game/menus/game_manager.h"

#include <gtest/gtest.h>

#include "tests/game/menus/game_manager_fixture.h"

namespace {

using namespace gmtest;

bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-4f; }

// A world start by game mode and area (and stage, device and stored view mode): which avatar is
// active and flies, which view is on, where the area's course puts the avatar 1.2 s later, which
// scenery and mirrors are shown, and what the music source plays.
TEST(GameManagerWorldStart, ByModeAndArea) {
    // The last value means that neither view was switched on: the scene builds both disabled, so
    // both checks below then expect false.
    enum View { Gyro, Sensor, AsTheSceneHasThem };
    // In these rows a stored view mode other than 0 gives the sensor view, with or without a
    // gyroscope; with 0 the gyroscope decides. Scenery also depends on the mode: mode 5 in area 8
    // shows {8, 9} and mode 21 in area 4 shows {4, 5}, but mode 21 in area 9 shows {9}, as there
    // is no area 10. The three bird modes show all ten.
    const struct {
        int mode, area, stage;
        bool gyroscope;
        int viewMode;
        View view;
        bool bird, flies;
        Vec3 placed;
        std::vector<int> scenery;
        bool mirrors;
        const char* music;
    } rows[] = {
        {1, 4, 0, true, 0, Gyro, false, false, SpawnPlace(4, 1), {4}, true, "roam4"},
        {1, 0, 0, false, 0, AsTheSceneHasThem, false, false, SpawnPlace(0, 1), {0}, true, "roam0"},
        {17, 0, 0, true, 2, Sensor, true, true, StartPlace(0, 18), WorldScene::All(10), false, "worldTheme"},
        {2, 5, 0, false, 1, Sensor, true, false, StartPlace(5, 9), WorldScene::All(10), false, "worldTheme"},
        {11, 2, 0, true, 0, Gyro, true, false, StartPlace(2, 9), WorldScene::All(10), false, "worldTheme"},
        {4, 3, 0, false, 4, Sensor, false, false, StartPlace(3, 2), {3}, false, "worldTheme"},
        {5, 8, 0, true, 0, Gyro, false, false, StartPlace(8, 3), {8, 9}, false, "worldTheme"},
        {21, 4, 0, false, 0, AsTheSceneHasThem, false, false, StartPlace(4, 19), {4, 5}, false, "worldTheme"},
        {21, 9, 0, false, 0, AsTheSceneHasThem, false, false, StartPlace(9, 19), {9}, false, "worldTheme"},
        {6, 0, 0, false, 0, AsTheSceneHasThem, false, false, StartPlace(0, 4), {0}, true, "worldTheme"},
        {12, 1, 3, false, 0, AsTheSceneHasThem, false, false, StartPlace(1, 11), {1}, false, "worldTheme"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << r.mode << " area " << r.area);
        // A new scene for each row, so no state carries over. The lambda may capture the row by
        // reference because the constructor calls it at once.
        WorldScene s({r.mode, r.area, r.stage, r.gyroscope,
                      [&](engine::Store& store) { store.set_int(StoreKeys::viewMode, r.viewMode); }});
        s.Start();
        Object& avatar = r.bird ? *s.bird : *s.runner;
        Object& other = r.bird ? *s.runner : *s.bird;
        EXPECT_TRUE(avatar.active_self());
        EXPECT_FALSE(other.active_self());
        EXPECT_EQ(s.bird->get_component<BirdFlight>()->enabled(), r.flies);
        // The body controller is on only for mode 1 among these rows; in the other modes it is off
        // even when the runner is the active avatar.
        EXPECT_EQ(s.runner->get_component<BodyMotionController>()->enabled(), r.mode <= 1);
        // The shadow must follow whichever avatar is active; it was built pointing at the runner.
        EXPECT_EQ(s.projector->get_component<ProjectorShadow>()->target.get(), &avatar);
        EXPECT_EQ(s.gyro->get_component<GyroViewController>()->enabled(), r.view == Gyro);
        EXPECT_EQ(s.sensor->get_component<SensorViewController>()->enabled(), r.view == Sensor);

        // Taken after the first frame, so the next check shows that nothing moves the avatar
        // during the wait.
        const Vec3 before = avatar.transform().position();
        s.RunFor(1.1);
        EXPECT_TRUE(Near(avatar.transform().position(), before));  // not placed yet
        // The two runs lie on either side of the 1.2 second delay: 1.1 seconds is still before it,
        // 1.3 is past it. The 0.1 second margins are five steps each way.
        s.RunFor(0.2);
        EXPECT_TRUE(Near(avatar.transform().position(), r.placed));
        // Read only after the delay, because the area set-up is what hides the other areas.
        EXPECT_EQ(WorldScene::Shown(s.M().areaGroups), std::vector<int>{r.area});
        EXPECT_EQ(WorldScene::Shown(s.M().areaScenery), r.scenery);
        EXPECT_EQ(WorldScene::Shown(s.M().mirrorObjects), r.mirrors ? WorldScene::All(10) : std::vector<int>{});
        EXPECT_EQ(s.M().groundLevelObject->active_self(), !r.bird);
        EXPECT_TRUE(s.Music().is_playing());
        // Only the mode 1 rows expect an area clip; in the others the source goes on with the clip
        // it was built with.
        EXPECT_EQ(s.Music().clip()->name(), r.music);
    }
}

TEST(GameManagerWorldStart, FreeRoamShowsOnlyTheAreasFreeRoamObjectAndEventsLeaveThemBe) {
    WorldScene s(1, 4);
    s.Start();
    EXPECT_EQ(WorldScene::Shown(s.M().freeRoamObjects), std::vector<int>{4});

    // The test writes the game state directly, and the next GMAstart picks it up. Object 2 is
    // switched on by hand so that any hiding would show: in mode 4 both 2 and the earlier 4 stay
    // as they are.
    s.State().gameMode = 4;
    s.M().freeRoamObjects[2]->set_active(true);
    s.M().GMAstart();
    EXPECT_EQ(WorldScene::Shown(s.M().freeRoamObjects), (std::vector<int>{2, 4}));

    // An empty slot is passed over, also when it is the current area's.
    s.State().gameMode = 1;
    // Slot 7 is the one the scene leaves empty. The objects of the other areas are still hidden,
    // including 2 and 4, so nothing is left to show.
    s.State().area = 7;
    s.M().GMAstart();
    EXPECT_TRUE(WorldScene::Shown(s.M().freeRoamObjects).empty());
}

TEST(GameManagerWorldStart, PlatformStagesShowTheStagesObjectOnly) {
    WorldScene s(12, 1, 3);
    s.Start();
    // Waits past the 1.2 second area set-up, so the lists are read in their final state.
    s.RunFor(1.3);
    EXPECT_EQ(WorldScene::Shown(s.M().stageObjects), std::vector<int>{3});
    EXPECT_EQ(WorldScene::Shown(s.M().challengeGroups), std::vector<int>{0});
    EXPECT_EQ(WorldScene::Shown(s.M().challengeMarkers), std::vector<int>{0});
    Object& group = *s.M().challengeGroups[0];
    EXPECT_TRUE(group.child(0).active_self());
    // Starts at 1 because entry 0 was checked for its own flag just before; for the others it is
    // their single child that has to be active.
    for (int i = 1; i < group.child_count(); ++i) EXPECT_TRUE(group.child(i).child(0).active_self()) << i;
    // The manager's own copy of the stage must agree with the one the game state was given.
    EXPECT_EQ(s.M().stage, 3);
}

// A store with nothing in it: every option is on, the nearest view distance and lens spacing.
TEST(GameManagerSettings, AnEmptyStoreTurnsEverythingOn) {
    // Mode 1 is used because it leaves the mirrors on, so that option can be seen as well.
    WorldScene s(1, 0);
    s.Start();
    GameManager& m = s.M();
    EXPECT_TRUE(m.musicSource->enabled());
    EXPECT_TRUE(m.ambienceSource->enabled());
    // The runner's own source is the counterpart of the ambience source: it is on only when
    // ambient sound is turned off.
    EXPECT_FALSE(s.runner->get_component<engine::AudioSource>()->enabled());
    EXPECT_EQ(s.runner->get_component<EventController>()->lastRound, 0);
    EXPECT_TRUE(s.projector->get_component<ProjectorShadow>()->enabled());
    EXPECT_TRUE(m.lensOverlayA1->active_self());
    // The two overlay pairs exclude each other; with the lens fix at its default, pair A is shown
    // and pair B hidden.
    EXPECT_FALSE(m.lensOverlayB1->active_self());
    EXPECT_TRUE(s.Render().fog);
    EXPECT_TRUE(m.fogDome->active_self());
    EXPECT_TRUE(m.ambientBirds->active_self());
    EXPECT_TRUE(s.camera->get_component<engine::SunShafts>()->enabled());
    EXPECT_TRUE(s.camera->get_component<engine::ColorGrading>()->enabled());
    EXPECT_EQ(WorldScene::Shown(m.mirrorObjects), WorldScene::All(10));
    // View step 0 in weather 0 by day: the camera's built value of 1000 gives way to 220, and the
    // -1 sentinels to 195 and 230.
    EXPECT_EQ(s.Camera().far_clip, 220.0f);
    EXPECT_EQ(s.Render().fog_start, 195.0f);
    EXPECT_EQ(s.Render().fog_end, 230.0f);
    EXPECT_EQ(s.Render().fog_color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(m.lensOverlayA1->transform().local_position(), Vec3(0.485f, 0.0f, 0.0f));
    EXPECT_EQ(m.lensOverlayB2->transform().local_scale(), Vec3(34.71075f, 35.0f, 10.0f));
    // The key was absent, and reading it with -1 as the default would show that. Getting 0 means
    // that the manager wrote the setting back to the store.
    EXPECT_EQ(s.world.store().get_int(StoreKeys::footstepsSetting, -1), 0);
    EXPECT_EQ(s.runner->get_component<GroundZoneTracker>()->footstepsOff, 0);
    EXPECT_EQ(s.runner->get_component<BodyMotionController>()->sensitivity, 0.0f);
}

// Every option the world reads defaults to the options screen's own default, so a store that
// holds each default explicitly (as the options screen writes it when first opened) gives the
// same world as an empty one.
TEST(GameManagerSettings, TheOptionsScreensDefaultsGiveTheSameWorldAsAnEmptyStore) {
    // Puts flags as 0 or 1 and distances into one vector, so two worlds are compared in one go.
    // The comparison is exact, and a mismatch shows up by position, so new entries are best added
    // at the end.
    auto snapshot = [](WorldScene& s) {
        GameManager& m = s.M();
        return std::vector<float>{
            static_cast<float>(m.musicSource->enabled()), static_cast<float>(m.ambienceSource->enabled()),
            static_cast<float>(s.Render().fog), static_cast<float>(m.fogDome->active_self()),
            static_cast<float>(m.ambientBirds->active_self()),
            static_cast<float>(s.camera->get_component<engine::SunShafts>()->enabled()),
            static_cast<float>(s.camera->get_component<engine::ColorGrading>()->enabled()),
            static_cast<float>(m.mirrorObjects[0]->active_self()),
            static_cast<float>(s.projector->get_component<ProjectorShadow>()->enabled()),
            static_cast<float>(m.lensOverlayB1->active_self()), s.Camera().far_clip, s.Render().fog_start,
            s.Render().fog_end, static_cast<float>(m.daytime), static_cast<float>(m.weatherPreset),
            static_cast<float>(s.runner->get_component<EventController>()->lastRound)};
    };
    // One scene at a time: the game state lives on in one copy only.
    std::vector<float> fromEmpty;
    {
        WorldScene empty(1, 0);
        empty.Start();
        // The values are copied out before the scope ends, because the first scene is gone by the
        // time the second is built.
        fromEmpty = snapshot(empty);
    }
    WorldScene written({1, 0, 0, false, [](engine::Store& store) {
                            // Runs over the option tables themselves, so an option added there is
                            // written here without changing this test.
                            for (const IntOption* o : OptionDefaults::AllIntOptions()) store.set_int(o->key, o->defaultValue);
                            for (const FloatOption* o : OptionDefaults::AllFloatOptions())
                                store.set_float(o->key, o->defaultValue);
                        }});
    written.Start();
    EXPECT_EQ(snapshot(written), fromEmpty);
}

// One option at a time turned to another value.
TEST(GameManagerSettings, EachOptionApplied) {
    // The check receives the whole scene after its first frame, since the effect of an option may
    // lie on the manager, the runner, the camera or in the store.
    struct Row {
        std::string_view key;
        int value;
        std::function<void(WorldScene&)> check;
    };
    // For the switches, 0 is on and 1 is off. Difficulty is held within 0 to 2: 5 becomes 2 and -1
    // becomes 0. Footsteps accept only on or off, so 3 counts as 1.
    const std::vector<Row> rows = {
        {StoreKeys::musicSetting, 1, [](WorldScene& s) { EXPECT_FALSE(s.M().musicSource->enabled()); }},
        {StoreKeys::ambientSoundSetting, 1,
         [](WorldScene& s) {
             // One option moves two sources in opposite directions, so both are checked.
             EXPECT_FALSE(s.M().ambienceSource->enabled());
             EXPECT_TRUE(s.runner->get_component<engine::AudioSource>()->enabled());
         }},
        {StoreKeys::difficulty, 1, [](WorldScene& s) { EXPECT_EQ(s.runner->get_component<EventController>()->lastRound, 1); }},
        {StoreKeys::difficulty, 5, [](WorldScene& s) { EXPECT_EQ(s.runner->get_component<EventController>()->lastRound, 2); }},
        {StoreKeys::difficulty, -1, [](WorldScene& s) { EXPECT_EQ(s.runner->get_component<EventController>()->lastRound, 0); }},
        {StoreKeys::shadowsSetting, 1, [](WorldScene& s) { EXPECT_FALSE(s.projector->get_component<ProjectorShadow>()->enabled()); }},
        {StoreKeys::lensFixSetting, 1,
         [](WorldScene& s) {
             EXPECT_FALSE(s.M().lensOverlayA2->active_self());
             EXPECT_TRUE(s.M().lensOverlayB2->active_self());
         }},
        {StoreKeys::fogSetting, 1,
         [](WorldScene& s) {
             EXPECT_FALSE(s.Render().fog);
             EXPECT_FALSE(s.M().fogDome->active_self());
         }},
        {StoreKeys::birdsSetting, 1, [](WorldScene& s) { EXPECT_FALSE(s.M().ambientBirds->active_self()); }},
        {StoreKeys::sunRaysSetting, 1, [](WorldScene& s) { EXPECT_FALSE(s.camera->get_component<engine::SunShafts>()->enabled()); }},
        {StoreKeys::colorGradingSetting, 1,
         [](WorldScene& s) { EXPECT_FALSE(s.camera->get_component<engine::ColorGrading>()->enabled()); }},
        {StoreKeys::mirrorsSetting, 1, [](WorldScene& s) { EXPECT_TRUE(WorldScene::Shown(s.M().mirrorObjects).empty()); }},
        {StoreKeys::footstepsSetting, 3,
         [](WorldScene& s) {
             // The corrected value is also stored: 3 went in, and 1 is found in the store and on
             // the tracker.
             EXPECT_EQ(s.world.store().get_int(StoreKeys::footstepsSetting, -1), 1);
             EXPECT_EQ(s.runner->get_component<GroundZoneTracker>()->footstepsOff, 1);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.key << " = " << r.value);
        // Starts from an otherwise empty store, so the other options keep their defaults and the
        // effect belongs to this one key.
        WorldScene s({1, 0, 0, false, [&](engine::Store& store) { store.set_int(r.key, r.value); }});
        // With the music off the area arrival still asks the silent source to play, which the
        // engine notes once.
        s.problemsExpected = r.key == StoreKeys::musicSetting;
        s.Start();
        r.check(s);
    }
    // A negative value far from the default shows that the sensitivity is handed on unchanged,
    // without being limited.
    WorldScene s({1, 0, 0, false, [](engine::Store& store) { store.set_float(StoreKeys::moveSensitivity, -7.0f); }});
    // Set to true before the start so that the later false is a real change: a new sensitivity has
    // to be marked as not yet applied.
    s.runner->get_component<BodyMotionController>()->sensitivityApplied = true;
    s.Start();
    EXPECT_EQ(s.runner->get_component<BodyMotionController>()->sensitivity, -7.0f);
    EXPECT_FALSE(s.runner->get_component<BodyMotionController>()->sensitivityApplied);
}

// Each read takes the value held as its default: an option removed from the store keeps the
// last value read, and a new value takes effect at the next application.
TEST(GameManagerSettings, EveryApplicationReadsTheStoreAgain) {
    WorldScene s({1, 0, 0, false, [](engine::Store& store) { store.set_int(StoreKeys::fogSetting, 1); }});
    s.Start();
    EXPECT_FALSE(s.Render().fog);
    // With the key gone, the read falls back on the value held from before, which is fog off. Had
    // it gone back to the built-in default, the fog would be on again.
    s.world.store().delete_key(StoreKeys::fogSetting);
    s.world.store().set_int(StoreKeys::mirrorsSetting, 1);
    // Two keys are changed before a single call: one removed, which must have no effect, and one
    // added, which must take effect.
    s.M().GMAstart();
    EXPECT_FALSE(s.Render().fog);
    EXPECT_TRUE(WorldScene::Shown(s.M().mirrorObjects).empty());
}

// The far clip and fog distances by view step, fog option, daytime and weather. A step outside
// the table, and the distances a row does not set, leave them as they were (-1 here).
TEST(GameManagerSettings, ViewDistanceAndFogTable) {
    // Weather matters from 3 up in the colour and in many distances: step 0 by day has fog from
    // 195 to 230 in weather 0 and from 70 to 150 in weather 3. With daytime 1, step 0 gives 40 to
    // 100 in weather 0 and 4 alike, while step 7 tells them apart. Some rows set distances
    // although fog is off, such as step 4 with daytime 1 and weather 3: 200 to 340.
    const struct {
        int step, fog, daytime, weather;
        float farClip, fogStart, fogEnd;
    } rows[] = {
        {0, 0, 0, 0, 220, 195, 230},     {0, 0, 1, 0, 220, 40, 100},     {0, 0, 0, 3, 220, 70, 150},
        {0, 0, 1, 4, 220, 40, 100},      {1, 0, 0, 2, 300, 210, 270},    {2, 0, 0, 4, 350, 150, 300},
        {3, 0, 1, 1, 450, 200, 300},     {3, 0, 0, 3, 450, 140, 200},    {2, 1, 1, 0, 350, -1, -1},
        {3, 1, 0, 0, 450, -1, -1},       {4, 0, 1, 0, 600, 410, 570},    {4, 0, 0, 3, 600, 250, 500},
        {4, 1, 1, 3, 600, 200, 340},     {4, 1, 0, 0, 600, -1, -1},      {6, 1, 1, 0, 1000, 400, 540},
        {7, 0, 1, 0, 1200, 1030, 1150},  {7, 0, 1, 4, 1200, 800, 980},   {8, 0, 0, 1, 1400, 1220, 1350},
        {9, 1, 1, 2, 1600, 1000, 1200},  {10, 0, 0, 4, 1800, 1000, 1200}, {11, 0, 0, 0, 2000, 1800, 1900},
        {11, 1, 1, 3, 2000, 1200, 1400}, {12, 0, 0, 0, 1000, -1, -1},    {17, 0, 1, 0, 1000, -1, -1},
        {-1, 0, 0, 0, 1000, -1, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "step " << r.step << " fog " << r.fog << " daytime " << r.daytime
                                          << " weather " << r.weather);
        // Every row uses mode 4 in area 0, so only the four stored values differ between rows.
        WorldScene s({4, 0, 0, false, [&](engine::Store& store) {
                          store.set_int(StoreKeys::viewDistance, r.step);
                          store.set_int(StoreKeys::fogSetting, r.fog);
                          store.set_int(StoreKeys::daytimeSetting, r.daytime);
                          store.set_int(StoreKeys::weatherPreset, r.weather);
                      }});
        s.Start();
        // Exact comparison is fine, since the table holds whole numbers that a float represents
        // exactly.
        EXPECT_EQ(s.Camera().far_clip, r.farClip);
        EXPECT_EQ(s.Render().fog_start, r.fogStart);
        EXPECT_EQ(s.Render().fog_end, r.fogEnd);
        EXPECT_EQ(s.Render().fog, r.fog == 0);
        // Daytime comes before weather: daytime 1 with weather 3 is black, daytime 0 with weather
        // 3 is grey, and daytime 0 with weather 2 is white. The colour is expected in every row,
        // also with fog off or a step outside the table.
        const engine::Color colour = r.daytime == 1 ? engine::Color{0, 0, 0, 1}
                                     : r.weather >= 3 ? engine::Color{0.5f, 0.5f, 0.5f, 1}
                                                      : engine::Color{1, 1, 1, 1};
        EXPECT_EQ(s.Render().fog_color, colour);
    }
}

// Every overlay moves outwards by the step's spacing and changes its width by the step's
// change, whichever pair is shown; step 11 and beyond change nothing.
TEST(GameManagerSettings, LensSpacingTable) {
    // Step 3 as an example: A1 goes from 0.485 to 0.525 and A2 from -0.485 to -0.525, while the
    // width of A2 goes from 0.98 to 0.93. Only step 10 changes the two pairs' widths by different
    // amounts.
    const struct {
        int step;
        float spacing, widthA, widthB;
    } rows[] = {{0, 0, 0, 0}, {1, 0.01f, -0.02f, -0.02f}, {3, 0.04f, -0.05f, -0.05f}, {9, 0.14f, -0.15f, -0.15f},
                {10, 0.14f, -0.11f, -0.17f}};
    for (const auto& r : rows) {
        WorldScene s({1, 0, 0, false, [&](engine::Store& store) {
                          store.set_int(StoreKeys::lensSpacing, r.step);
                          // Shows pair B, yet all four overlays are checked: the hidden pair is
                          // moved too, so switching pairs later needs no new layout.
                          store.set_int(StoreKeys::lensFixSetting, 1);
                      }});
        s.Start();
        GameManager& m = s.M();
        auto x = [](const ObjectRef& o) { return o->transform().local_position().x; };
        // The sign is the side of the overlay: A1 and B2 lie at positive x and add the spacing, A2
        // and B1 lie at negative x and subtract it.
        EXPECT_NEAR(x(m.lensOverlayA1), 0.485f + r.spacing, 1e-6f) << r.step;
        EXPECT_NEAR(x(m.lensOverlayA2), -0.485f - r.spacing, 1e-6f) << r.step;
        EXPECT_NEAR(x(m.lensOverlayB1), -0.433f - r.spacing, 1e-6f) << r.step;
        EXPECT_NEAR(x(m.lensOverlayB2), 0.434f + r.spacing, 1e-6f) << r.step;
        EXPECT_FLOAT_EQ(m.lensOverlayB1->transform().local_position().z, -0.08736998f);
        EXPECT_NEAR(m.lensOverlayA2->transform().local_scale().x, 0.98f + r.widthA, 1e-6f) << r.step;
        // A wider tolerance than for the others, because floats near 34.7 are about 0.000004
        // apart, which is more than 0.000001.
        EXPECT_NEAR(m.lensOverlayB2->transform().local_scale().x, 34.71075f + r.widthB, 1e-5f) << r.step;
        EXPECT_EQ(m.lensOverlayB2->transform().local_scale().y, 35.0f);
    }
    WorldScene s({1, 0, 0, false, [](engine::Store& store) { store.set_int(StoreKeys::lensSpacing, 11); }});
    // A position no step produces. It survives the start, so for step 11 not even the base
    // position is written.
    s.M().lensOverlayA1->transform().set_local_position({9, 9, 9});
    s.Start();
    EXPECT_EQ(s.M().lensOverlayA1->transform().local_position(), Vec3(9, 9, 9));
}

// A second GMAstart while the area set-up of the first is still waiting takes its place: the
// area is set up once, 1.2 s after the second call.
TEST(GameManagerSettings, ANewAreaSetUpReplacesOneStillWaiting) {
    WorldScene s(1, 0);
    s.Start();
    // Lets the set-up from the start itself finish first, so that only the two calls below can
    // still have one waiting.
    s.RunFor(1.5);
    GameManager& m = s.M();
    // Counting from this call, its set-up would be due at 1.2 seconds. The second call comes at
    // 0.5 and moves it to 1.7.
    m.GMAstart();
    s.RunFor(0.5);
    m.GMAstart();
    // Works as a detector: the area set-up switches this object on again, so an active object
    // means that it has run.
    m.groundLevelObject->set_active(false);
    s.RunFor(0.9);  // past the time the first set-up would have run
    EXPECT_FALSE(m.groundLevelObject->active_self());
    // Brings the time to 1.8 seconds, just past the 1.7 at which the second call's set-up is due.
    s.RunFor(0.4);
    EXPECT_TRUE(m.groundLevelObject->active_self());
    m.groundLevelObject->set_active(false);
    // Switched off once more and left for 2 seconds: if the first set-up were merely late, the
    // object would come back on.
    s.RunFor(2.0);
    EXPECT_FALSE(m.groundLevelObject->active_self());
}

TEST(GameManagerSettings, TheSceneCanSkipTheAreaSetUp) {
    WorldScene s(4, 3);
    // Set before the first frame, so it already holds for the set-up that the start schedules.
    s.M().skipAreaSetup = true;
    s.M().groundLevelObject->set_active(false);
    s.Start();
    s.RunFor(1.3);
    // Part of the delayed work still happens: this object was switched off above and is on again.
    // The area groups stay as they were built, all ten active, and the course of area 3 keeps
    // gameMode 0 rather than receiving 4.
    EXPECT_TRUE(s.M().groundLevelObject->active_self());
    EXPECT_EQ(WorldScene::Shown(s.M().areaGroups), WorldScene::All(10));
    EXPECT_EQ(s.Course(3).gameMode, 0);
}

}  // namespace
