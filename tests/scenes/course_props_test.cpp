#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "game/results/result_texts.h"
#include "game/state/event_controller.h"
#include "game/state/scene_names.h"
#include "game/state/game_mode.h"
#include "game/world/constant_rotator.h"
#include "game/world/looping_mover.h"
#include "game/world/moving_platform.h"
#include "game/world/obstacle_variant_switcher.h"
#include "game/world/orbiter.h"
#include "game/world/pendulum.h"
#include "game/world/ping_pong_slider.h"
#include "game/world/pull_zone.h"
#include "game/world/random_spawn_placer.h"
#include "game/world/tunneling_guard.h"
#include "game/world/waypoint_mover.h"
#include "scenes/world/race_tracks.h"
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

// The platform challenge's scene events: once its rider has run off, the ferry waits half a
// second and turns back from where it stands, without a jump; at the finish every platform's
// wake dies down a second later and its leg starts afresh.
TEST(CourseProps, TheFerryTurnsBackForItsNextRiderAndTheWakesStopAtTheFinish) {
    testsupport::WorldPlay g;
    g.IntoEvent("ChallengesPanel", "Platform challenge");
    std::vector<MovingPlatform*> platforms =
        g.world.find_objects_of_type<MovingPlatform>(engine::Find::IncludeDisabled);
    MovingPlatform& ferry = *engine::need(g.world.find("Ferry 6").get(), "ferry").get_component<MovingPlatform>();
    g.Steer(true);
    g.StartFromIntro();
    g.Motion("jog:cadence=2.5");
    bool rode = false;
    for (int i = 0; i < 15 * 60 && !(rode && g.Runner().parent() == nullptr); ++i) {
        g.Run(1.0 / 60);
        rode = rode || g.Runner().parent() == &ferry.object();
    }
    ASSERT_TRUE(rode);
    float z = ferry.transform().position().z, way = 0.0f, biggestStep = 0.0f;
    std::vector<double> turns;
    for (int i = 1; i <= 60; ++i) {
        g.Run(1.0 / 60);
        const float step = ferry.transform().position().z - z;
        z += step;
        biggestStep = std::max(biggestStep, std::abs(step));
        if (step * way < 0.0f) turns.push_back(i / 60.0);
        if (step != 0.0f) way = step;
    }
    EXPECT_TRUE(std::any_of(turns.begin(), turns.end(), [](double t) { return t > 0.45 && t < 0.6; }));
    EXPECT_LT(biggestStep, 1.5f * ferry.speed * 2.0f * 1.0f / 60);  // a leg of 2 m in 1 / speed s

    for (MovingPlatform* p : platforms) EXPECT_TRUE(p->get_component<engine::ParticleSystem>()->is_playing());
    for (int i = 0; i < 40 * 60 && g.Events().eventRunning; ++i) g.Run(1.0 / 60);
    ASSERT_FALSE(g.Events().eventRunning);
    g.Run(1.2);
    for (MovingPlatform* p : platforms) {
        EXPECT_FALSE(p->get_component<engine::ParticleSystem>()->is_playing()) << p->object().name();
        EXPECT_EQ(p->progress, 0.0f);
    }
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

/// The shortest distance on the ground from `p` to the track's line.
float FromTheLine(const std::vector<Vec3>& line, Vec3 p) {
    float nearest = 1e9f;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const glm::vec2 a(line[k].x, line[k].z), b(line[(k + 1) % line.size()].x, line[(k + 1) % line.size()].z);
        const glm::vec2 q(p.x, p.z);
        const float t = glm::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(q, a + (b - a) * t));
    }
    return nearest;
}

