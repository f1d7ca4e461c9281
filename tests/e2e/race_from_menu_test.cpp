#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "app/transcript.h"
#include "e2e_fixture.h"
#include "game/state/game_mode.h"
#include "tests/support/json_reader.h"

namespace {

using e2e::Game;

// The README's main job: from the splash screen through the menu to a race, its results board
// and back to the menu, with a store that keeps the run.
TEST(RaceFromTheMenu, ReachesItsResultsBoardAndComesBackToTheMenu) {
    Game g;
    const e2e::Run r = g.Play("race_from_menu.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* step : {"scene loaded: Splash", "scene loaded: Menu", "scene loaded: World",
                             "countdown: 3", "countdown: go!", "banner: FINISH", "results board: You won!"})
        EXPECT_TRUE(r.Says(step)) << step << "\n" << r.out;
    EXPECT_NE(r.Line("  Time: 00:"), "") << r.out;
    EXPECT_NE(r.Line("  trophy: "), "  trophy: none") << r.out;
    // Back in the menu after the board.
    EXPECT_GT(r.out.rfind("scene loaded: Menu"), r.out.find("results board:"));
    EXPECT_FALSE(r.Says("warning:")) << r.out;

    EXPECT_EQ(g.BoardRows(GameMode::Race, 0), 2u);  // the fresh table's empty row and this run
    EXPECT_EQ(g.StoredInt(StoreKeys::TrophyTierKey(3, GameMode::Race, 0, 0)), 1);
    EXPECT_GT(g.Steps(), 50);
}

TEST(RaceFromTheMenu, ASecondRunAddsARowAndTheStoreOutlivesTheProcess) {
    Game g;
    ASSERT_EQ(g.Play("race_from_menu.script").code, 0);
    const int steps = g.Steps();
    const e2e::Run second = g.Play("race_from_menu.script");
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(g.BoardRows(GameMode::Race, 0), 3u);
    EXPECT_TRUE(second.Says("stored: leaderboard of Race - Area 1 (Easy): 3 rows")) << second.out;
    EXPECT_GT(g.Steps(), steps);  // the second run's steps add to the first's

    // Back in the menu, the event's leaderboard shows both runs at the time the board showed,
    // and the trophy row the first run won.
    const std::string time = second.Line("  Time: ").substr(std::string("  Time: ").size());
    ASSERT_FALSE(time.empty()) << second.out;
    const std::size_t board = second.out.find("results board:");
    const std::size_t menuBoard = second.out.rfind("leaderboard: Race - Area 1 (Easy)");
    ASSERT_NE(menuBoard, std::string::npos) << second.out;
    EXPECT_GT(menuBoard, board) << second.out;
    const std::string shown = second.out.substr(menuBoard);
    for (const std::string& row : {"]   1. " + time, "]   2. " + time}) EXPECT_NE(shown.find(row), std::string::npos) << row << "\n" << shown;
    EXPECT_NE(shown.find("trophy row: Gold trophy won"), std::string::npos) << shown;
}

TEST(RaceFromTheMenu, QuietTellsOnlyTheResults) {
    Game g;
    const e2e::Run r = g.Play("race_from_menu.script", {"--quiet"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.Says("results board: You won!"));
    EXPECT_FALSE(r.Says("countdown:"));
    EXPECT_FALSE(r.Says("scene loaded:"));
}

}  // namespace

namespace {

// Tools read a run as JSON Lines: every line is one object with the time, the kind, the text and
// the fields, and the run holds the same lines, at the same times, as the text a person reads.
TEST(RaceFromTheMenu, AJsonLinesRunHoldsTheSameLinesAsTheTextRun) {
    e2e::Game text, json;
    const e2e::Run t = text.Play("race_from_menu.script");
    const e2e::Run j = json.Play("race_from_menu.script", {"--format", "jsonl"});
    ASSERT_EQ(j.code, 0) << j.err;
    EXPECT_EQ(j.err, t.err);
    std::istringstream textLines(t.out), jsonLines(j.out);
    std::string textLine, jsonLine;
    std::map<std::string, int> kinds;
    int n = 0;
    while (std::getline(jsonLines, jsonLine)) {
        ++n;
        ASSERT_TRUE(std::getline(textLines, textLine)) << "the text run ends before line " << n;
        const auto line = testsupport::ReadJson(jsonLine);
        ASSERT_TRUE(line && line->is_object()) << jsonLine;
        ASSERT_EQ(line->object().size(), 4u) << jsonLine;
        ASSERT_TRUE(line->get("time") && line->get("time")->is_number()) << jsonLine;
        ASSERT_TRUE(line->get("kind") && line->get("kind")->is_string()) << jsonLine;
        ASSERT_TRUE(line->get("text") && line->get("text")->is_string()) << jsonLine;
        ASSERT_TRUE(line->get("fields") && line->get("fields")->is_object()) << jsonLine;
        EXPECT_EQ(app::Transcript::stamp(line->get("time")->number()) + " " + line->get("text")->string(), textLine);
        ++kinds[line->get("kind")->string()];
    }
    EXPECT_FALSE(std::getline(textLines, textLine)) << "the text run goes on with " << textLine;
    for (const char* kind : {"scene", "panel", "panel_row", "selection", "area_banner", "intro", "countdown", "hud_best",
                             "hud", "banner", "music", "sound", "board", "board_value", "stored_leaderboard", "played"})
        EXPECT_GT(kinds[kind], 0) << kind;
}

}  // namespace
