#include "game/player/ground_zone_tracker.h"

#include <gtest/gtest.h>

#include "engine/physics/collision.h"
#include "engine/store/store.h"
#include "game/state/store_keys.h"
#include "tests/game/player/ground_fixture.h"

namespace {

using namespace groundtest;

int ShownIndex(const std::vector<engine::Ref<Object>>& objects) {
    int shown = -1;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->active_self()) {
            if (shown >= 0) return -2;  // more than one
            shown = static_cast<int>(i);
        }
    return shown;
}

TEST(GroundZoneTracker, WalkingFromAreaZeroOntoAreaOnesGroundSwitchesTheAreaOnce) {
    GroundScene s(1, 0);
    s.Step(3);  // the first ground is area 0's, already the current area
    EXPECT_EQ(s.State().area, 0);
    EXPECT_FALSE(s.CourseReset(0));
    EXPECT_FALSE(s.Banner().enabled());
    EXPECT_EQ(s.Sounds().count("area0"), 0u);

    s.StandOn(9.0f, 2.0f);
    s.Step();
    EXPECT_EQ(s.State().area, 1);
    EXPECT_EQ(ShownIndex(s.Manager().areaGroups), 1);
    EXPECT_EQ(ShownIndex(s.Manager().areaScenery), 1);
    EXPECT_TRUE(s.CourseReset(1));
    EXPECT_EQ(s.Probe().savedPosition, Vec3(9.0f, 1.0f, 2.0f));
    EXPECT_TRUE(s.Banner().enabled());
    EXPECT_EQ(s.Banner().text(), s.Ambience().areaNames[1]);
    EXPECT_EQ(s.Sounds().count("area1"), 1u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s.Probe().areaFlags[static_cast<std::size_t>(k)], k == 1) << k;

    // Walking on over the same area's ground changes nothing more.
    s.StandOn(12.0f);
    s.Step(10);
    EXPECT_FALSE(s.CourseReset(1));
    EXPECT_EQ(s.Sounds().count("area1"), 1u);
    EXPECT_EQ(s.Probe().savedPosition, Vec3(9.0f, 1.0f, 2.0f));

    // A second later the area's challenge pair is shown; 4 s after the arrival the banner goes.
    s.world.run_for(1.0, 0.02);
    EXPECT_EQ(ShownIndex(s.Manager().challengeGroups), 0);
    EXPECT_EQ(ShownIndex(s.Manager().challengeMarkers), 0);
    s.world.run_for(3.2, 0.02);
    EXPECT_FALSE(s.Banner().enabled());

    s.StandOnArea(0);
    s.Step();
    EXPECT_EQ(s.State().area, 0);
    EXPECT_EQ(s.Sounds().count("area0"), 1u);
}

// What an area entry does besides the switch, by area: the course always, the kept position,
// the challenge markers and the nearest view distance only in some areas.
TEST(GroundZoneTracker, AreaEntryStepsByArea) {
    const struct {
        int area;
        bool keepsPosition, markers, camera;
    } rows[] = {
        {0, true, false, false}, {1, true, true, false},  {2, true, true, false},  {3, true, true, false},
        {4, true, true, false},  {5, true, false, false}, {6, true, true, false},  {7, false, true, true},
        {8, true, false, true},  {9, false, false, true},
    };
    for (const auto& r : rows) {
        const int from = r.area == 0 ? 1 : 0;
        GroundScene s(1, from);
        s.StandOnArea(from);
        s.Step(2);
        for (const auto& marker : s.Manager().challengeMarkers) marker->set_active(false);
        s.Manager().challengeMarkers[0]->set_active(true);
        const Vec3 before = s.Probe().savedPosition;
        s.StandOnArea(r.area);
        s.Step();
        s.world.run_for(1.1, 0.02);

        EXPECT_EQ(s.State().area, r.area) << r.area;
        EXPECT_TRUE(s.CourseReset(r.area)) << r.area;
        EXPECT_EQ(s.Probe().savedPosition, r.keepsPosition ? s.avatar->transform().position() : before) << r.area;
        // The marker step hides every marker and shows the area's own pair (area 7 has none);
        // without it the marker shown before stays.
        const int pairOfArea[10] = {-1, 0, 4, 1, 3, -1, 2, -1, -1, -1};
        EXPECT_EQ(ShownIndex(s.Manager().challengeMarkers), r.markers ? pairOfArea[r.area] : 0) << r.area;
        const float farClip = s.Manager().viewCamera->get_component<engine::Camera>()->far_clip;
        EXPECT_EQ(farClip, r.camera ? (r.area == 8 ? 450.0f : 350.0f) : 1000.0f) << r.area;
        EXPECT_TRUE(s.Banner().enabled()) << r.area;
    }
}

