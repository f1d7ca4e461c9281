#pragma once
// The menu's boards for the transcript: the statistics as they read when shown (the colour of
// their labels left out), and the trophy board of the chosen event when it shows and each time
// what it shows changes: the event, its place and difficulty, the best record and each trophy
// won or the threshold still to reach.

#include <string>
#include <vector>

#include "app/transcript_line.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}
class StatisticsBoard;
class TrophyBoard;

namespace app {

/// A label's text without its rich-text tags ("<color=#FFCC33>Steps: </color>12" reads
/// "Steps: 12").
std::string WithoutMarkup(const std::string& text);

/// What a trophy board shows: its heading line, then its rows.
struct TrophyBoardView {
    std::string event, place, difficulty;
    std::vector<std::string> rows;
    bool operator==(const TrophyBoardView&) const = default;
};
TrophyBoardView ReadTrophyBoard(const TrophyBoard& board);
/// The statistics lines from the top, as a player reads them.
std::vector<std::string> ReadStatistics(const engine::World& world, const StatisticsBoard& board);

class BoardsWatch {
public:
    /// A new scene, built: its boards are looked up once, here.
    void reset(engine::World& world);
    void after_frame(engine::World& world, const Say& say);

private:
    struct Statistics {
        engine::Ref<StatisticsBoard> board;
        bool shown = false;
    };
    struct Trophies {
        engine::Ref<TrophyBoard> board;
        bool shown = false;
        TrophyBoardView view;
        /// A change not yet told, and when it was first read.
        TrophyBoardView pending;
        double pendingSince = 0.0;
    };
    /// A change of the trophy board is told once it has held this long: its arrows judge the
    /// trophies at once and redraw the place a moment later, and a player reads the board as it
    /// settles.
    static constexpr double settle = 0.05;
    std::vector<Statistics> statistics_;
    std::vector<Trophies> trophies_;
};

}  // namespace app
