#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/world.h"
#include "game/results/result_texts.h"
#include "game/state/event_controller.h"
#include "game/state/scene_names.h"
#include "game/world/moving_platform.h"
#include "game/world/pendulum.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using engine::Vec3;

// On the platform challenge the platforms glide while it runs, and a jogging player runs onto the
// ferry on the path, rides it, and runs off again, back at the top of the scene.
TEST(CourseProps, APlatformChallengesFerryCarriesTheJoggingPlayerAndLetsThemGo) {
    testsupport::WorldPlay g;
    g.IntoEvent("ChallengesPanel", "Platform challenge");
    std::vector<MovingPlatform*> platforms =
        g.world.find_objects_of_type<MovingPlatform>(engine::Find::IncludeDisabled);
    std::vector<Vec3> before;
    for (MovingPlatform* p : platforms) before.push_back(p->transform().position());
    g.Steer(true);
    g.StartFromIntro();
    g.Motion("jog:cadence=2.5");
    std::set<std::string> rode;
    bool carriedNow = false, letGo = false;
    for (int i = 0; i < 150 && !letGo; ++i) {
        g.Run(0.1);
        engine::Object* parent = g.Runner().parent();
        if (parent && parent->has_component<MovingPlatform>()) {
            rode.insert(parent->name());
            carriedNow = true;
        } else if (carriedNow) {
            letGo = true;
        }
    }
    EXPECT_EQ(rode, (std::set<std::string>{"Ferry 6"}));
    EXPECT_TRUE(letGo);
    EXPECT_EQ(g.Runner().parent(), nullptr);
    EXPECT_TRUE(g.Events().eventRunning);
    std::size_t moved = 0;
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        EXPECT_TRUE(platforms[i]->enabled());
        if (glm::distance(platforms[i]->transform().position(), before[i]) > 0.1f) ++moved;
    }
    EXPECT_GE(moved, 3u);
    EXPECT_EQ(g.Problems(), 0u);
}

// The pendulums swing from the world's start, their bobs at the path's edge and never farther
// from the pivot than the rope; the challenge's start puts each back in its start pose.
TEST(CourseProps, ThePendulumsSwingAtThePathsEdgeAndTheChallengeStartsThemAtRest) {
    testsupport::WorldPlay g;
    g.IntoEvent("ChallengesPanel", "Pendulum challenge");
    std::vector<Pendulum*> pendulums = g.world.find_objects_of_type<Pendulum>();
    ASSERT_EQ(pendulums.size(), 3u);
    g.StartFromIntro();
    for (Pendulum* p : pendulums) {
        EXPECT_LT(glm::length(p->velocity), 1.0f) << p->object().name();
        EXPECT_LT(glm::distance(p->currentPosition, p->bobStartPosition), 0.5f);
    }
    float lowest = 100.0f, nearestToPath = 100.0f, farthest = 0.0f;
    const float pathX = g.Runner().transform().position().x;
    for (int i = 0; i < 300; ++i) {
        g.Run(1.0 / 60);
        for (Pendulum* p : pendulums) {
            const Vec3 bob = p->bob->transform().position();
            lowest = std::min(lowest, bob.y - g.Runner().transform().position().y);
            nearestToPath = std::min(nearestToPath, std::abs(bob.x - pathX));
            farthest = std::max(farthest, glm::distance(bob, p->pivot->transform().position()) - p->ropeLength);
        }
    }
    EXPECT_LT(lowest, 1.0f);
    EXPECT_GT(nearestToPath, 1.5f);
    EXPECT_LT(nearestToPath, 3.5f);
    EXPECT_LT(farthest, 0.01f);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
