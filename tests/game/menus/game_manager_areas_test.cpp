/*
 * Checks how the game manager turns the current area into what the scene shows: area groups,
 * challenge pairs, trophies, view distances and panels. Each test builds a WorldScene, starts it,
 * drives the manager through direct calls, named handlers or the stored settings, then compares
 * the indices of the active objects with the expected list. Some calls take effect at once, while
 * Chalsetr, ChangeLevel and the second half of Panelhide act a second later, so those tests look
 * at 0.9 and again at 1.1 seconds. Tests often set objects to the opposite state first, so that an
 * untouched object cannot pass for a correct one.
 */
#include <gtest/gtest.h>

#include "game/menus/game_manager.h"
#include "tests/game/menus/game_manager_fixture.h"

namespace {

using namespace gmtest;

// Gives a braced list a type. EXPECT_EQ cannot deduce one from a bare {0, 1}, and the macro would
// split it at the comma, whereas the parentheses of this call keep it whole.
std::vector<int> Ints(std::initializer_list<int> list) { return list; }

// Slot i is stored under number i + 3, so the eight slots cover 3 to 10. Taking the array by
// reference fixes its length at eight, which the loop relies on.
void StoreAreasWon(engine::Store& store, const int (&counts)[8], int difficulty) {
    for (int i = 0; i < 8; ++i)
        store.set_int(StoreKeys::ModeCounterKey(StoreKeys::areasWonKeyTexts, i + 3, difficulty), counts[i]);
}

TEST(GameManagerAreas, ChangeLvsShowsOnlyTheNewAreaAndLeavesTheMarkers) {
    WorldScene s(1, 0);
    s.Start();
    GameManager& m = s.M();
    // Marker 1 alone is left on, although area 5 has no challenge pair. If ChangeLvs refreshed the
    // markers as it does the groups, the list read back would be empty instead of {1}.
    for (const auto& marker : m.challengeMarkers) marker->set_active(false);
    m.challengeMarkers[1]->set_active(true);
    for (const auto& group : m.challengeGroups) group->set_active(true);

    m.ChangeLvs(5);
    EXPECT_EQ(s.State().area, 5);
    EXPECT_EQ(WorldScene::Shown(m.areaGroups), Ints({5}));
    EXPECT_EQ(WorldScene::Shown(m.areaScenery), Ints({5}));
    EXPECT_TRUE(WorldScene::Shown(m.challengeGroups).empty());
    EXPECT_EQ(WorldScene::Shown(m.challengeMarkers), Ints({1}));
    // The static_cast is not checked at run time, so the scene has to put a LiftCounter into
    // lifter. Its resets count shows whether the level locks ran.
    EXPECT_EQ(static_cast<LiftCounter&>(*m.lifter).resets, 0);  // the level locks act in area 2 only

    // Only the ten areas exist: another number changes nothing.
    for (int outside : {10, -1, 42}) {
        m.ChangeLvs(outside);
        EXPECT_EQ(s.State().area, 5) << outside;
        EXPECT_EQ(WorldScene::Shown(m.areaGroups), Ints({5})) << outside;
    }
}

// In area 2 the level locks show the trophy of every event series won in more than eight
// areas at the stored difficulty, and note its reward.
TEST(GameManagerAreas, LevelLocksCountSeriesWonInMoreThanEightAreas) {
    // The limit is strict: 8 wins nothing and 9 wins the trophy. In the first row only slot 1,
    // with 3, falls short, which leaves seven trophies and keeps allSeriesCompleted false; the
    // last row wins just slots 1 and 7, with 9 and 10.
    const struct {
        int counts[8];
        std::vector<int> trophies;
        bool all;
    } rows[] = {
        {{9, 3, 12, 9, 9, 9, 9, 9}, {0, 2, 3, 4, 5, 6, 7}, false},
        {{8, 8, 8, 8, 8, 8, 8, 8}, {}, false},
        {{9, 9, 9, 9, 9, 9, 9, 9}, {0, 1, 2, 3, 4, 5, 6, 7}, true},
        {{0, 9, 0, 8, 0, 0, 0, 10}, {1, 7}, false},
    };
    for (const auto& r : rows) {
        WorldScene s({1, 2, 0, false, [&](engine::Store& store) {
                          store.set_int(StoreKeys::difficulty, 2);
                          StoreAreasWon(store, r.counts, 2);
                          // Each of these counts is above the limit, so reading the wrong
                          // difficulty would show all eight trophies and fail every row with a
                          // series left unwon.
                          const int others[8] = {20, 20, 20, 20, 20, 20, 20, 20};
                          StoreAreasWon(store, others, 0);  // another difficulty's counts
                      }});
        s.Start();
        GameManager& m = s.M();
        EXPECT_EQ(WorldScene::Shown(m.seriesTrophies), r.trophies);
        EXPECT_EQ(m.completedSeries, static_cast<int>(r.trophies.size()));
        EXPECT_EQ(m.allSeriesCompleted, r.all);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(m.progressValues[static_cast<std::size_t>(i)], r.counts[i]);
            const std::string flag = StoreKeys::IndexFlagKey(StoreKeys::rewardFlag, i);
            const bool won = r.counts[i] > 8;
            EXPECT_EQ(s.world.store().get_int(flag, 0), won ? 1 : 0) << i;
            // A series not won must leave its flag absent, not stored as 0; get_int alone could
            // not tell the two apart.
            EXPECT_EQ(s.world.store().has_key(flag), won) << i;
        }
        EXPECT_GT(static_cast<LiftCounter&>(*m.lifter).resets, 0);
    }
}