TEST(GroundZoneTracker, FreeRoamWaterGradesAsWaterAndIceDrivesTheAvatar) {
    GroundScene s(1, 0);
    s.SetSurface(1, Kind::Ice);
    s.slabs[2]->set_layer(engine::Layers::kWater);
    s.Step(2);

    s.StandOnArea(1);
    s.Step();
    EXPECT_TRUE(s.Body().forceDrive);
    EXPECT_EQ(s.State().area, 1);

    // Water keeps its zone tag, but no area change happens there.
    s.StandOnArea(2);
    s.Step();
    EXPECT_FALSE(s.Body().forceDrive);
    EXPECT_EQ(s.State().area, 1);
    EXPECT_EQ(s.Grading().rows.back(), GroundZoneTracker::waterGradingRow);

    s.StandOnArea(1);
    s.Step();
    EXPECT_TRUE(s.Body().forceDrive);
    s.StandOnArea(0);
    s.Step();
    EXPECT_FALSE(s.Body().forceDrive);
}

// In the checkpoint race every change of the ground's tag re-grades the current area and rolls
// the weather again; the area itself never changes.
TEST(GroundZoneTracker, CheckpointRaceRegradesAndRollsTheWeatherAtEachGroundChange) {
    GroundScene s(5, 3);
    s.world.store().set_int(StoreKeys::weatherEffectsSetting, 0);
    s.StandOnArea(3);
    s.Step(2);
    s.Grading().rows.clear();
    std::size_t rolls = 0;
    for (int k : {4, 5, 4, 3}) {
        s.StandOnArea(k);
        s.Step(3);
        ++rolls;
        EXPECT_EQ(s.Grading().rows.size(), rolls);
        EXPECT_EQ(s.Grading().rows.back(), 3);
        EXPECT_FALSE(s.weather[4]->active_self());  // only the current area's weather can be on
    }
    EXPECT_EQ(s.State().area, 3);
    EXPECT_FALSE(s.Banner().enabled());
    EXPECT_FALSE(s.CourseReset(4));

    // With the grading option off only the weather rolls.
    s.world.store().set_int(StoreKeys::colorGradingSetting, 1);
    s.StandOnArea(4);
    s.Step();
    EXPECT_EQ(s.Grading().rows.size(), rolls);
}

// The first ground found gets a zone check even without a surface marker or zone tag, and only
// once: in the checkpoint race a zone check in every physics step would re-roll the weather at
// the physics rate.
TEST(GroundZoneTracker, UnmarkedGroundGetsOneFirstZoneCheck) {
    GroundScene s(5, 0);
    Object& plain = s.world.create("PlainGround");
    plain.transform().set_position({0.0f, -0.5f, 30.0f});
    plain.add<engine::BoxCollider>([](engine::BoxCollider& b) { b.set_size({10, 1, 10}); });
    s.StandOn(0.0f, 30.0f);
    s.Step(20);
    EXPECT_EQ(s.Grading().rows.size(), 2u);  // the grading at start, then one zone check
    EXPECT_TRUE(s.Probe().surfaceName.empty());

    // Onto marked ground of another tag: its name, and the zone check of the tag change.
    s.StandOnArea(0);
    s.Step(5);
    EXPECT_EQ(s.Probe().surfaceName, "Gravel");
    EXPECT_EQ(s.Grading().rows.size(), 3u);
}

TEST(GroundZoneTracker, InOtherModesTheZoneCheckOnlyRefreshesTheSurface) {
    for (int mode : {2, 4, 6, 12, 21}) {
        GroundScene s(mode, 0);
        s.SetSurface(1, Kind::Sand);
        s.Step(2);
        s.Grading().rows.clear();
        s.StandOnArea(1);
        s.Step();
        EXPECT_EQ(s.State().area, 0) << mode;
        EXPECT_EQ(s.Probe().surfaceName, "Sand") << mode;
        EXPECT_TRUE(s.Grading().rows.empty()) << mode;
        EXPECT_FALSE(s.Banner().enabled()) << mode;
        EXPECT_TRUE(s.Probe().tintApplied) << mode;
    }
}

