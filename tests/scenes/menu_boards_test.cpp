#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/click.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/level_data_tables.h"
#include "game/input/world_button.h"
#include "game/results/leader_board.h"
#include "game/results/lock_board.h"
#include "game/results/statistics_board.h"
#include "game/results/trophy_board.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "scenes/registry.h"

namespace {

using K = StoreKeys;

// The menu scene as the game builds it, with the store the test fills first.
struct Menu {
    engine::World world;

    Menu() { scenes::register_all(world); }
    /// Loads the menu with `mode` and `area` chosen, as when returning from that event.
    void Load(int mode = GameMode::Unset, int area = 0) {
        world.scenes().load(SceneNames::menuBuildIndex);
        CurrentGameState(world).gameMode = mode;
        CurrentGameState(world).area = area;
        world.scenes().load(SceneNames::menuBuildIndex);
        Run(0.3);
    }
    void Run(double seconds) { world.run_for(seconds, 0.05); }
    void Click(const std::string& name) {
        ASSERT_TRUE(engine::click(world, name)) << name;
        Run(1.1);
    }
    engine::Object& Find(const std::string& name) { engine::Ref<engine::Object> o = world.find(name);
        EXPECT_TRUE(o) << name;
        return *o; }
    bool Pressable(const std::string& name) { return Find(name).get_component<engine::Button>()->enabled(); }
    bool LockShown(engine::Object& lock) { return lock.get_component<engine::Image>()->enabled(); }
    engine::Store& Store() { return world.store(); }
    template <typename T>
    T& Board() {
        return *world.find_object_of_type<T>(engine::Find::IncludeInactive);
    }
};

// The figures of a player at the normal difficulty: each line reads its counter, the areas won
// are capped as the progress counts them, and the clock of every run shows total hours.
TEST(MenuBoards, TheStatisticsReadTheStoredCountersWithTheirCaps) {
    Menu m;
    engine::Store& s = m.Store();
    s.set_int(K::difficulty, 1);
    s.set_int(K::DifficultyKey(K::stepsTotal, 1), 7400);
    s.set_int(K::DifficultyKey(K::stepsTotal, 0), 99);  // another difficulty's count is not read
    s.set_int(K::DifficultyKey(K::repsTotal, 1), 40);
    s.set_int(K::ModeCounterKey(K::areasWonKeyTexts, GameMode::Race, 1), 25);
    s.set_int(K::ModeCounterKey(K::areasWonKeyTexts, GameMode::JumpDuel, 1), 12);
    s.set_int(K::ModeCounterKey(K::areasWonKeyTexts, GameMode::PlatformStages, 1), 3);
    s.set_int(K::ModeCounterKey(K::playCountKeyTexts, GameMode::Race, 1), 6);
    s.set_int(K::TrophyTotalKey(1, 1), 2);
    s.set_int(K::collectiblesFoundCount, 57);
    s.set_float(K::playTimeTotal, 90000.0f);  // 25 hours
    m.Load();
    m.Click("MainPanel: Statistics");

    const StatisticsBoard& b = m.Board<StatisticsBoard>();
    ASSERT_TRUE(b.is_active_and_enabled());
    auto ends = [](const engine::Ref<engine::Text>& line, const std::string& tail) {
        const std::string& text = line->text();
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    const struct {
        const char* what;
        const engine::Ref<engine::Text>& line;
        const char* shown;
    } lines[] = {
        {"steps", b.stepsLine, "Steps: </color>7400"},
        {"repetitions", b.repsLine, "</color>40"},
        {"races played", b.racePlaysLine, "</color>6"},
        {"gold trophies", b.tier1TrophiesLine, "</color>2"},
        {"race areas, capped at 20", b.raceAreasLine, "</color>20"},
        {"jump duel areas, capped at 10", b.jumpDuelAreasLine, "</color>10"},
        {"challenges, not capped", b.challengeAreasLine, "</color>3"},
        {"items", b.collectiblesLine, "</color>57"},
        {"distance: 7400 steps of 0.74 m", b.distanceLine, "</color>10.00 km"},
        {"fitness: 370 twenties / 0.04 + 40 / 4", b.fitnessScoreLine, "</color>9260"},
    };
    for (const auto& l : lines) EXPECT_TRUE(ends(l.line, l.shown)) << l.what << ": " << l.line->text();
    // 20 / 2 + 2 * 3 + 10
    EXPECT_EQ(b.progressLine->text(), "26%");
    EXPECT_EQ(b.totalPlayTimeLine->text().rfind("25:00:0", 0), 0u) << b.totalPlayTimeLine->text();
    EXPECT_EQ(b.currentRunTimeLine->text().rfind("0:00:0", 0), 0u) << b.currentRunTimeLine->text();
}

TEST(MenuBoards, TheStatisticsClocksClampWhatCannotBeATime) {
    StatisticsBoard b;
    const struct {
        double seconds;
        bool wholeHours;
        const char* shown;
    } cases[] = {
        {3600.0 * 30 + 61.0, true, "30:01:01"},  // every run: total hours
        {3600.0 * 30 + 61.0, false, "6:01:01"},  // this run: the hours of its day
        {600.0 + 5.0, true, "0:10:05"},
        {-5.0, true, "0:00:00"},
        {std::nan(""), true, "0:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(b.ClockText(c.seconds, c.wholeHours), c.shown) << c.seconds;
    EXPECT_EQ(StatisticsBoard::ColorToHex({2.0f, -1.0f, 0.5f, 1.0f}), "FF007F");
}

/// Stores a best run of `time` seconds (or `score` points) as the event's leaderboard.
void StoreBest(engine::Store& s, int mode, int area, int score, float time) {
    s.set_string(LeaderBoard::TableKey(mode, area, 0, 0),
                 LeaderBoard::ValueText(K::leaderboardHeadText, {{score, 0, time}, {0, 0, 0}}));
}

// The trophies are judged from the stored best run, ranked as the leaderboard ranks the mode:
// a race by the lowest time, a ring flight by the most time left, a duel by the highest score.
TEST(MenuBoards, TheTrophyBoardJudgesTheStoredBestByTheModesOrder) {
    const int race = GameMode::Race, flight = GameMode::RingFlight, duel = GameMode::JumpDuel;
    auto threshold = [](int tier, int mode) { return LevelDataTables::SheetThreshold(0, tier, mode, 0); };
    const struct {
        const char* what;
        int mode;
        int score;
        float time;
        bool won[3];  // gold, silver, bronze
    } cases[] = {
        {"race under the gold time", race, 0, threshold(1, race) - 1.0f, {true, true, true}},
        {"race just over the silver time", race, 0, threshold(2, race) + 0.5f, {false, false, true}},
        {"race never run", race, 0, 0.0f, {false, false, false}},
        {"flight with more than the gold time left", flight, 0, threshold(1, flight) + 1.0f, {true, true, true}},
        {"flight with less than the bronze time left", flight, 0, threshold(3, flight) - 1.0f, {false, false, false}},
        {"duel at the silver score", duel, static_cast<int>(threshold(2, duel)), 30.0f, {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        if (c.time != 0.0f || c.score != 0) StoreBest(m.Store(), c.mode, 0, c.score, c.time);
        m.Load();
        CurrentGameState(m.world).gameMode = c.mode;
        m.Click("MainPanel: Trophies");
        const TrophyBoard& b = m.Board<TrophyBoard>();
        ASSERT_TRUE(b.is_active_and_enabled());
        const engine::Ref<engine::Object> labels[3] = {b.tier1ThresholdLabel, b.tier2ThresholdLabel,
                                                       b.tier3ThresholdLabel};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(b.trophyObjects[static_cast<std::size_t>(k)]->active_self(), c.won[k]) << "tier " << k + 1;
            EXPECT_EQ(labels[k]->active_self(), !c.won[k]) << "tier " << k + 1;
        }
    }
}

// The board follows the choice: its arrows step the area, and the trophies are judged again there.
TEST(MenuBoards, TheTrophyBoardsArrowsJudgeTheNextArea) {
    Menu m;
    StoreBest(m.Store(), GameMode::Race, 1, 0, 1.0f);  // every trophy of the second area
    m.Load(GameMode::Race);
    m.Click("EventPanel: Trophies");
    const TrophyBoard& b = m.Board<TrophyBoard>();
    EXPECT_FALSE(b.trophyObjects[2]->active_self());
    EXPECT_FALSE(m.Pressable("TrophiesPanel: Previous"));
    m.Click("TrophiesPanel: Next");
    EXPECT_EQ(CurrentGameState(m.world).area, 1);
    EXPECT_EQ(b.areaLabel->text(), "Area 2");
    for (const auto& trophy : b.trophyObjects) EXPECT_TRUE(trophy->active_self());
    EXPECT_TRUE(m.Pressable("TrophiesPanel: Previous"));
}

// The event and ring-flight panels open the board for their own choice, each in its kind's panel
// with the record it keeps.
TEST(MenuBoards, TheTrophyBoardOpensFromTheEventAndTheFlightPanels) {
    const struct {
        const char* panel;
        int mode;
        const char* heading;
    } cases[] = {
        {"EventPanel", GameMode::JumpDuel, "The area's trophies"},
        {"RingFlightPanel", GameMode::RingFlight, "The flight's trophies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Menu m;
        m.Load(c.mode);
        ASSERT_TRUE(m.Find(c.panel).active_in_hierarchy());
        m.Click(std::string(c.panel) + ": Trophies");
        const TrophyBoard& b = m.Board<TrophyBoard>();
        ASSERT_TRUE(b.is_active_and_enabled());
        EXPECT_EQ(b.gameMode, c.mode);
        for (const engine::Ref<engine::Object>& variant : {b.areaEventPanel, b.challengePanel, b.flightPanel})
            EXPECT_EQ(variant->active_self(), variant->name().ends_with(c.heading)) << variant->name();
        const bool timed = c.mode == GameMode::RingFlight;
        EXPECT_EQ(b.timePanel->active_self(), timed);
        EXPECT_EQ(b.pointsPanel->active_self(), !timed);
    }
}

// The challenges open one by one with the items found; one more check after a change of count
// shows the new state.
TEST(MenuBoards, TheChallengesOpenWithTheItemsFound) {
    const char* challenges[] = {"Platform stages", "Jump and duck course", "Platform challenge", "Pyramid course",
                                "Pendulum challenge"};
    const struct {
        int found;
        int open;  // how many challenges are open
    } cases[] = {{0, 0}, {49, 0}, {50, 1}, {199, 3}, {299, 4}, {300, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        Menu m;
        m.Store().set_int(K::collectiblesFoundCount, c.found);
        m.Load();
        m.Click("MainPanel: Challenges");
        for (int i = 0; i < 5; ++i) {
            const std::string name = std::string("ChallengesPanel: ") + challenges[i];
            EXPECT_EQ(m.Pressable(name), i < c.open) << name;
            EXPECT_EQ(m.LockShown(*m.Find(name).find_child("Lock")), i >= c.open) << name;
        }
    }
}

// An event's start control opens once its area is won at the stored difficulty; the first area is
// always open, the menu starts no event past the third area (those follow on from the results
// board), a challenge starts only in its own area, and a locked start cannot be pressed.
TEST(MenuBoards, AnEventStartsOnlyInAnAreaThatIsOpen) {
    const struct {
        const char* what;
        int mode, area, difficulty;
        std::string flag;  // stored as 1 before the menu loads
        bool open;
        int found = 0;  // items found
    } cases[] = {
        {"first area, nothing stored", GameMode::Race, 0, 0, "", true},
        {"second area, nothing stored", GameMode::Race, 1, 0, "", false},
        {"second area, opened", GameMode::Race, 1, 0, K::EventKey(4, 1, 0, K::areaUnlockedSuffix), true},
        {"opened at another difficulty", GameMode::Race, 1, 1, K::EventKey(4, 1, 0, K::areaUnlockedSuffix), false},
        {"a reversed race reads its own flag", GameMode::RaceReversed, 2, 0,
         K::EventKey(GameMode::Race, 2, 0, K::areaUnlockedSuffix), false},
        {"both ring flights read the second's flag", GameMode::RingFlight, 1, 0,
         K::EventKey(GameMode::RingFlightB, 1, 0, K::areaUnlockedSuffix), true},
        {"a won area past the third", GameMode::Race, 3, 0, K::EventKey(4, 3, 0, K::areaUnlockedSuffix), false},
        {"a won flight past the third", GameMode::RingFlight, 5, 0,
         K::EventKey(GameMode::RingFlightB, 5, 0, K::areaUnlockedSuffix), false},
        {"a challenge in its own area past the third", GameMode::JumpDuckCourse, 3, 0, "", true, 300},
        {"a challenge out of its own area", GameMode::JumpDuckCourse, 4, 0, "", false, 300},
        {"a challenge not yet opened", GameMode::PyramidCourse, 4, 0, "", false, 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Menu m;
        m.Store().set_int(K::difficulty, c.difficulty);
        if (!c.flag.empty()) m.Store().set_int(c.flag, 1);
        m.Store().set_int(K::collectiblesFoundCount, c.found);
        m.Load(c.mode, c.area);
        const std::string panel = c.mode == GameMode::RingFlight ? "RingFlightPanel" : "EventPanel";
        ASSERT_TRUE(m.Find(panel).active_in_hierarchy());
        m.Run(LockBoard::checkWait + 0.1);
        engine::Object& play = m.Find(panel + ": Play");
        EXPECT_EQ(play.get_component<engine::Button>()->enabled(), c.open);
        EXPECT_EQ(play.get_component<WorldButton>()->enabled(), c.open);
        EXPECT_EQ(m.LockShown(*m.Find(panel).find_child("Lock")), !c.open);
        // A press on a locked start stays in the menu.
        engine::click(m.world, panel + ": Play");
        m.Run(0.5);
        EXPECT_EQ(m.world.scenes().active_name() == SceneNames::worldSceneName, c.open);
    }
}

}  // namespace
