#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"

namespace {

using e2e::Game;

/// The transcript's lines without their times.
std::vector<std::string> Texts(const e2e::Run& r) {
    std::vector<std::string> texts;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) texts.push_back(line.size() > 11 ? line.substr(11) : line);
    return texts;
}

std::vector<std::string> Starting(const std::vector<std::string>& texts, const std::string& head) {
    std::vector<std::string> found;
    for (const auto& t : texts)
        if (t.rfind(head, 0) == 0) found.push_back(t);
    return found;
}

std::vector<std::string> After(const std::vector<std::string>& texts, const std::string& line) {
    auto at = std::find(texts.begin(), texts.end(), line);
    return at == texts.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, texts.end());
}

bool Has(const std::vector<std::string>& texts, const std::string& line) {
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// Every timer line holds only what the display shows: the time, then captioned values, none empty.
void ExpectWholeTimerLines(const std::vector<std::string>& texts) {
    const std::regex whole(R"((time|stopwatch) \d\d:\d\d(, [a-z ]+ [^ ,]+)*)");
    for (const auto& t : texts) {
        if (t.rfind("time ", 0) != 0 && t.rfind("stopwatch ", 0) != 0) continue;
        EXPECT_TRUE(std::regex_match(t, whole)) << t;
    }
}

// A piece of music is told when it starts to be heard, not each time it starts again from the top.
void ExpectNoRepeatedMusic(const std::vector<std::string>& texts) {
    std::string heard;
    for (const auto& t : Starting(texts, "music: ")) {
        if (t.rfind("music: stopped", 0) == 0) {
            heard.clear();
            continue;
        }
        EXPECT_NE(t, heard) << "told again while playing";
        heard = t;
    }
}

// The world as a player reads it: the area's name on arrival, the event's name before it starts,
// the best time beside the timer at each start, every banner each time it shows, timer lines with
// no empty field, and each piece of music once.
TEST(ScreenLines, ARaceRunTwiceShowsItsBannersBestTimesAndCleanTimerLines) {
    Game g;
    const e2e::Run r = g.Play("race_again.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto texts = Texts(r);

    EXPECT_GE(Starting(texts, "banner: Meadow Gate (area 1)").size(), 1u) << r.out;
    EXPECT_EQ(Starting(texts, "intro: Race - Area 1, ready?").size(), 2u) << r.out;
    EXPECT_EQ(Starting(texts, "banner: FINISH").size(), 2u) << r.out;

    // No record before the first run; the first run's time before the second.
    const auto best = Starting(texts, "best ");
    ASSERT_EQ(best.size(), 2u) << r.out;
    EXPECT_EQ(best[0], "best 00:00.00");
    const auto times = Starting(texts, "  Time: ");
    ASSERT_EQ(times.size(), 2u) << r.out;
    EXPECT_EQ(best[1], "best " + times[0].substr(8));
    // The best is told when the event starts, after the start sign.
    EXPECT_LT(r.out.find("countdown: go!"), r.out.find("best 00:00.00"));

    ExpectWholeTimerLines(texts);
    ExpectNoRepeatedMusic(texts);
    EXPECT_EQ(Starting(texts, "stored: leaderboard of Race - Area 1 (Easy): 3 rows").size(), 1u) << r.out;
    for (const auto& t : Starting(texts, "stored: ")) EXPECT_EQ(t.find("mode "), std::string::npos) << t;
}

// Free roam starts its area's music three times in its first two seconds and again after an
// exit, as the game does: a player hears one piece, and the transcript tells it once.
TEST(ScreenLines, FreeRoamTellsItsAreaAndMusicOnceAtTheStartAndAfterTheExit) {
    Game g;
    const e2e::Run r = g.Play("race_at_host.script");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto texts = Texts(r);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "music: music of Meadow Gate"), 2) << r.out;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "banner: Meadow Gate (area 1)"), 2) << r.out;
    ExpectNoRepeatedMusic(texts);
    ExpectWholeTimerLines(texts);
    // The race's clock starts from nought: the free-roam stopwatch's time never shows on it.
    const auto start = After(texts, "countdown: go!");
    const auto firstTime = std::find_if(start.begin(), start.end(), [](const std::string& t) { return t.rfind("time ", 0) == 0; });
    ASSERT_NE(firstTime, start.end()) << r.out;
    EXPECT_EQ(*firstTime, "time 00:00, lap 1") << r.out;
    // What can be pressed is told with each panel that offers it.
    const auto offer = After(texts, "dialog: Race - Area 1");
    ASSERT_GE(offer.size(), 2u) << r.out;
    EXPECT_EQ(offer[1].rfind("  controls: Start race | Close", 0), 0u) << offer[1];
    EXPECT_EQ(After(texts, "intro: Race - Area 1, ready? (start when you are)").at(0), "  controls: Start");
    const auto board = Starting(texts, "  controls: Free roam | Again");
    EXPECT_EQ(board.size(), 1u) << r.out;
}