// The re-tint step ends in a zone check; before the avatar has found any ground there is none
// to check, and nothing breaks.
TEST(GroundZoneTracker, AZoneCheckBeforeAnyGroundIsSkipped) {
    GroundScene s(1, 0);
    s.StandOn(0.0f, 500.0f);  // over no ground
    s.Step(2);
    s.Probe().Setdays();
    s.world.run_for(7.0, 0.05);
    EXPECT_FALSE(s.Probe().groundCollider);
    EXPECT_TRUE(s.Probe().surfaceName.empty());
    EXPECT_EQ(s.State().area, 0);
}

TEST(GroundZoneTracker, SetlvlGroundGradesTheAreaInTheGradedModesWithTheOptionOn) {
    const struct {
        int mode, option;
        bool graded;
    } rows[] = {{1, 0, true}, {5, 0, true}, {12, 0, true}, {17, 0, true}, {0, 0, false},
                {6, 0, false}, {11, 0, false}, {21, 0, false}, {1, 1, false}, {12, 3, false}};
    for (const auto& r : rows) {
        GroundScene s(r.mode, 7);
        s.StandOnArea(7);
        s.Step();
        s.Grading().rows.clear();
        s.world.store().set_int(StoreKeys::colorGradingSetting, r.option);
        s.Probe().SetlvlGround();
        EXPECT_EQ(s.Grading().rows, r.graded ? std::vector<int>{7} : std::vector<int>{}) << r.mode << " " << r.option;
        EXPECT_EQ(s.Probe().gameMode, r.mode);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(s.Probe().areaFlags[static_cast<std::size_t>(k)], k == 7);
    }
}

TEST(GroundZoneTracker, ACharacterReprobesUntilItLandsOnMarkedGroundThenTintsOnce) {
    GroundScene s(1, 0);
    Object& racer = s.world.create("Racer");
    racer.set_tag(std::string(SceneNames::racerTag));
    racer.transform().set_position({0.0f, 50.0f, 0.0f});
    racer.add<engine::SkinnedMeshRenderer>(
        [](engine::SkinnedMeshRenderer& r) { r.set_shared_material(engine::Material::make(nullptr, "racer")); });
    auto& probe = racer.add<GroundZoneTracker>([&](GroundZoneTracker& t) {
        t.tintColors.assign(std::begin(kTints), std::end(kTints));
        t.managerObject = engine::Ref<Object>(s.manager);
        t.cameraObject = engine::Ref<Object>(s.camera);
        t.probeLength = 3.0f;
    });
    s.SetSurface(0, Kind::Wood);
    s.Manager().daytime = 1;
    s.Step(5);
    EXPECT_TRUE(probe.retintPending);
    EXPECT_TRUE(probe.surfaceName.empty());

    racer.transform().set_position({0.0f, 1.0f, 0.0f});
    s.Step();
    EXPECT_FALSE(probe.retintPending);
    EXPECT_EQ(probe.surfaceName, "Wood");
    auto& body = *racer.get_component<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(body.material()->get_color(GroundZoneTracker::tintProperty), kTints[0]);

    // No more probing until asked again.
    s.SetSurface(0, Kind::Road);
    s.Step(3);
    EXPECT_EQ(probe.surfaceName, "Wood");
    probe.retintPending = true;
    s.Step();
    EXPECT_EQ(probe.surfaceName, "Road");
    EXPECT_EQ(body.material()->get_color(GroundZoneTracker::tintProperty), kTints[1]);
}

TEST(GroundSurface, AContactNamesTheAvatarsSurfaceAndNothingElse) {
    GroundScene s(1, 0);
    s.SetSurface(3, Kind::Trackb);
    s.Probe().tintApplied = true;
    engine::Collision touch;
    touch.object = s.avatar;
    s.slabs[3]->get_component<GroundSurface>()->on_collision_enter(touch);
    EXPECT_EQ(s.Probe().surfaceName, "Trackb");
    EXPECT_TRUE(s.Probe().tintApplied);
    EXPECT_EQ(s.Shadow().shade + s.Shadow().daylight, 0);

    // Another object's touch names nothing.
    Object& box = s.world.create("Crate");
    box.add<GroundZoneTracker>();
    touch.object = &box;
    s.slabs[4]->get_component<GroundSurface>()->on_collision_enter(touch);
    EXPECT_TRUE(box.get_component<GroundZoneTracker>()->surfaceName.empty());

    EXPECT_EQ(GroundSurface::NameOf(7), "Wood");
    EXPECT_EQ(GroundSurface::NameOf(8), GroundSurface::fallbackName);
    EXPECT_EQ(GroundSurface::NameOf(-1), GroundSurface::fallbackName);
}

}  // namespace
