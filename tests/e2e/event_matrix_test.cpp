#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/level_data_tables.h"
#include "game/menus/advert_scheduler.h"
#include "game/results/event_result_board.h"
#include "game/results/lock_board.h"
#include "game/results/result_rules.h"
#include "game/results/result_texts.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/stages.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

// Every event the game offers, in every area and stage at the first difficulty, played with the
// motion that suits it: a good run reaches its results board in time and wins, then wins again
// after "Again" and in the event "Next event" leads to; standing still loses. The menu starts the
// events of the first three areas; a later area is reached as a player goes on, by winning the
// areas before it and taking "Next event". Each case is a fresh game with a fresh store.

namespace {

using N = scenes::WorldNames;

// --- The motions ------------------------------------------------------------------------------

/// How a player does a mode: a generated motion (the head steering where the course leads), or
/// sit-ups by the head's pitch.
struct PlayerMotion {
    const char* motion;  // nullptr: sit-ups by the head
    bool steer = false;
};

constexpr PlayerMotion kJog{"jog:cadence=2.5", true};
constexpr PlayerMotion kFlap{"jog:cadence=2.0", true};
constexpr PlayerMotion kSitups{nullptr};

/// The jump-and-duck course: a jump as the low bar comes round, two seconds later a duck as the
/// high bar comes, and so on in turn until the course's time is lasted.
const char* JumpAndDuck() {
    static const std::string motion = [] {
        std::string m = "rest:for=1.55";
        for (int i = 0; i < 25; ++i) m += " + jump:count=1,every=2 + crouch:count=1,every=2";
        return m + " + rest";
    }();
    return motion.c_str();
}

/// The motion table: what a good run of each mode does. Retune here.
PlayerMotion GoodMotion(int mode) {
    switch (mode) {
        case GameMode::JumpDuckCourse: return {JumpAndDuck()};
        case GameMode::JumpDuel:
        case GameMode::JumpDuelB: return {"jump:count=80,every=1.1"};
        case GameMode::CrouchDuel:
        case GameMode::CrouchDuelB: return {"crouch:count=40,every=1.8"};
        case GameMode::SitupDuel: return kSitups;
        case GameMode::RingFlight: return kFlap;
        default: return kJog;
    }
}

/// Game seconds a run of `mode` in `area` may take from its start to its results board: the
/// count-down runs their time limit with every bonus, the count-up runs a cap of their own.
double TimeAllowed(int mode, int area) {
    switch (mode) {
        case GameMode::RingFlight: return 10 + 8 * 3 + 8;
        case GameMode::PlatformStages:
        case GameMode::PlatformChallenge: return 30 + 4 * 5 + 8;
        case GameMode::PendulumChallenge: return 40 + 4 * 5 + 8;
        case GameMode::PyramidCourse: return 60;
        case GameMode::JumpDuckCourse: return 90 + 8;
        default: break;
    }
    if (mode >= GameMode::JumpDuel && mode <= GameMode::SitupDuel) return 10 + 5 * area + 8;
    // The races: a good run is in by the last trophy's time; standing still in a checkpoint race,
    // the rival's finish comes well after that: its pace wanders between its bounds at every
    // node, and a run of slow draws brings it in at up to three times the last trophy's time.
    const double lastTrophy = LevelDataTables::SheetThreshold(0, 3, mode, area);
    const bool checkpoint = mode == GameMode::CheckpointRace || mode == GameMode::CheckpointRaceReversed;
    return checkpoint ? 3.0 * lastTrophy : lastTrophy + 10;
}

/// Runs whose clock counts up end only when they are finished: standing still, they never are.
bool CountsUp(int mode) {
    return mode == GameMode::ObstacleRace || mode == GameMode::Race || mode == GameMode::ObstacleRaceReversed ||
           mode == GameMode::RaceReversed || mode == GameMode::PyramidCourse;
}

// --- The cases --------------------------------------------------------------------------------

struct Case {
    int mode, area, stage;
    std::string panel, choice;
    int steps;  // presses of the menu's Next before playing
    bool hasNext;
};

// Under the sanitizers a game runs many times slower: there the matrix plays the first two areas
// of each event (the second as the first one's next event too) and the first and last stage,
// which the normal build plays every one of. The later areas' longer courses add no code.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kEveryArea = false;
#else
constexpr bool kEveryArea = true;
#endif

bool PlayedArea(int area) { return kEveryArea || area <= 1; }
bool PlayedStage(int stage, int last) { return kEveryArea || stage == 0 || stage == last; }

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.panel << " " << c.choice << ", area " << c.area << ", stage " << c.stage;
}

/// The events panel's choices.
constexpr std::pair<int, const char*> kEvents[] = {
    {3, "Obstacle race"}, {4, "Race"},        {5, "Checkpoint race"}, {6, "Jump duel"},
    {7, "Crouch duel"},   {8, "Crouch duel B"}, {9, "Jump duel B"},   {10, "Sit-up duel"},
    {19, "Obstacle race reversed"}, {20, "Race reversed"}, {21, "Checkpoint race reversed"},
};

