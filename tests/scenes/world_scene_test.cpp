#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/click.h"
#include "engine/ui/image.h"
#include "game/data/level_data_tables.h"
#include "game/input/generated_motion.h"
#include "game/menus/game_manager.h"
#include "game/player/animator_names.h"
#include "game/results/event_result_board.h"
#include "game/results/leader_board.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/player_jump_trigger.h"
#include "game/state/race_ranking.h"
#include "game/state/racer_jump_trigger.h"
#include "game/state/scene_names.h"
#include "scenes/registry.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

struct Game : testsupport::WorldPlay {
    engine::Object& Find(std::string_view name) { return *world.find(name); }
};

TEST(WorldScene, SplashMenuWorldHeadlessWithEveryPartInPlace) {
    Game g;
    g.IntoEvent("EventsPanel", "Race");
    ASSERT_EQ(g.world.scenes().active_name(), SceneNames::worldSceneName);
    EXPECT_EQ(g.world.find_all_with_tag(SceneNames::gameStateTag).size(), 1u);
    EXPECT_EQ(CurrentGameState(g.world).gameMode, GameMode::Race);

    // Ten areas, each root with its course and a layout per mode; only area 0 after the set-up.
    std::size_t courses = 0;
    for (EventCourse* c : g.world.find_objects_of_type<EventCourse>(engine::Find::IncludeInactive)) {
        ++courses;
        EXPECT_EQ(c->object().child_count(), 21) << c->object().name();
        EXPECT_EQ(c->characters.size(), 9u);
        EXPECT_EQ(c->startMarkers.size(), 22u);
    }
    EXPECT_EQ(courses, 10u);
    EXPECT_EQ(g.world.find_all_with_tag(SceneNames::eventCourseTag).size(), 1u);
    EXPECT_EQ(g.world.find_all_with_tag(SceneNames::avatarTag).size(), 1u);  // the runner; the bird waits

    engine::Object& manager = g.Find("GameManager");
    EXPECT_TRUE(manager.get_component<GameManager>());
    EXPECT_TRUE(manager.get_component<LevelDataTables>());
    EXPECT_TRUE(manager.get_component<LeaderBoard>());
    EXPECT_TRUE(manager.get_component<RaceRanking>());
    EXPECT_FALSE(g.world.find(scenes::WorldNames::resultBoard));
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldScene, TheRaceCoursePlacesTheRunnersAndOpensTheIntro) {
    Game g;
    g.IntoEvent("EventsPanel", "Race");  // the area set-up, then 3 s to the intro
    ASSERT_TRUE(g.world.find(scenes::WorldNames::intro));
    // The avatar on its start place, the four opponents in the lanes beside it and a little
    // behind, facing north.
    const engine::Vec3 avatar = g.Find(SceneNames::runnerAvatarName).transform().position();
    for (int slot = 1; slot <= 4; ++slot) {
        const engine::Vec3 c = g.Find("Character " + std::to_string(slot)).transform().position();
        EXPECT_NEAR(c.z, avatar.z - 1.5f, 0.2f) << slot;
        EXPECT_GT(std::fabs(c.x - avatar.x), 1.0f) << slot;
        EXPECT_LT(std::fabs(c.x - avatar.x), 3.0f) << slot;
    }
    ASSERT_TRUE(g.Click(scenes::WorldNames::introStart));
    g.Run(7.0);
    EXPECT_TRUE(g.Find(SceneNames::runnerAvatarName).get_component<EventController>()->eventRunning);
    // The opponents run off by root motion.
    EXPECT_GT(g.Find("Character 2").transform().position().z, avatar.z + 3.0f);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldScene, InFreeRoamJoggingMovesTheAvatar) {
    Game g;
    g.IntoFreeRoam();
    engine::Object& runner = g.Find(SceneNames::runnerAvatarName);
    const engine::Vec3 start = runner.transform().position();
    // The status display's bars: empty while the player stands still, filled while jogging.
    auto fill = [&](const char* bar) { return g.Find(bar).get_component<engine::Image>()->fill_amount(); };
    EXPECT_EQ(fill("Status speed bar"), 0.0f);
    g.world.input().device().set_accel_source(ParseGeneratedMotion("jog:cadence=2.5").motion);
    g.Run(5.0);
    EXPECT_GT(runner.transform().position().z - start.z, 5.0f);
    EXPECT_GT(fill("Status speed bar"), 0.2f);
    // The energy bar follows the motion signal up and down with each step.
    float energy = 0.0f;
    for (int i = 0; i < 60; ++i) {
        g.Run(1.0 / 60.0);
        energy = std::max(energy, fill("Status energy bar"));
    }
    EXPECT_GT(energy, 0.2f);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldScene, TheObstacleRaceHopsTheAvatarOverItsObstacles) {
    Game g;
    g.IntoEvent("EventsPanel", "Obstacle race");
    // A jump volume before each of the three obstacle slots, for the avatar and the four runners.
    const auto volumes = g.world.find_objects_of_type<PlayerJumpTrigger>();
    ASSERT_EQ(volumes.size(), 3u);
    for (PlayerJumpTrigger* v : volumes) {
        auto racers = v->object().get_component<RacerJumpTrigger>();
        ASSERT_TRUE(racers) << v->object().name();
        for (int i = 0; i < RacerJumpTrigger::kRacers; ++i)
            EXPECT_EQ(racers->racers[i]->name(), "Character " + std::to_string(i + 1));
    }
    // The jump switch a volume turns on takes the avatar off the ground and it lands when it is off.
    engine::Object& runner = g.Find(SceneNames::runnerAvatarName);
    auto animator = runner.get_component<engine::Animator>();
    const float ground = runner.transform().position().y;
    animator->set_bool(std::string(AvatarAnimatorNames::jumpParam), true);
    g.Run(0.3);
    EXPECT_TRUE(animator->is_state(AvatarAnimatorNames::obstacleHopState));
    EXPECT_GT(runner.transform().position().y, ground + 1.0f);
    animator->set_bool(std::string(AvatarAnimatorNames::jumpParam), false);
    g.Run(1.5);
    EXPECT_FALSE(animator->is_state(AvatarAnimatorNames::obstacleHopState));
    EXPECT_NEAR(runner.transform().position().y, ground, 0.05f);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