// Sounds the game starts twice at once (the host's comment opens the dialog twice) are heard
// once; a sound repeated with every stride is told once and counted when it pauses.
TEST(ScreenLines, DoubledAndRepeatedSoundsAreToldAsTheyAreHeard) {
    Game challenge, flight;
    challenge.FindEveryItem();
    const auto c = Texts(challenge.Play("countdown_challenge.script"));
    EXPECT_EQ(std::count(c.begin(), c.end(), "sound: menu open"), 1);
    const e2e::Run f = flight.Play("ring_flight.script");
    const auto texts = Texts(f);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "sound: wing flap"), 1) << f.out;
    const auto counted = Starting(texts, "sound: wing flap, ");
    ASSERT_EQ(counted.size(), 1u) << f.out;
    EXPECT_TRUE(std::regex_match(counted[0], std::regex(R"(sound: wing flap, \d+ times in \d+\.\d s)"))) << counted[0];
    ExpectWholeTimerLines(texts);
}

}  // namespace

namespace {

// The menu as a player reads it: each panel's title and rows when it opens, the options with
// their values and each change made on the open screen, and every change of the selection.
TEST(ScreenLines, TheMenuTellsItsPanelsOptionsAndSelections) {
    Game g;
    g.FindEveryItem();
    const e2e::Run r = g.Play("menu_tour.script");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto texts = Texts(r);

    const auto main = After(texts, "panel: jogtrail");
    ASSERT_FALSE(main.empty()) << r.out;
    for (const char* row : {"  Free roam", "  Events", "  Options", "  Quit"}) EXPECT_TRUE(Has(main, row)) << row;

    const auto options = After(texts, "panel: Options");
    for (const char* row : {"  Music: On", "  Difficulty: Easy", "  Camera: Near / Far", "  View distance: 0",
                            "  Daytime: Day", "  Birds: Shown", "  Standard values | Save | Delete everything"})
        EXPECT_TRUE(Has(options, row)) << row << "\n" << r.out;
    for (const char* change : {"Options: Music: Off", "Options: View distance: 1", "Options: Daytime: Night"})
        EXPECT_TRUE(Has(texts, change)) << change << "\n" << r.out;
    EXPECT_FALSE(Has(texts, "Options: Ambient sound: On")) << "an unchanged row is not told again";

    // Opened again, the screen shows the choices made on it (it reads the store only when it is
    // made, so the difficulty chosen on the difficulty panel is not among them).
    const auto again = After(After(texts, "selected: Normal"), "panel: Options");
    for (const char* row : {"  Music: Off", "  View distance: 1", "  Daytime: Night"})
        EXPECT_TRUE(Has(again, row)) << row << "\n" << r.out;

    const auto picks = Starting(texts, "selected: ");
    EXPECT_EQ(picks, (std::vector<std::string>{"selected: Normal", "selected: Platform Stages - Stage 1, Normal",
                                               "selected: Platform Stages - Stage 2, Normal",
                                               "selected: Platform Stages - Stage 3, Normal",
                                               "selected: Platform Stages - Stage 2, Normal"}));
    const auto event = After(texts, "panel: Event");
    EXPECT_TRUE(Has(event, "  Previous | Next")) << r.out;
}

}  // namespace