// The obstacle race's verge, from the menu with several start values: every barrier group shows
// one of its two layouts, all the same one; the tyre stacks stand on the places along the verge,
// never two on one, or stay in the pile by the start, and a stack whose place was taken is
// cleared away. Nothing of it stands where a lane or a racer's rays reach.
TEST(CourseProps, TheObstacleRacesVergeChangesFromRunToRunAndKeepsOffTheLanes) {
    std::set<bool> variantsSeen;
    bool someHidden = false;
    for (const std::uint64_t start : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(start);
        testsupport::WorldPlay g;
        g.world.random().reset(start);
        g.IntoEvent("EventsPanel", "Obstacle race");
        g.StartFromIntro();
        g.Run(1.0);
        const std::vector<ObstacleVariantSwitcher*> switchers = g.world.find_objects_of_type<ObstacleVariantSwitcher>();
        const std::vector<RandomSpawnPlacer*> placers = g.world.find_objects_of_type<RandomSpawnPlacer>();
        ASSERT_EQ(switchers.size(), 1u);
        ASSERT_EQ(placers.size(), 1u);
        const Vec3 origin = switchers[0]->object().parent()->transform().position();
        const std::vector<Vec3> line = scenes::world::RaceTrack::Of(GameMode::ObstacleRace, 0).Nodes(0.0f);
        auto keepsOff = [&](const engine::Object& o) {
            EXPECT_GT(FromTheLine(line, o.transform().position() - origin), 4.5f) << o.name();
        };

        std::set<bool> shownHere;
        for (int k = 1; k <= ObstacleVariantSwitcher::groupCount; ++k) {
            const ObstacleVariantSwitcher::Group& group = switchers[0]->GroupAt(k);
            EXPECT_EQ(group[0]->active_self(), group[1]->active_self());
            EXPECT_EQ(group[2]->active_self(), group[3]->active_self());
            EXPECT_NE(group[0]->active_self(), group[2]->active_self());
            shownHere.insert(group[0]->active_self());
            for (const auto& piece : group) keepsOff(*piece);
        }
        EXPECT_EQ(shownHere.size(), 1u);
        variantsSeen.insert(shownHere.begin(), shownHere.end());

        RandomSpawnPlacer& placer = *placers[0];
        std::set<std::pair<float, float>> standing;
        int onPlaces = 0;
        for (const auto& stack : placer.placedObjects) {
            if (!stack->active_self()) {
                someHidden = true;
                continue;
            }
            const Vec3 at = stack->transform().position();
            EXPECT_TRUE(standing.insert({at.x, at.z}).second) << stack->name() << " stands in another stack";
            for (const auto& place : placer.spawnPoints)
                if (glm::distance(place->transform().position(), at) < 0.01f) ++onPlaces;
            keepsOff(*stack);
        }
        int taken = 0;
        for (int flag : placer.pointTaken) taken += flag;
        EXPECT_EQ(onPlaces, taken);
        EXPECT_GT(taken, 0);
        EXPECT_TRUE(g.Events().eventRunning);
        EXPECT_EQ(g.Problems(), 0u);
    }
    EXPECT_EQ(variantsSeen.size(), 2u);
    EXPECT_TRUE(someHidden);
}

// The Old Mill in free roam: its wheel turns and its sluice gate slides to and fro.
TEST(CourseProps, TheOldMillsWheelTurnsAndItsSluiceGateSlides) {
    testsupport::WorldPlay g;
    g.IntoFreeRoam(2);
    engine::Object& wheel = engine::need(g.world.find("Area 2 mill wheel").get(), "wheel");
    engine::Object& gate = engine::need(g.world.find("Area 2 sluice gate").get(), "gate");
    const engine::Quat turned = wheel.transform().rotation();
    float leftmost = 1.0f, rightmost = -1.0f;
    for (int i = 0; i < 480; ++i) {
        g.Run(1.0 / 60);
        leftmost = std::min(leftmost, gate.transform().local_position().x);
        rightmost = std::max(rightmost, gate.transform().local_position().x);
    }
    EXPECT_LT(std::abs(glm::dot(turned, wheel.transform().rotation())), 0.99f);
    EXPECT_LT(leftmost, -0.9f);
    EXPECT_GT(rightmost, 0.9f);

    EXPECT_EQ(g.Problems(), 0u);
}

// The harbour in free roam: the boat crosses once and stays moored at its last point; the gull
// circles at its distance from the centre.
TEST(CourseProps, TheHarbourBoatMoorsAtItsLastPointAndTheGullCircles) {
    testsupport::WorldPlay g;
    g.IntoFreeRoam(1);
    WaypointMover& boat = *engine::need(g.world.find("Area 1 boat").get(), "boat").get_component<WaypointMover>();
    Orbiter& gull = *engine::need(g.world.find("Area 1 gull").get(), "gull").get_component<Orbiter>();
    const Vec3 moorings = boat.waypoints.back()->transform().position();
    g.Run(8.0);
    EXPECT_GT(glm::distance(boat.transform().position(), moorings), 1.0f);
    const Vec3 gullThen = gull.transform().position();
    g.Run(10.0);
    EXPECT_LT(glm::distance(boat.transform().position(), moorings), 0.01f);
    g.Run(2.0);
    EXPECT_LT(glm::distance(boat.transform().position(), moorings), 0.01f);
    EXPECT_GT(glm::distance(gull.transform().position(), gullThen), 1.0f);
    EXPECT_NEAR(glm::distance(gull.transform().position(), gull.center->transform().position()), gull.radius, 0.05f);

    EXPECT_EQ(g.Problems(), 0u);
}