TEST(GameManagerAreas, LevelLocksOutsideAreaTwoChangeNothing) {
    // These counts would complete all eight series in area 2, so the zeros and the untouched
    // trophies below can only come from the area check.
    const int counts[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    WorldScene s({1, 3, 0, false, [&](engine::Store& store) { StoreAreasWon(store, counts, 0); }});
    s.Start();
    GameManager& m = s.M();
    EXPECT_EQ(m.completedSeries, 0);
    EXPECT_FALSE(m.allSeriesCompleted);
    // The extra parentheses keep the comma in the array's type from being read by the macro as an
    // argument separator.
    EXPECT_EQ(m.progressValues, (std::array<int, 8>{}));
    EXPECT_EQ(WorldScene::Shown(m.seriesTrophies), WorldScene::All(8));
    EXPECT_EQ(static_cast<LiftCounter&>(*m.lifter).resets, 0);
}

// A second after the request, the current area's challenge pair, and nothing else, is shown.
TEST(GameManagerAreas, TheChallengeMarkersFollowTheAreaASecondLater) {
    const struct {
        int area, pair;
    } rows[] = {{1, 0}, {2, 4}, {3, 1}, {4, 3}, {6, 2}, {0, -1}, {5, -1}, {9, -1}};
    for (const auto& r : rows) {
        WorldScene s(1, 0);
        s.Start();
        s.RunFor(1.3);
        GameManager& m = s.M();
        // Everything is switched on and the area is written straight into the state, so Chalsetr
        // alone can narrow the markers. For area 2 all five stay on at 0.9 seconds and only pair 4
        // is left at 1.1; a pair of -1 means none may remain.
        for (const auto& o : m.challengeMarkers) o->set_active(true);
        s.State().area = r.area;
        m.Chalsetr();
        s.RunFor(0.9);
        EXPECT_EQ(WorldScene::Shown(m.challengeMarkers), WorldScene::All(5)) << r.area;
        s.RunFor(0.2);
        const std::vector<int> expected = r.pair < 0 ? std::vector<int>{} : std::vector<int>{r.pair};
        EXPECT_EQ(WorldScene::Shown(m.challengeMarkers), expected) << r.area;
        EXPECT_EQ(WorldScene::Shown(m.challengeGroups), expected) << r.area;
    }
}

// Only at the nearest view distance, and with both overlays of the first lens pair there.
TEST(GameManagerAreas, CheckcamdShortensTheNearestViewInSomeAreas) {
    // The first and last rows differ only in the overlay: at step 0 in area 8 its absence gives a
    // far clip of 220 instead of 450 and a dome scale of 1, 1, 1 instead of 4, 20, 4, while the
    // fog end is 230 in both.
    const struct {
        int step, area;
        bool lensPresent;
        float farClip, fogEnd;
        Vec3 dome;
    } rows[] = {
        {0, 8, true, 450, 230, {4, 20, 4}},  {0, 3, true, 350, 380, {2, 20, 2}},
        {1, 8, true, 300, 270, {1, 1, 1}},   {0, 8, false, 220, 230, {1, 1, 1}},
    };
    for (const auto& r : rows) {
        WorldScene s({1, r.area, 0, false, [&](engine::Store& store) { store.set_int(StoreKeys::viewDistance, r.step); }});
        s.Start();
        GameManager& m = s.M();
        if (!r.lensPresent) s.world.destroy_immediate(*m.lensOverlayA2);
        // Stored again after the start, so Checkcamd reads this row's step whatever the start left
        // there.
        s.world.store().set_int(StoreKeys::viewDistance, r.step);
        m.Checkcamd();
        EXPECT_EQ(m.viewDistance, r.step);
        EXPECT_EQ(s.Camera().far_clip, r.farClip) << r.step << " " << r.area;
        EXPECT_EQ(s.Render().fog_end, r.fogEnd) << r.step << " " << r.area;
        EXPECT_EQ(m.fogDome->transform().local_scale(), r.dome) << r.step << " " << r.area;
    }
}

// The steps only change the area number; it stays within the ten areas.
TEST(GameManagerAreas, SetLupAndSetDownStepTheAreaWithinTheTen) {
    WorldScene s(1, 0);
    s.Start();
    GameManager& m = s.M();
    // Tries the lower end first: 0 stays 0, two steps up give 2 and one down gives 1. The upper
    // end is tried from 9 below.
    m.SetDown();
    EXPECT_EQ(s.State().area, 0);
    m.SetLup();
    m.SetLup();
    EXPECT_EQ(s.State().area, 2);
    m.SetDown();
    EXPECT_EQ(s.State().area, 1);
    EXPECT_EQ(WorldScene::Shown(m.areaGroups), WorldScene::All(10));  // nothing shown or hidden
    s.State().area = 9;
    m.SetLup();
    EXPECT_EQ(s.State().area, 9);
}

TEST(GameManagerAreas, PanelhideHidesTheTaggedPanelAndShowsTheChosenOneASecondLater) {
    WorldScene s(1, 0);
    s.Start();
    GameManager& m = s.M();
    // Cleared so that the only panel able to appear later is the one the handler picks. The index
    // is noted at once, but the panel itself waits out the delay.
    for (const auto& p : m.levelPanels) p->set_active(false);
    engine::call_handler(m, "Panelhide", 2);
    EXPECT_FALSE(s.levelPanel->active_self());
    EXPECT_EQ(m.panelIndex, 2);
    s.RunFor(0.9);
    EXPECT_TRUE(WorldScene::Shown(m.levelPanels).empty());
    s.RunFor(0.2);
    EXPECT_EQ(WorldScene::Shown(m.levelPanels), Ints({2}));
}

// The area set-up on request, a second later: the mode's challenge pair (challenge modes only),
// the area's objects, the course placement and the level locks.
TEST(GameManagerAreas, ChangeLevelSetsUpTheCurrentAreaASecondLater) {
    // The first two rows share area 6 and differ by mode: 20 shows no pair, 14 shows pair 2 and
    // starts at another place. The third shows that area 2 gets no pair in mode 20 either, though
    // its level locks run.
    const struct {
        int mode, area;
        std::vector<int> pair;
        Vec3 placed;
    } rows[] = {{20, 6, {}, StartPlace(6, 18)}, {14, 6, {2}, StartPlace(6, 13)}, {20, 2, {}, StartPlace(2, 18)}};
    for (const auto& r : rows) {
        WorldScene s(r.mode, 0);
        s.Start();
        s.RunFor(4.0);  // the world start's own set-up and its placement hold are over
        GameManager& m = s.M();
        s.State().area = r.area;
        engine::call_handler(m, "ChangeLevel");
        s.RunFor(0.9);
        EXPECT_EQ(WorldScene::Shown(m.areaGroups), Ints({0})) << r.mode;
        s.RunFor(0.2);
        EXPECT_EQ(WorldScene::Shown(m.challengeGroups), r.pair) << r.mode;
        EXPECT_EQ(WorldScene::Shown(m.challengeMarkers), r.pair) << r.mode;
        EXPECT_EQ(WorldScene::Shown(m.areaGroups), Ints({r.area})) << r.mode;
        EXPECT_EQ(WorldScene::Shown(m.areaScenery), Ints({r.area})) << r.mode;
        EXPECT_LT(glm::length(s.runner->transform().position() - r.placed), 1e-4f) << r.mode;
        EXPECT_EQ(static_cast<LiftCounter&>(*m.lifter).resets > 0, r.area == 2) << r.mode;
    }
}

// The challenge courses of areas 2 and 6 show their parts only in their own challenge mode.
TEST(GameManagerAreas, TheAreaSetUpShowsTheChallengePartsOfTheAreasOwnMode) {
    // The two areas hide their parts differently outside their own mode. Area 2 switches off
    // children 1 to 4 and keeps child 0; area 6 switches off children 0 to 2 but keeps 3 and 4,
    // hiding only their first child. Since active_self reads an object's own flag, a first child
    // under a hidden parent still counts as shown.
    const struct {
        int mode, area, group;
        bool shown[5];
        bool firstChildShown[5];
    } rows[] = {
        {16, 2, 4, {true, true, true, true, true}, {true, true, true, true, true}},
        {1, 2, 4, {true, false, false, false, false}, {true, true, true, true, true}},
        {14, 6, 2, {true, true, true, true, true}, {true, true, true, true, true}},
        {1, 6, 2, {false, false, false, true, true}, {true, true, true, false, false}},
    };
    for (const auto& r : rows) {
        WorldScene s(r.mode, r.area);
        s.Start();
        s.RunFor(1.3);
        Object& group = *s.M().challengeGroups[static_cast<std::size_t>(r.group)];
        EXPECT_TRUE(group.active_self());
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(group.child(i).active_self(), r.shown[i]) << r.mode << " child " << i;
            EXPECT_EQ(group.child(i).child(0).active_self(), r.firstChildShown[i]) << r.mode << " child " << i;
        }
    }
}

TEST(GameManagerAreas, SceneHandlersForParticlesSlideAndLoadingAnimation) {
    WorldScene s(1, 0);
    s.Start();
    GameManager& m = s.M();
    // Created after the start and never handed to the manager, so the handler has to reach
    // particle systems beyond the manager's own fields.
    auto& sparks = s.world.create("Sparks").add<engine::ParticleSystem>();
    sparks.play();
    engine::call_handler(m, "DisableParticlesa");
    EXPECT_FALSE(sparks.is_playing());

    engine::call_handler(m, "SlideAnim");
    EXPECT_TRUE(m.slideAnimatorObject->get_component<engine::Animator>()->get_bool(GameManager::slideTrigger));
    engine::call_handler(m, "STARTLOADINGAN");
    EXPECT_TRUE(m.loadingAnimationObject->get_component<engine::Animator>()->enabled());
    engine::call_handler(m, "STOPLOADINGAN");
    EXPECT_FALSE(m.loadingAnimationObject->get_component<engine::Animator>()->enabled());
}

}  // namespace
