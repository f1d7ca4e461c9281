#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/results/event_result_board.h"
#include "game/results/result_texts.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using N = scenes::WorldNames;

struct Game : testsupport::WorldPlay {
    EventResultBoard& Board() { return *world.find(N::resultBoard)->get_component<EventResultBoard>(); }
    /// The text of a notice if it is shown, else "".
    std::string Notice(const char* name) {
        auto o = world.find(name);
        return o ? o->child(1).get_component<engine::Text>()->text() : std::string();
    }
    /// Jogs the event through to its results board.
    void JogToTheBoard() {
        Motion("jog:cadence=2.5");
        for (int i = 0; i < 3000 && !Shown(N::resultBoard); ++i) Run(0.1);
        Motion("rest");
        Run(1.0);
    }
};

// The board's notices are shown by each run that earns them, also after "Again" and "Next event"
// hid them; a trophy owned already is not shown again as if it were won.
TEST(ResultsBoardScene, EachRunShowsTheNoticesItEarnsAndNoneOfAnEarlierRun) {
    Game g;
    // The opponents' paces and routes are drawn: a start value under which the steady jog wins
    // all three races and the second run's time differs from the first's.
    g.world.random().reset(2);
    g.IntoEvent("EventsPanel", "Race");
    g.Steer(true);
    g.StartFromIntro();
    g.JogToTheBoard();
    ASSERT_EQ(g.Board().titleText->text(), ResultTexts::winTitle);
    EXPECT_EQ(g.Notice(N::boardTrophy), ResultTexts::tier1Label);
    EXPECT_NE(g.Notice(N::boardNewRecord), "");
    EXPECT_EQ(g.Notice(N::boardUnlock), ResultTexts::unlockedText);
    const float first = g.Events().elapsedTime;

    ASSERT_TRUE(g.Click(N::boardRestart));
    for (int i = 0; i < 100 && !g.Shown(N::intro); ++i) g.Run(0.1);
    g.StartFromIntro();
    g.JogToTheBoard();
    ASSERT_EQ(g.Board().titleText->text(), ResultTexts::winTitle);
    EXPECT_EQ(g.Notice(N::boardTrophy), "");  // Gold is owned
    EXPECT_EQ(g.Notice(N::boardUnlock), "");   // and area 2 open
    // A new best only when this run beat the first.
    EXPECT_EQ(g.Notice(N::boardNewRecord) != "", g.Events().elapsedTime < first);

    // Next event: the race of the next area, whose first win shows its notices again.
    ASSERT_TRUE(g.Click(N::boardNext));
    for (int i = 0; i < 100 && !g.Shown(N::intro); ++i) g.Run(0.1);
    EXPECT_EQ(g.State().area, 1);
    g.StartFromIntro();
    g.JogToTheBoard();
    EXPECT_EQ(g.Notice(N::boardTrophy), ResultTexts::tier1Label);
    EXPECT_NE(g.Notice(N::boardNewRecord), "");
    EXPECT_EQ(g.Notice(N::boardUnlock), ResultTexts::unlockedText);
    EXPECT_EQ(g.Problems(), 0u);
}

// "Next event" is the same mode in the next area, or the next stage of the platform stages, and
// is offered only while there is one; the next event's intro comes up where it is played.
TEST(ResultsBoardScene, NextEventIsTheNextAreaOrStageAndIsOfferedOnlyBeforeTheLast) {
    const struct {
        const char* panel;
        const char* choice;
        int steps;  // presses of the menu's Next before playing
        bool offered;
        int area, stage;  // of the next event
    } cases[] = {
        {"EventsPanel", "Jump duel", 0, true, 1, 0},
        {"EventsPanel", "Race reversed", 8, true, 9, 0},
        {"EventsPanel", "Race", 9, false, 9, 0},
        {"RingFlightPanel", "", 3, true, 4, 0},
        {"ChallengesPanel", "Platform stages", 3, true, 1, 4},
        {"ChallengesPanel", "Platform stages", 4, false, 1, 4},
        {"ChallengesPanel", "Jump and duck course", 0, false, 3, 0},
        {"ChallengesPanel", "Pendulum challenge", 0, false, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.choice + " " + std::to_string(c.steps));
        Game g;
        g.IntoEvent(c.panel, c.choice, c.steps);
        g.StartFromIntro();
        const int mode = g.State().gameMode;
        g.Playing().Eventended();
        g.Run(1.0);
        ASSERT_TRUE(g.Shown(N::resultBoard));
        EXPECT_EQ(g.Shown(N::boardNext), c.offered);
        if (!c.offered) continue;
        ASSERT_TRUE(g.Click(N::boardNext));
        for (int i = 0; i < 100 && !g.Shown(N::intro); ++i) g.Run(0.1);
        EXPECT_EQ(g.State().gameMode, mode);
        EXPECT_EQ(g.State().area, c.area);
        EXPECT_EQ(g.State().stage, c.stage);
        ASSERT_TRUE(g.Shown(N::intro));
        g.StartFromIntro();
        EXPECT_TRUE(g.Playing().eventRunning);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

// The menu offers the platform stages the world has, and the last of them plays.
TEST(ResultsBoardScene, TheMenuOffersTheStagesTheWorldHas) {
    Game g;
    g.IntoEvent("ChallengesPanel", "Platform stages", 9);
    EXPECT_EQ(g.State().stage, 4);
    ASSERT_TRUE(g.Shown(N::intro));
    EXPECT_TRUE(g.Shown("Platform stage 4"));
    g.StartFromIntro();
    EXPECT_TRUE(g.Events().eventRunning);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