// The forest in free roam: the driftwood floats east down the stream and, once its time is up,
// is back at the stream's west end to float down again.
TEST(CourseProps, TheForestsDriftwoodFloatsDownTheStreamAndComesRoundAgain) {
    testsupport::WorldPlay g;
    g.IntoFreeRoam(3);
    const engine::Object& wood = engine::need(g.world.find("Area 3 driftwood").get(), "driftwood");
    const LoopingMover& drift = *wood.get_component<LoopingMover>();
    const Vec3 start = drift.startPosition;
    float farthest = 0.0f;
    bool backAtStart = false;
    for (int i = 0; i < 50 * 60 && !backAtStart; ++i) {
        const float before = wood.transform().position().x - start.x;
        g.Run(1.0 / 60);
        const Vec3 at = wood.transform().position();
        EXPECT_NEAR(at.z, start.z, 1e-4f);
        farthest = std::max(farthest, at.x - start.x);
        backAtStart = at.x - start.x < before - 1.0f;
    }
    EXPECT_TRUE(backAtStart);
    EXPECT_GT(farthest, 60.0f);
    EXPECT_LT(glm::distance(wood.transform().position(), start), 0.1f);
    EXPECT_EQ(g.Problems(), 0u);
}

// The Night Bazaar in free roam: its sign tumbles a quarter turn a second and stays where it hangs.
TEST(CourseProps, TheNightBazaarsSignTumblesInPlace) {
    testsupport::WorldPlay g;
    g.IntoFreeRoam(8);
    const engine::Object& sign = engine::need(g.world.find("Area 8 bazaar sign").get(), "sign");
    const Vec3 at = sign.transform().position();
    const engine::Quat before = sign.transform().rotation();
    g.Run(1.0);
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * sign.transform().rotation()));
    EXPECT_NEAR(turned, 90.0f, 3.0f);
    EXPECT_LT(glm::distance(sign.transform().position(), at), 1e-3f);
    EXPECT_EQ(g.Problems(), 0u);
}

// Free flight from the menu: the bird flapping from its take-off flies into the thermal ahead,
// which lifts it higher than still air would; once it has flown out, the thermal lets it go.
// The bird's guard against thin colliders is sized when the flight enables it.
TEST(CourseProps, FreeFlightsThermalLiftsTheBirdAndLetsItGo) {
    float highest[2] = {0.0f, 0.0f};
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still ? "still air" : "thermal");
        testsupport::WorldPlay g;
        g.ToMenu();
        ASSERT_TRUE(g.Click("MainPanel: Free roam"));
        g.Run(1.2);
        ASSERT_TRUE(g.Click("FreeRoamPanel: Fly freely"));
        g.Run(3.0);
        PullZone& thermal = *engine::need(g.world.find("Area 0 thermal").get(), "thermal").get_component<PullZone>();
        if (still) thermal.pullForce = 0.0f;
        const engine::Object& bird = g.BirdEvents().object();
        // The bird, enabled for its flight, has sized its guard by its collider.
        const TunnelingGuard& guard = *bird.get_component<TunnelingGuard>();
        EXPECT_NEAR(guard.minimumExtent, bird.get_component<engine::SphereCollider>()->radius(), 1e-4f);
        EXPECT_NEAR(guard.sqrMinimumExtent, guard.minimumExtent * guard.minimumExtent, 1e-5f);
        g.Motion("jog:cadence=2.0");
        bool listed = false, leftAgain = false;
        for (int i = 0; i < 20 * 60 && !leftAgain; ++i) {
            g.Run(1.0 / 60);
            highest[still ? 1 : 0] = std::max(highest[still ? 1 : 0], bird.transform().position().y);
            listed = listed || !thermal.bodiesInside.empty();
            leftAgain = listed && thermal.bodiesInside.empty();
        }
        EXPECT_TRUE(listed);
        EXPECT_TRUE(leftAgain);
        EXPECT_EQ(g.Problems(), 0u);
    }
    EXPECT_GT(highest[0], highest[1] + 1.0f);
}

}  // namespace