std::vector<Case> MenuEvents() {
    std::vector<Case> cases;
    for (const auto& [mode, name] : kEvents)
        for (int area = 0; area < 10; ++area)
            if (PlayedArea(area)) cases.push_back({mode, area, 0, "EventsPanel", name, area, area < 9});
    for (int area = 0; area < 10; ++area)
        if (PlayedArea(area)) cases.push_back({GameMode::RingFlight, area, 0, "RingFlightPanel", "", area, area < 9});
    const int stages = scenes::kStageCounts[0];
    for (int stage = 0; stage < stages; ++stage)
        if (PlayedStage(stage, stages - 1))
            cases.push_back({GameMode::PlatformStages, 1, stage, "ChallengesPanel", "Platform stages", stage,
                             stage + 1 < stages});
    cases.push_back({GameMode::PlatformChallenge, 6, 0, "ChallengesPanel", "Platform challenge", 0, false});
    cases.push_back({GameMode::JumpDuckCourse, 3, 0, "ChallengesPanel", "Jump and duck course", 0, false});
    cases.push_back({GameMode::PyramidCourse, 4, 0, "ChallengesPanel", "Pyramid course", 0, false});
    cases.push_back({GameMode::PendulumChallenge, 2, 0, "ChallengesPanel", "Pendulum challenge", 0, false});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return "mode" + std::to_string(c.mode) + "_area" + std::to_string(c.area) + "_stage" + std::to_string(c.stage);
}

// --- Playing ----------------------------------------------------------------------------------

/// What the results board shows of a run, as a player reads it.
struct Board {
    std::string title;
    std::string value;  // the board's second value: the race time, the rival's score, the time left
};

struct Game : testsupport::WorldPlay {
    /// The board once it is up within `seconds`, else nothing.
    std::optional<Board> PlayToTheBoard(const PlayerMotion& m, double seconds) {
        Steer(m.steer);
        StartFromIntro();
        if (!Playing().eventRunning) return std::nullopt;
        if (m.motion) Motion(m.motion);
        bool down = false;
        for (double t = 0; t < seconds && !Shown(N::resultBoard); t += 0.6) {
            if (!m.motion) Head(0.0f, (down = !down) ? -80.0f : 0.0f);
            // The break of a long run: the player takes it and goes on.
            if (Shown(N::pausePanel)) Click(N::pauseResume);
            Run(0.6);
        }
        Motion("rest");
        Head(0.0f, 0.0f);
        Steer(false);
        if (!Shown(N::resultBoard)) return std::nullopt;
        Run(1.0);  // the board judges 0.9 s after the end
        return Board{Text(N::boardTitle), Text(N::boardSecondValue)};
    }
    std::string Text(const char* name) { return world.find(name)->get_component<engine::Text>()->text(); }

    /// A good run's board: won; a race may also be lost on a time that earns a trophy tier, as
    /// its opponents run about as fast as a good runner.
    bool Good(const std::optional<Board>& b) {
        if (!b) return false;
        if (b->title == ResultTexts::winTitle) return true;
        const int mode = State().gameMode;
        if (ResultRules::GroupOf(mode) != ResultRules::Group::Race) return false;
        const LevelDataTables& t = *world.find_object_of_type<LevelDataTables>();
        const int area = State().area;
        const ResultRules::TierTest test{t.Threshold(0, 1, mode, area), t.Threshold(0, 2, mode, area),
                                         t.Threshold(0, 3, mode, area)};
        return ResultRules::Tier(true, Seconds(b->value), test) > 0;
    }
    static float Seconds(const std::string& mmss) {
        return static_cast<float>(std::stoi(mmss.substr(0, 2)) * 60) + std::stof(mmss.substr(3));
    }
    /// Into the case's event: from the menu in the first three areas (a challenge in its own),
    /// and on from the third by a good run in each area before and "Next event".
    void Reach(const Case& c, const PlayerMotion& good) {
        const bool challenge = c.panel == "ChallengesPanel";
        IntoEvent(c.panel, c.choice, challenge ? c.steps : std::min(c.steps, LockBoard::offeredAreas - 1));
        while (!challenge && State().area < c.area) {
            const int area = State().area;
            EXPECT_TRUE(Good(PlayToTheBoard(good, TimeAllowed(c.mode, area)))) << "on the way, area " << area;
            if (!Click(N::boardNext) || !ToTheIntro()) {
                ADD_FAILURE() << "no next event after area " << area;
                return;
            }
        }
    }
};

class EventMatrix : public testing::TestWithParam<Case> {};

