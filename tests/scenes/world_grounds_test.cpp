// The world's grounds in play: footsteps by the surface underfoot, the wood that shades the
// avatar, the ice it glides over and the water that ends the glide.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/audio/audio_log.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/render/sun_shafts.h"
#include "game/input/generated_motion.h"
#include "game/player/body_motion_controller.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "tests/support/world_play.h"

namespace {

struct Grounds : testsupport::WorldPlay {
    engine::Object* runner = nullptr;

    Grounds() {
        IntoFreeRoam();
        // The avatar's probe has taken its first ground and the daytime's re-tint has run.
        Run(3.0);
        runner = &Runner();
    }
    engine::Object& Find(std::string_view name) { return *world.find(name); }
    engine::AudioLog& Audio() { return world.service<engine::AudioLog>(); }
    /// Puts the runner down on the ground at `at` (area 0's coordinates are the world's; area k
    /// lies 200 m further east per area) and lets it settle.
    void StandAt(engine::Vec3 at) {
        runner->transform().set_position(at + engine::Vec3(0.0f, 0.3f, 0.0f));
        Run(0.5);
    }
    /// The runner stops, then stands at `at`.
    void StopAt(engine::Vec3 at) {
        Motion("rest");
        Run(3.0);
        StandAt(at);
    }
    GroundZoneTracker& Probe() { return *runner->get_component<GroundZoneTracker>(); }
};

engine::Vec3 InArea(int area, float x, float z) { return {200.0f * static_cast<float>(area) + x, 0.0f, z}; }

TEST(WorldGrounds, JoggingPlaysTheFootstepsOfTheSurfaceUnderfoot) {
    Grounds g;
    const struct {
        const char* where;
        engine::Vec3 at;
        const char* clip;
        float lowest, highest;
    } cases[] = {
        {"area 0 road", InArea(0, 0.0f, -45.0f), "footstep Road", 0.4f, 0.6f},
        {"area 1 boardwalk", InArea(1, 0.0f, -78.0f), "footstep Wood", 0.48f, 0.5f},
        {"area 7 gravel", InArea(7, 0.0f, -45.0f), "footstep Gravel", 0.8f, 1.1f},
    };
    for (const auto& c : cases) {
        g.StopAt(c.at);
        g.Audio().clear();
        g.Motion("jog:cadence=2.5");
        g.Run(2.5);
        std::size_t steps = 0;
        for (const engine::AudioPlay& p : g.Audio().plays()) {
            if (p.clip.rfind("footstep ", 0) != 0) continue;
            ++steps;
            EXPECT_EQ(p.clip, c.clip) << c.where;
            EXPECT_GE(p.pitch, c.lowest) << c.where;
            EXPECT_LE(p.pitch, c.highest) << c.where;
        }
        EXPECT_GE(steps, 4u) << c.where;
    }
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldGrounds, ASteadyJogsFootstepsKeepItsBeat) {
    Grounds g;
    g.StopAt(InArea(7, 0.0f, -45.0f));
    g.Motion("jog:cadence=2.5,effort=steady");
    g.Run(4.0);  // up to pace
    g.Audio().clear();
    g.Run(8.0);
    std::size_t steps = 0;
    for (const engine::AudioPlay& p : g.Audio().plays())
        if (p.clip.rfind("footstep ", 0) == 0) ++steps;
    // 2.5 steps a second: one footstep heard for each, give or take half a step a second.
    EXPECT_GE(steps, 16u);
    EXPECT_LE(steps, 24u);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldGrounds, TheBoardwalkShadesTheAvatarAndPutsOutTheSunRays) {
    Grounds g;
    engine::Object& camera = g.Find("ViewCamera");
    ASSERT_TRUE(camera.get_component<engine::SunShafts>()->enabled());
    g.StandAt(InArea(1, 0.0f, -70.0f));
    EXPECT_EQ(g.Probe().surfaceName, "Wood");
    EXPECT_TRUE(g.Probe().tintApplied);
    EXPECT_FALSE(camera.get_component<engine::SunShafts>()->enabled());
    EXPECT_EQ(CurrentGameState(g.world).area, 1);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldGrounds, TheAvatarGlidesOverTheIceAndGripsAgainBeyondIt) {
    Grounds g;
    g.StopAt(InArea(6, 0.0f, -80.0f));
    g.Motion("jog:cadence=2.5");
    for (int i = 0; i < 300 && g.Probe().surfaceName != "Ice"; ++i) g.Run(1.0 / 60.0);
    ASSERT_EQ(g.Probe().surfaceName, "Ice");
    // The probe's zone check and the controller's next step, once the avatar is over the ice: at
    // its edge the avatar bumps up onto it.
    for (int i = 0; i < 30 && !g.Body().forceDrive; ++i) g.Run(1.0 / 60.0);
    EXPECT_TRUE(g.Body().forceDrive);
    EXPECT_FALSE(g.runner->get_component<engine::Animator>()->apply_root_motion());

    // A little way onto the ice the player stops jogging: the avatar glides on at its pace.
    g.Run(0.3);
    g.Motion("rest");
    const float z = g.runner->transform().position().z;
    g.Run(0.5);
    EXPECT_GT(g.runner->transform().position().z - z, 1.0f);
    for (int i = 0; i < 300 && g.Probe().surfaceName == "Ice"; ++i) g.Run(1.0 / 60.0);
    EXPECT_EQ(g.Probe().surfaceName, "Road");
    g.Run(2.0 / 60.0);
    EXPECT_FALSE(g.Body().forceDrive);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldGrounds, WaterEndsTheGlide) {
    Grounds g;
    g.StopAt(InArea(6, 0.0f, -66.0f));
    ASSERT_TRUE(g.Body().forceDrive);
    g.StandAt(InArea(5, 20.0f, -90.0f));
    EXPECT_FALSE(g.Body().forceDrive);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
