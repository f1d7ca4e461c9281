// What the player's body does decides what the world scene counts: nothing at rest, every step
// and repetition once, whichever way the event was entered.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using testsupport::WorldPlay;

struct Counted {
    int steps = 0;
    int reps = 0;
};

/// The most steps and repetitions the runner's body held over `seconds` (the results board
/// banks them and starts again from 0).
Counted Watch(WorldPlay& g, double seconds) {
    Counted most;
    for (double t = 0.0; t < seconds; t += WorldPlay::frameTime) {
        g.Run(WorldPlay::frameTime);
        most.steps = std::max(most.steps, g.Body().stepCount);
        most.reps = std::max(most.reps, g.Body().repCount);
    }
    return most;
}

struct EventChoice {
    const char* panel;
    const char* event;
};

TEST(BodyCounts, StandingStillCountsNothingInFreeRoamAndInEveryEvent) {
    const EventChoice events[] = {
        {"EventsPanel", "Obstacle race"},  {"EventsPanel", "Race"},          {"EventsPanel", "Checkpoint race"},
        {"EventsPanel", "Jump duel"},      {"EventsPanel", "Crouch duel"},   {"EventsPanel", "Crouch duel B"},
        {"EventsPanel", "Jump duel B"},    {"EventsPanel", "Sit-up duel"},   {"EventsPanel", "Obstacle race reversed"},
        {"EventsPanel", "Race reversed"},  {"EventsPanel", "Checkpoint race reversed"},
        {"ChallengesPanel", "Platform stages"}, {"ChallengesPanel", "Jump and duck course"},
        {"ChallengesPanel", "Platform challenge"}, {"ChallengesPanel", "Pyramid course"},
        {"ChallengesPanel", "Pendulum challenge"},
    };
    for (const EventChoice& e : events) {
        SCOPED_TRACE(e.event);
        WorldPlay g;
        g.Motion("rest");
        g.IntoEvent(e.panel, e.event);
        g.StartFromIntro();
        ASSERT_TRUE(g.Events().eventRunning);
        const Counted c = Watch(g, 20.0);
        EXPECT_EQ(c.steps, 0);
        EXPECT_EQ(c.reps, 0);
    }
    WorldPlay g;
    g.Motion("rest");
    g.IntoFreeRoam();
    const Counted c = Watch(g, 20.0);
    EXPECT_EQ(c.steps, 0);
    EXPECT_EQ(c.reps, 0);
}

TEST(BodyCounts, AJogOfNStridesCountsTwoNHalfStepsWhicheverWayTheRunBegan) {
    // The player is jogging already when the event starts (or free roam goes on); the steps of
    // the next 40 strides are counted.
    const struct {
        double cadence;
        const char* effort;
    } jogs[] = {{2.5, "steady"}, {1.5, "light"}, {3.5, "hard"}};
    enum class Way { FreshRace, RestartedRace, FreeRoam };
    const char* names[] = {"fresh race", "restarted race", "free roam"};
    constexpr int strides = 40;
    for (const Way way : {Way::FreshRace, Way::RestartedRace, Way::FreeRoam}) {
        for (const auto& jog : jogs) {
            SCOPED_TRACE(std::string(names[static_cast<int>(way)]) + ", " + jog.effort);
            const std::string motion = "jog:cadence=" + std::to_string(jog.cadence) + ",effort=" + jog.effort;
            WorldPlay g;
            g.Motion("rest");
            if (way == Way::FreeRoam) {
                g.IntoFreeRoam();
                g.Motion(motion);
                g.Run(2.0);
            } else {
                g.IntoEvent("EventsPanel", "Race");
                g.Steer(true);
                if (way == Way::RestartedRace) {
                    // A whole race first, then "Again" from its board.
                    g.StartFromIntro();
                    g.Motion("jog:cadence=2.5");
                    for (int i = 0; i < 1000 && !g.Shown(scenes::WorldNames::resultBoard); ++i) g.Run(0.1);
                    g.Motion("rest");
                    g.Run(1.0);
                    ASSERT_TRUE(g.Click(scenes::WorldNames::boardRestart));
                    for (int i = 0; i < 100 && !g.Shown(scenes::WorldNames::intro); ++i) g.Run(0.1);
                }
                g.Motion(motion);
                g.StartFromIntro();
                ASSERT_TRUE(g.Events().eventRunning);
            }
            const int before = g.Body().stepCount;
            g.Run(strides / jog.cadence);
            EXPECT_NEAR(g.Body().stepCount - before, 2 * strides, 2);
            EXPECT_EQ(g.Body().repCount, 0);
        }
    }
}

TEST(BodyCounts, EachDuelCountsEveryRepetitionOnceDownToTheQuickestAPlayerMakes) {
    // Motions of ten seconds or less, started with the duel; the quickest jumps and crouches
    // follow each other without a pause.
    const struct {
        const char* event;
        const char* motion;
        int reps;
    } cases[] = {
        {"Jump duel", "jump:count=5,every=1.5", 5},     {"Jump duel", "jump:count=8,every=1.1", 8},
        {"Jump duel", "jump:count=14,every=0.6", 14},   {"Jump duel B", "jump:count=5,every=1.5", 5},
        {"Jump duel B", "jump:count=8,every=1.1", 8},   {"Jump duel B", "jump:count=14,every=0.6", 14},
        {"Crouch duel", "crouch:count=3,every=2.5", 3}, {"Crouch duel", "crouch:count=4,every=1.8", 4},
        {"Crouch duel", "crouch:count=5,every=1.6", 5}, {"Crouch duel B", "crouch:count=3,every=2.5", 3},
        {"Crouch duel B", "crouch:count=4,every=1.8", 4}, {"Crouch duel B", "crouch:count=5,every=1.6", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.motion);
        WorldPlay g;
        g.Motion("rest");
        g.IntoEvent("EventsPanel", c.event);
        g.StartFromIntro();
        g.Motion(c.motion);
        EXPECT_EQ(Watch(g, 10.5).reps, c.reps);
    }
}

TEST(BodyCounts, TheSitupDuelCountsEachTimeTheHeadComesUpFromLyingBack) {
    // Four sit-ups within the duel's ten seconds: lying back looks up at −80 degrees.
    const struct {
        float up;      // the head's pitch when sitting up
        double every;  // seconds from one sit-up to the next
        int reps;
    } cases[] = {{-10.0f, 2.4, 4}, {0.0f, 1.2, 4}, {-35.0f, 2.4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.every);
        WorldPlay g;
        g.Motion("rest");
        g.IntoEvent("EventsPanel", "Sit-up duel");
        g.StartFromIntro();
        for (int i = 0; i < 4; ++i) {
            g.Head(0.0f, -80.0f);
            g.Run(c.every / 2);
            g.Head(0.0f, c.up);
            g.Run(c.every / 2);
        }
        ASSERT_TRUE(g.Events().eventRunning);
        EXPECT_EQ(g.Body().repCount, c.reps);
    }
}

}  // namespace
