#pragma once
// The menus for the transcript: each panel as a player reads it when it opens (its title, then
// its rows top to bottom, an options screen's options with their values), what changes on it
// while it stays open, the event, area, stage and difficulty the player selects, and every
// leaderboard display with its trophy row when it shows or changes.

#include <string>
#include <vector>

#include "app/transcript_line.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}
class LeaderBoard;

namespace app {

/// What a player reads on a panel: its title, then its rows from the top, the texts of each row
/// from the left joined by " | ". An options row reads "Title: value", its value the chosen
/// label (every label when none is marked) or the stepped value. A control that cannot be
/// pressed is marked "(locked)". Labels of a leaderboard display are left to its own view.
struct PanelView {
    std::string title;
    std::vector<std::string> rows;
    bool operator==(const PanelView&) const = default;
};
PanelView ReadPanel(const engine::World& world, const engine::Object& panel);
/// The same, leaving out the labels of these leaderboards' displays.
PanelView ReadPanel(const std::vector<LeaderBoard*>& boards, const engine::Object& panel);

/// What a leaderboard display shows: its event, the filled rows ("1. 00:25.88", duels
/// "1. 12 - 9"), how many rows wait empty, and the trophy row ("Gold trophy won",
/// "Silver trophy 01:15" for a tier still to reach). Empty when no part of it is shown.
struct BoardView {
    std::string event;
    std::vector<std::string> rows;
    int emptyRows = 0;
    std::string trophies;
    bool operator==(const BoardView&) const = default;
};
BoardView ReadLeaderBoard(const LeaderBoard& board);

class MenuWatch {
public:
    /// A new scene, built: its panels, boards and selection are looked up once, here.
    void reset(engine::World& world);
    void after_frame(engine::World& world, const Say& say);

private:
    struct Open {
        engine::Ref<engine::Object> panel;
        PanelView view;
    };
    struct Board {
        engine::Ref<LeaderBoard> board;
        BoardView view;
    };
    void watch_panels(const Say& say);
    void watch_selection(engine::World& world, const Say& say);
    void watch_boards(const Say& say);

    std::vector<engine::Ref<engine::Object>> panels_;
    std::vector<Open> open_;
    std::vector<Board> boards_;
    bool menuScene_ = false;
    bool selectionKnown_ = false;
    std::string selection_;
};

}  // namespace app
