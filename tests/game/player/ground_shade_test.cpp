#include <gtest/gtest.h>

#include <optional>

#include "engine/render/sun_shafts.h"
#include "game/player/ground_zone_tracker.h"
#include "tests/game/player/ground_fixture.h"

namespace {

using namespace groundtest;

const engine::Color kUntinted{0, 0, 0, 0};

// The avatar's shade check, first matching case: the tint of body and hair, the shadow set-up
// and, on wood, the sun shafts.
TEST(GroundShade, TheAvatarsShadeCheckByGroundDaytimeAndWeather) {
    enum Shadow { None, Shade, Daylight };
    const struct {
        const char* what;
        const char* surface;
        bool tintedBefore;
        int daytime, weather;
        std::optional<int> tint;
        Shadow shadow;
        bool sunShaftsOff;
    } rows[] = {
        {"wood, first", "Wood", false, 0, 0, 0, Shade, true},
        {"wood at night, first", "Wood", false, 1, 3, 0, Shade, true},
        {"wood, tinted", "Wood", true, 1, 0, std::nullopt, None, false},
        {"trackb", "Trackb", false, 1, 3, std::nullopt, None, false},
        {"night", "Road", false, 1, 0, 1, Shade, false},
        {"day, weather 3", "Road", false, 0, 3, 2, Shade, false},
        {"day, weather 4", "Gravel", true, 0, 4, 2, Shade, false},
        {"day, weather 2", "Sand", false, 0, 2, 0, Daylight, false},
    };
    for (const auto& r : rows) {
        GroundScene s(4, 0);
        s.Step();
        s.Shadow().shade = s.Shadow().daylight = 0;
        s.Manager().daytime = r.daytime;
        s.Manager().weatherPreset = r.weather;
        s.Probe().surfaceName = r.surface;
        s.Probe().tintApplied = r.tintedBefore;
        auto& body = *s.avatar->get_component<engine::SkinnedMeshRenderer>();
        body.material()->set_color(GroundZoneTracker::tintProperty, kUntinted);
        s.Probe().CheckShadow();

        const engine::Color expected = r.tint ? kTints[*r.tint] : kUntinted;
        EXPECT_EQ(s.BodyTint(), expected) << r.what;
        EXPECT_EQ(s.HairTint(), r.tint ? expected : engine::Color{}) << r.what;
        EXPECT_EQ(s.Shadow().shade, r.shadow == Shade ? 1 : 0) << r.what;
        EXPECT_EQ(s.Shadow().daylight, r.shadow == Daylight ? 1 : 0) << r.what;
        EXPECT_EQ(s.camera->get_component<engine::SunShafts>()->enabled(), !r.sunShaftsOff) << r.what;
        EXPECT_TRUE(s.Probe().tintApplied) << r.what;
    }
}

// Stepping from gravel onto wood of another area's ground: the wood set-up once, and the shade
// check that ends the zone check of the tag change adds nothing. The sun shafts stay off when
// the avatar walks back onto gravel.
TEST(GroundShade, StepsOntoWoodAndBack) {
    GroundScene s(4, 0);
    s.SetSurface(1, Kind::Wood);
    s.Step(2);
    EXPECT_EQ(s.Probe().surfaceName, "Gravel");
    s.Shadow().shade = s.Shadow().daylight = 0;

    s.StandOnArea(1);
    s.Step();
    EXPECT_EQ(s.BodyTint(), kTints[0]);
    EXPECT_EQ(s.HairTint(), kTints[0]);
    EXPECT_EQ(s.Shadow().shade, 1);
    EXPECT_EQ(s.Shadow().daylight, 0);
    EXPECT_FALSE(s.camera->get_component<engine::SunShafts>()->enabled());
    s.Step(5);
    EXPECT_EQ(s.Shadow().shade, 1);

    s.StandOnArea(0);
    s.Step();
    EXPECT_EQ(s.Shadow().daylight, 2);  // the surface change, then the zone check of the tag change
    EXPECT_FALSE(s.camera->get_component<engine::SunShafts>()->enabled());
}

TEST(GroundShade, ACharacterWithoutASkinnedMeshIsNeverTinted) {
    GroundScene s(4, 0);
    s.Step();
    s.world.destroy(*s.avatar->get_component<engine::SkinnedMeshRenderer>());
    s.Step();
    s.Shadow().shade = s.Shadow().daylight = 0;
    s.Probe().surfaceName = "Road";
    s.Probe().tintApplied = false;
    s.Probe().CheckShadow();
    s.Probe().DoshNow();
    EXPECT_FALSE(s.Probe().tintApplied);
    EXPECT_EQ(s.Shadow().shade + s.Shadow().daylight, 0);
}

// The immediate re-tint and the delayed one decide differently on `Trackb` and in weather 4.
TEST(GroundShade, ImmediateAndDelayedRetintOfACharacter) {
    const struct {
        const char* surface;
        int daytime, weather;
        int immediate;  // -1: the surface material takes the body's place
        int delayed;
    } rows[] = {
        {"Wood", 1, 3, 0, 0},  {"Trackb", 1, 0, -1, 1}, {"Road", 1, 2, 1, 1}, {"Road", 0, 3, 2, 2},
        {"Road", 0, 4, 0, 0},  {"Road", 0, 2, 0, 0},    {"Ice", 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        GroundScene s(1, 0);
        Object& racer = s.world.create("Racer");
        racer.set_tag(std::string(SceneNames::racerTag));
        racer.transform().set_position({0.0f, 50.0f, 0.0f});  // off the ground: no probe re-tint
        auto& body = racer.add<engine::SkinnedMeshRenderer>(
            [](engine::SkinnedMeshRenderer& m) { m.set_shared_material(engine::Material::make(nullptr, "racer")); });
        auto& probe = racer.add<GroundZoneTracker>([&](GroundZoneTracker& t) {
            t.tintColors.assign(std::begin(kTints), std::end(kTints));
            t.materials = s.Probe().materials;
            t.managerObject = engine::Ref<Object>(s.manager);
            t.cameraObject = engine::Ref<Object>(s.camera);
        });
        s.Step();
        s.Manager().daytime = r.daytime;
        s.Manager().weatherPreset = r.weather;
        probe.surfaceName = r.surface;

        probe.DoshNow();
        if (r.immediate < 0) {
            EXPECT_EQ(body.shared_material(), probe.materials[1]) << r.surface;
            EXPECT_FALSE(body.owns_material()) << r.surface;
        } else {
            EXPECT_EQ(body.material()->get_color(GroundZoneTracker::tintProperty), kTints[r.immediate])
                << r.surface << r.daytime << r.weather;
        }
        EXPECT_FALSE(probe.tintApplied);

        engine::call_handler(probe, "DoShadow");
        s.world.run_for(3.9, 0.05);
        EXPECT_FALSE(probe.tintApplied);
        s.world.run_for(0.2, 0.05);
        EXPECT_TRUE(probe.tintApplied);
        EXPECT_EQ(body.material()->get_color(GroundZoneTracker::tintProperty), kTints[r.delayed])
            << r.surface << r.daytime << r.weather;
    }
}

// The daytime set-up's re-tint step: 2.5 s, then the delayed shade (which acts only on tagged
// characters, so not on the avatar) and a zone check.
TEST(GroundShade, SetdaysOnTheAvatarRunsTheZoneCheckAndLeavesTheTint) {
    GroundScene s(5, 0);
    s.Step(2);
    s.Grading().rows.clear();
    s.Probe().tintApplied = false;
    s.Probe().Setdays();
    s.world.run_for(2.4, 0.05);
    EXPECT_TRUE(s.Grading().rows.empty());
    s.world.run_for(0.2, 0.05);
    EXPECT_EQ(s.Grading().rows.size(), 1u);  // the checkpoint race's zone check re-grades
    EXPECT_TRUE(s.Probe().tintApplied);      // by the zone check's shade check
    const engine::Color tint = s.BodyTint();
    s.Manager().daytime = 1;
    s.world.run_for(4.5, 0.05);
    EXPECT_EQ(s.BodyTint(), tint);

    // Off the avatar, or on a disabled probe, nothing starts.
    s.Probe().set_enabled(false);
    s.Probe().Setdays();
    s.world.run_for(3.0, 0.05);
    EXPECT_EQ(s.Grading().rows.size(), 1u);
}

}  // namespace
