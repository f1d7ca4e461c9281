/*
 * Puts a GameState into a small scene of two avatars, a status display and two racers, and checks
 * which of them are given the game mode. Fixture builds the scene through the world's scene list,
 * so creation makes the first push; the tests then set gameMode or area by hand and call
 * Updatevalues, Updatelvl or ChangeDM. What arrived is read back from the GameModeCopy on each
 * object, where 0 means that no mode was pushed. The surviving copy is held in a static instance,
 * so a test needing two setups ends the first before it makes the second.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/player/body_motion_controller.h"
#include "game/state/game_mode_copy.h"
#include "game/state/game_state.h"

namespace {

using engine::Object;
using engine::World;

// probe() asks for a GameModeCopy, so these doubles derive from it to be found by their base type.
struct GroundProbeDouble : GameModeCopy {};
struct HudDouble : GameModeCopy {};

// A world scene in miniature: runner and bird avatars, the status display and two racers.
struct Fixture {
    World world;
    Object* runner = nullptr;
    Object* bird = nullptr;
    Object* hud = nullptr;
    std::vector<Object*> racers;

    explicit Fixture(int mode, int area = 0, bool runner_first = true) {
        // The builder captures this, so a Fixture has to stay where it was made. Loading scene 1
        // again runs build again: runner, bird and hud then point at the new objects, and racers
        // gains two more entries.
        world.scenes().add(1, "menu", [this, mode, area, runner_first](World&) {
            build(mode, area, runner_first);
        });
        world.scenes().load(1);  // creation runs Updatevalues
    }
    void build(int mode, int area, bool runner_first) {
        {
            auto make_avatar = [&](std::string_view name) {
                Object& o = world.create(std::string(name));
                o.set_tag(std::string(SceneNames::avatarTag));
                o.add<BodyMotionController>();
                o.add<engine::Animator>();
                o.add<GroundProbeDouble>();
                return &o;
            };
            // The creation order is a parameter because the runner has to be recognised whether it
            // comes first or second among the tagged avatars.
            if (runner_first) {
                runner = make_avatar(SceneNames::runnerAvatarName);
                bird = make_avatar(SceneNames::birdAvatarName);
            } else {
                bird = make_avatar(SceneNames::birdAvatarName);
                runner = make_avatar(SceneNames::runnerAvatarName);
            }
            hud = &world.create("Hud");
            hud->set_tag(std::string(SceneNames::hudTag));
            hud->add<HudDouble>();
            for (int i = 0; i < 2; ++i) {
                Object& r = world.create("Racer" + std::to_string(i));
                r.set_tag(std::string(SceneNames::racerTag));
                r.add<GroundProbeDouble>();
                racers.push_back(&r);
            }
            Object& gs = world.create("GameState");
            gs.set_tag(std::string(SceneNames::gameStateTag));
            // The values go in through the initialiser, so they are set before creation reads
            // them: Fixture(6, 5) gives previousGameMode 6 and previousArea 5.
            gs.add<GameState>([&](GameState& g) {
                g.gameMode = mode;
                g.area = area;
            });
        }
    }
    GameState& state() { return CurrentGameState(world); }
    int probe(Object* o) { return o->get_component<GameModeCopy>()->gameMode; }
    bool motion_on(Object* o) { return o->get_component<BodyMotionController>()->enabled(); }
};

TEST(GameState, OneCopySurvivesLoadingItsSceneAgainWithItsValues) {
    Fixture f(1, 2);
    f.world.scenes().add(2, "world", [](World&) {});
    // 4, 7 and 3 differ from the mode 1 and area 2 that the builder gives the second copy, so the
    // values at the end tell which copy survived.
    f.state().gameMode = 4;
    f.state().area = 7;
    f.state().stage = 3;
    f.world.scenes().load(2);
    f.world.scenes().load(1);  // the menu again, with its own copy (and its own avatars)
    f.world.step(0.02);
    // Inactive objects are included so that a second copy that was merely switched off would be
    // counted too.
    auto copies = f.world.find_objects_of_type<GameState>(engine::Find::IncludeInactive);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], GameState::instance.get());
    EXPECT_EQ(copies[0]->gameMode, 4);
    EXPECT_EQ(copies[0]->area, 7);
    EXPECT_EQ(copies[0]->stage, 3);
}

TEST(GameState, CreationCopiesIntoPreviousValues) {
    Fixture f(6, 5);
    EXPECT_EQ(f.state().previousGameMode, 6);
    EXPECT_EQ(f.state().previousArea, 5);
    f.state().gameMode = 9;
    f.state().area = 1;
    f.state().ChangeDM();
    EXPECT_EQ(f.state().previousGameMode, 9);
    EXPECT_EQ(f.state().previousArea, 1);
}

TEST(GameState, EventModePushesToRunnerHudAndRacers) {
    Fixture f(4);
    EXPECT_FALSE(f.motion_on(f.runner));
    EXPECT_FALSE(f.runner->get_component<engine::Animator>()->enabled());
    EXPECT_TRUE(f.motion_on(f.bird));
    EXPECT_TRUE(f.bird->get_component<engine::Animator>()->enabled());
    EXPECT_EQ(f.probe(f.runner), 4);
    EXPECT_EQ(f.probe(f.bird), 0);
    EXPECT_EQ(f.probe(f.hud), 4);
    for (auto* r : f.racers) EXPECT_EQ(f.probe(r), 4);
    EXPECT_EQ(f.state().avatars.size(), 2u);
}

TEST(GameState, FreeRoamAndUnsetModes) {
    {
        Fixture f(1, 0);
        EXPECT_EQ(f.probe(f.hud), 0);  // Updatevalues changes nothing in free roam
        f.state().Updatelvl(3);
        EXPECT_EQ(f.state().area, 3);
        EXPECT_EQ(f.probe(f.hud), 1);
        EXPECT_EQ(f.probe(f.racers[1]), 1);
        EXPECT_TRUE(f.motion_on(f.runner));  // avatars untouched
        EXPECT_EQ(f.probe(f.runner), 0);
    }
    {
        Fixture f(0, 4);
        // In mode 0 the call is ignored altogether: the area stays 4 and the display stays 0,
        // whereas mode 1 above took the area 3.
        f.state().Updatelvl(3);
        EXPECT_EQ(f.state().area, 4);
        EXPECT_EQ(f.probe(f.hud), 0);
    }
}

TEST(GameState, InactiveRunnerIsLeftAloneButHudAndRacersStillHear) {
    Fixture f(0);
    f.runner->set_active(false);
    f.state().gameMode = 7;
    f.state().Updatevalues();
    EXPECT_TRUE(f.runner->get_component<BodyMotionController>()->enabled());
    EXPECT_EQ(f.probe(f.hud), 7);
    EXPECT_EQ(f.probe(f.racers[0]), 7);
}

TEST(GameState, RunnerFoundAmongTheFirstTwoAvatarsInEitherOrder) {
    Fixture f(5, 0, false);
    EXPECT_FALSE(f.motion_on(f.runner));
    EXPECT_EQ(f.probe(f.runner), 5);
}

TEST(GameState, OnlyTheBirdAvatarSkipsTheAvatarStep) {
    Fixture f(0);
    f.world.destroy_immediate(*f.runner);
    // The bird is now the only object with the avatar tag.
    f.state().gameMode = 2;
    f.state().Updatevalues();
    EXPECT_TRUE(f.motion_on(f.bird));
    EXPECT_EQ(f.probe(f.bird), 0);
    EXPECT_EQ(f.probe(f.hud), 2);
}

TEST(GameState, MissingStatusDisplayEndsTheCallKeepingWhatWasWritten) {
    Fixture f(0);
    f.world.destroy_immediate(*f.hud);
    f.state().gameMode = 3;
    EXPECT_THROW(f.state().Updatevalues(), engine::Missing);
    // The push goes runner, status display, racers, so the throw in the middle leaves 3 on the
    // runner and 0 on the racers.
    EXPECT_EQ(f.probe(f.runner), 3);  // written before the status display was needed
    EXPECT_EQ(f.probe(f.racers[0]), 0);
}

}  // namespace
