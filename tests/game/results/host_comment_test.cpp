/*
 * Checks which title and line an event host gives after an event, and when. An Outcome is written
 * into the runner controller, the dialog, both rankings and the results board, then the comment is
 * requested and the scene runs until it is due. What the panel shows is compared with a title and
 * a comment table chosen by mode, result and area. The remaining tests pin the rules for judging,
 * the source of the event mode, the delay, and the two cases in which no host speaks.
 */
#include <gtest/gtest.h>

#include <string>

#include "event_host_fixture.h"

namespace hosttest {
namespace {

// Serves twice: as the row in the comment tables of the hosted events, and as the number in their
// titles, where it is printed one higher, so 1 reads as 2.
constexpr int area = 1;

// Which fields decide depends on the mode: racePlace for 3, 4, 19 and 20, checkpointPlace for 5
// and 21, the scores for 6 to 10, timeLeft for 2, 12, 14 and 16, elapsed for 13. The defaults do
// not all mean a loss: level scores and no time left lose, but place 0 wins.
struct Outcome {
    int mode;
    int host = 0;
    int racePlace = 0, checkpointPlace = 0;
    int playerScore = 0, rivalScore = 0;
    float timeLeft = 0.0f, elapsed = 0.0f;
    bool leftFromPause = false;
    /// The run ended early (the board judges it lost).
    bool unfinished = false;
};

/// Leaves an event of `r.mode` as the event controller's exit does, and lets the comment run.
void Comment(HostScene& s, const Outcome& r) {
    s.runnerController().lastEventMode = r.mode;
    s.runnerController().pauseMenuOpen = r.leftFromPause;
    s.dialog->eventIndex = r.host;
    s.raceRanking->playerPlace = r.racePlace;
    s.duelRanking->playerPlace = r.checkpointPlace;
    EventResultBoard& board = s.resultBoard();
    board.playerScore = r.playerScore;
    board.rivalScore = r.rivalScore;
    board.timeLeft = r.timeLeft;
    board.elapsedTime = r.elapsed;
    // Runs after the scores and times are in place, so a case can pair winning numbers with an
    // early end and show that the early end decides.
    if (r.unfinished) board.EventEnded(false);
    s.RequestComment();
    // The comment is due 0.7 s after the request; 0.72 s lands just past it.
    s.Run(0.72);
}

// Joins the event's title, the separator and the area number: Title(1) is eventTitles[1], the
// usual separator and "2". Checkpoint races pass their own separator.
std::string Title(int index, std::string_view separator = DialogTexts::titleSeparator) {
    return std::string(DialogTexts::eventTitles[static_cast<std::size_t>(index)]) +
           std::string(separator) + std::to_string(area + 1);
}
// The challenge titles, indexes 9 to 13, carry no area number.
std::string Untitled(int index) {
    return std::string(DialogTexts::eventTitles[static_cast<std::size_t>(index)]);
}

struct CommentCase {
    const char* name;
    Outcome run;
    std::string title;
    /// The comment table and its row, or the challenge line list (row = the mode).
    std::string table;
    // Hosted events use the area as the row. Modes 12 to 16 use the mode itself, even where they
    // borrow the obstacle race tables, as 13 and 15 do.
    int row;
    bool list = false;
    /// Menu-open sounds: the host opens once, and once more after a flight or challenge line.
    int opens = 1;
};

TEST(HostComment, PraisesAWonEventAndConsolesALostOne) {
    // Modes 19, 20 and 21 expect the same titles and tables as 3, 4 and 5. For modes 12 to 16 the
    // title index is the mode minus 3, so 14 gives 11. Leaving from the pause menu turns a win
    // into a loss: first place in a race and a 7 to 2 duel both get the losing comment. Mode 13 is
    // won by lasting longer than 90 s, so exactly 90 still loses, while 15 is won unless it is
    // left from the pause menu.
    const CommentCase cases[] = {
        {"race won", {.mode = 4, .host = 1, .racePlace = 1}, Title(1), "raceWinComments", area},
        {"race second", {.mode = 4, .host = 1, .racePlace = 2}, Title(1), "raceLoseComments", area},
        {"race won, left from the pause menu",
         {.mode = 4, .host = 1, .racePlace = 1, .leftFromPause = true},
         Title(1),
         "raceLoseComments",
         area},
        {"reversed race won",
         {.mode = 20, .host = 1, .racePlace = 1},
         Title(1),
         "raceWinComments",
         area},
        {"obstacle race third",
         {.mode = 3, .racePlace = 3},
         Title(0),
         "obstacleRaceLoseComments",
         area},
        {"reversed obstacle race won",
         {.mode = 19, .racePlace = 1},
         Title(0),
         "obstacleRaceWinComments",
         area},
        {"checkpoint race won",
         {.mode = 5, .host = 2, .checkpointPlace = 1},
         Title(2, DialogTexts::checkpointTitleSeparator),
         "checkpointRaceWinComments",
         area},
        {"checkpoint race lost, first among the racers",
         {.mode = 21, .host = 2, .racePlace = 1, .checkpointPlace = 2},
         Title(2, DialogTexts::checkpointTitleSeparator),
         "checkpointRaceLoseComments",
         area},
        {"jump duel won",
         {.mode = 6, .host = 3, .playerScore = 5, .rivalScore = 3},
         Title(3),
         "jumpDuelWinComments",
         area},
        {"crouch duel lost",
         {.mode = 7, .host = 4, .playerScore = 4, .rivalScore = 5},
         Title(4),
         "crouchDuelLoseComments",
         area},
        {"crouch duel B won",
         {.mode = 8, .host = 5, .playerScore = 9, .rivalScore = 0},
         Title(5),
         "crouchDuelBWinComments",
         area},
        {"jump duel B won, left from the pause menu",
         {.mode = 9, .host = 6, .playerScore = 7, .rivalScore = 2, .leftFromPause = true},
         Title(6),
         "jumpDuelBLoseComments",
         area},
        {"sit-up duel without a repetition",
         {.mode = 10, .host = 7},
         Title(7),
         "situpDuelLoseComments",
         area},
        {"ring flight with time left",
         {.mode = 2, .host = 8, .timeLeft = 4.5f},
         Title(8),
         "flightWinComments",
         area,
         false,
         2},
        {"ring flight out of time",
         {.mode = 2, .host = 8},
         Title(8),
         "flightLoseComments",
         area,
         false,
         2},
        {"platform stages with time left",
         {.mode = 12, .timeLeft = 3.0f},
         Untitled(9),
         "challengeWinLines",
         12,
         true,
         2},
        {"platform challenge out of time",
         {.mode = 14},
         Untitled(11),
         "challengeLoseLines",
         14,
         true,
         2},
        {"pendulum challenge with time left",
         {.mode = 16, .timeLeft = 0.5f},
         Untitled(13),
         "challengeWinLines",
         16,
         true,
         2},
        {"jump and duck for exactly 90 s",
         {.mode = 13, .elapsed = 90.0f},
         Untitled(10),
         "obstacleRaceLoseComments",
         13,
         false,
         2},
        {"jump and duck beyond 90 s",
         {.mode = 13, .elapsed = 90.01f},
         Untitled(10),
         "obstacleRaceWinComments",
         13,
         false,
         2},
        {"pyramid course", {.mode = 15}, Untitled(12), "obstacleRaceWinComments", 15, false, 2},
        {"pyramid course left from the pause menu",
         {.mode = 15, .leftFromPause = true},
         Untitled(12),
         "obstacleRaceLoseComments",
         15,
         false,
         2},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps the sound count, the panel and the pause flags of one
        // run out of the next.
        HostScene s({.area = area});
        Comment(s, c.run);
        EXPECT_EQ(s.Title(), c.title);
        // A challenge line must equal one known entry. FromComments only answers yes or no, so the
        // line is printed to make a failure readable.
        if (c.list)
            EXPECT_EQ(s.Line(), HostScene::Entry(c.table, c.row));
        else
            EXPECT_TRUE(HostScene::FromComments(s.Line(), c.table, c.row)) << s.Line();
        EXPECT_EQ(s.Played("menuOpen"), c.opens);
        // The host of the event turned to the player and opened the panel in front of them.
        EXPECT_TRUE(s.panel->active_self());
        // Challenge cases leave host at 0, so for them it is the first host whose marker must be
        // off.
        EXPECT_FALSE(s.hosts[static_cast<std::size_t>(c.run.host)]
                         ->get_component<EventHost>()
                         ->hostMarker->active_self());
        EXPECT_FALSE(s.StartShown());
        EXPECT_FALSE(s.directionChoice->active_self());
        // The dialog has taken over the runner's mode, and the pause flag is down on both sides,
        // including in the cases that raised it. A flag left up would make the next event count as
        // lost.
        EXPECT_EQ(s.dialog->lastEventMode, c.run.mode);
        EXPECT_FALSE(s.dialog->pauseMenuOpen);
        EXPECT_FALSE(s.runnerController().pauseMenuOpen);
        // The request flag is still up after the comment, except for mode 15, where it ends up
        // false.
        EXPECT_EQ(s.dialog->endCommentRequested, c.run.mode != 15);
    }
}

// The host judges with the results board's rules: a level duel is lost, a race the ranking
// never placed (place 0) counts as won, and a run ended early is lost, as on the board.
TEST(HostComment, JudgesLikeTheResultsBoard) {
    struct Case {
        Outcome run;
        const char* table;
    };
    // 3 to 3 loses and 4 to 3 wins, so the player has to be strictly ahead. The three unfinished
    // runs carry winning numbers, such as first place or 5 s left, and still lose.
    const Case cases[] = {
        {{.mode = 6, .host = 3, .playerScore = 3, .rivalScore = 3}, "jumpDuelLoseComments"},
        {{.mode = 6, .host = 3, .playerScore = 4, .rivalScore = 3}, "jumpDuelWinComments"},
        {{.mode = 4, .host = 1, .racePlace = 0}, "raceWinComments"},
        {{.mode = 5, .host = 2, .checkpointPlace = 0}, "checkpointRaceWinComments"},
        {{.mode = 4, .host = 1, .racePlace = 1, .unfinished = true}, "raceLoseComments"},
        {{.mode = 7, .host = 4, .playerScore = 6, .rivalScore = 2, .unfinished = true},
         "crouchDuelLoseComments"},
        {{.mode = 2, .host = 8, .timeLeft = 5.0f, .unfinished = true}, "flightLoseComments"},
    };
    for (const Case& c : cases) {
        HostScene s({.area = area});
        Comment(s, c.run);
        EXPECT_TRUE(HostScene::FromComments(s.Line(), c.table, area))
            << s.Line() << " for " << c.table;
    }
}

// The bird keeps the mode of the last ring flight until the next one: the runner side names
// the event just left.
TEST(HostComment, TakesTheEventFromTheRunnerSideNotTheBirdsLastFlight) {
    {
        HostScene s({.area = area});
        // If the bird's mode 2 were used, the title would be that of the ring flight, index 8,
        // instead of index 9.
        s.birdController().lastEventMode = 2;
        Comment(s, {.mode = 12, .timeLeft = 3.0f});
        EXPECT_EQ(s.Title(), Untitled(9));
        EXPECT_EQ(s.Line(), HostScene::Entry("challengeWinLines", 12));
    }
    HostScene s({.area = area});
    // The reverse case: even a ring flight is recognised by the runner's mode 2, not by the 11 the
    // bird still holds.
    s.birdController().lastEventMode = 11;
    Comment(s, {.mode = 2, .host = 8, .timeLeft = 2.0f});
    EXPECT_EQ(s.Title(), Title(8));
    EXPECT_TRUE(HostScene::FromComments(s.Line(), "flightWinComments", area)) << s.Line();
}

TEST(HostComment, ComesSevenTenthsOfASecondAfterItIsAskedFor) {
    HostScene s({.area = area});
    s.runnerController().lastEventMode = 4;
    s.dialog->eventIndex = 1;
    s.raceRanking->playerPlace = 1;
    // The request is made directly because Comment would run past the moment to be checked. 0.66 s
    // is still silent; another 0.06 s brings the total to 0.72 s.
    s.RequestComment();
    s.Run(0.66);
    EXPECT_EQ(s.Title(), "");
    EXPECT_EQ(s.Played("menuOpen"), 0);
    s.Run(0.06);
    EXPECT_EQ(s.Title(), Title(1));
}

TEST(HostComment, FreeRoamOpensNoHostAndSaysNothing) {
    HostScene s({.area = area});
    // A known text makes silence visible: it would be overwritten if a host spoke.
    s.dialog->dialogLineText->set_text("earlier");
    Comment(s, {.mode = 1, .leftFromPause = true});
    EXPECT_EQ(s.Played("menuOpen"), 0);
    EXPECT_EQ(s.Line(), "earlier");
    // The pause flag is cleared even though nothing was said.
    EXPECT_FALSE(s.runnerController().pauseMenuOpen);
}

// A help point opened during the event leaves its help id as the dialog's event index: there
// is no host of that index, and the comment ends there.
TEST(HostComment, AHelpIdInPlaceOfAHostEndsTheComment) {
    HostScene s({.area = area});
    s.missingExpected = true;
    Comment(s, {.mode = 4, .host = 21, .racePlace = 1, .leftFromPause = true});
    EXPECT_EQ(s.Title(), "");
    // The comment breaks off before the pause flag is cleared, unlike in free roam, where it is
    // cleared without a comment.
    EXPECT_TRUE(s.runnerController().pauseMenuOpen);
    EXPECT_TRUE(s.world.log().contains("index 21"));
}

}  // namespace
}  // namespace hosttest