TEST_P(EventMatrix, AGoodRunWinsAgainAndInTheNextEventAndStandingStillLoses) {
    const Case& c = GetParam();
    const PlayerMotion good = GoodMotion(c.mode);
    const double allowed = TimeAllowed(c.mode, c.area);
    {
        Game g;
        g.Reach(c, good);
        ASSERT_EQ(g.State().gameMode, c.mode);
        ASSERT_EQ(g.State().area, c.area);
        ASSERT_EQ(g.State().stage, c.stage);
        EXPECT_TRUE(g.Good(g.PlayToTheBoard(good, allowed)));

        ASSERT_TRUE(g.Click(N::boardRestart));
        ASSERT_TRUE(g.ToTheIntro());
        EXPECT_TRUE(g.Good(g.PlayToTheBoard(good, allowed))) << "again";

        ASSERT_EQ(g.Shown(N::boardNext), c.hasNext);
        if (c.hasNext) {
            ASSERT_TRUE(g.Click(N::boardNext));
            ASSERT_TRUE(g.ToTheIntro());
            EXPECT_EQ(g.State().gameMode, c.mode);
            EXPECT_EQ(g.State().area + g.State().stage, c.area + c.stage + 1);
            EXPECT_TRUE(g.Good(g.PlayToTheBoard(good, TimeAllowed(c.mode, g.State().area)))) << "next event";
        }
        EXPECT_EQ(g.Problems(), 0u);
    }
    {
        // The way there is played above: here the runs before end at once.
        Game g;
        g.IntoEvent(c.panel, c.choice, c.steps);
        ASSERT_EQ(g.State().area, c.area);
        const auto standingStill = g.PlayToTheBoard(PlayerMotion{"rest"}, allowed);
        if (CountsUp(c.mode)) {
            EXPECT_FALSE(standingStill) << "never finished";
        } else {
            ASSERT_TRUE(standingStill);
            EXPECT_EQ(standingStill->title, ResultTexts::loseTitle);
        }
        EXPECT_EQ(g.Problems(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheMenu, EventMatrix, testing::ValuesIn(MenuEvents()), CaseName);

// Past the third area the menu starts no event, even one whose area the player has won: the
// start control is locked and a press on it stays in the menu. In the third it is open.
TEST(EventMatrixFromTheMenu, PastTheThirdAreaNoEventStarts) {
    std::vector<std::pair<std::string, std::string>> choices{{"RingFlightPanel", ""}};
    for (const auto& [mode, name] : kEvents) choices.emplace_back("EventsPanel", name);
    for (const auto& [panel, choice] : choices)
        for (const int area : {LockBoard::offeredAreas - 1, LockBoard::offeredAreas, 9}) {
            SCOPED_TRACE(panel + " " + choice + ", area " + std::to_string(area));
            Game g;
            const std::string play = g.ChooseEvent(panel, choice, area);
            ASSERT_EQ(g.State().area, area);
            if (area < LockBoard::offeredAreas) {
                EXPECT_TRUE(g.world.find(play)->get_component<engine::Button>()->enabled());
                continue;
            }
            EXPECT_FALSE(g.Click(play));
            g.Run(1.0);
            EXPECT_NE(g.world.scenes().active_name(), SceneNames::worldSceneName);
        }
}

// Two events that run on until a player's timing fails or the player leaves: the jump-and-duck
// course, whose bars a good player clears for its whole time, and free flight. Both run from the
// menu, and the break's pause leaves them.
TEST(EventMatrixWithoutAnEnd, TheJumpAndDuckCourseAndFreeFlightRunAndTheBreakLeavesThem) {
    for (const bool flight : {false, true}) {
        SCOPED_TRACE(flight ? "free flight" : "jump and duck");
        Game g;
        if (flight) {
            g.ToMenu();
            ASSERT_TRUE(g.Click("MainPanel: Free roam"));
            g.Run(1.2);
            ASSERT_TRUE(g.Click("FreeRoamPanel: Fly freely"));
            g.Run(3.0);
            ASSERT_EQ(g.State().gameMode, GameMode::FreeFlight);
            g.Motion("jog:cadence=2.0");
        } else {
            g.IntoEvent("ChallengesPanel", "Jump and duck course");
            ASSERT_EQ(g.State().gameMode, GameMode::JumpDuckCourse);
            g.StartFromIntro();
            ASSERT_TRUE(g.Playing().eventRunning);
            g.Motion(JumpAndDuck());
        }
        g.Run(30.0);
        EXPECT_FALSE(g.Shown(N::resultBoard));
        EXPECT_GT(g.Playing().elapsedTime, 25.0f);
        g.world.find("GameManager")->get_component<AdvertScheduler>()->advertTimer = 0.1f;
        g.Run(0.5);
        ASSERT_TRUE(g.Click(N::pauseExit));
        g.Run(1.5);
        EXPECT_EQ(g.State().gameMode, GameMode::FreeRoam);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

}  // namespace
