/*
 * Reads the statistics and trophy boards as a player sees them and tells each when it is shown.
 * ReadTrophyBoard() and ReadStatistics() turn a board into plain rows, and BoardsWatch, filled by
 * reset() and polled by after_frame(), decides when to say them. Statistics are told once per
 * opening, whereas a trophy board is told again when its content changes, after the new content
 * has held still for a while.
 */
#include "app/transcript_boards.h"

#include "app/transcript_labels.h"
#include "app/transcript_menu.h"
#include "app/transcript_names.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/results/statistics_board.h"
#include "game/results/trophy_board.h"

namespace app {

namespace {

/// The text of the first label shown under `o`, or "".
std::string FirstShownText(const engine::Object& o) {
    // A hidden object hides everything below it, so the whole branch can be skipped.
    if (!o.active_in_hierarchy()) return {};
    // The object's own text goes before its children's, which are searched depth first in their
    // order.
    if (std::string text = ShownText(o); !text.empty()) return text;
    for (const engine::Object* child : o.children())
        if (std::string text = FirstShownText(*child); !text.empty()) return text;
    return {};
}

std::string Shown(const engine::Ref<engine::Object>& o) { return o ? FirstShownText(*o) : std::string(); }

}  // namespace

std::string WithoutMarkup(const std::string& text) {
    // "<b>Lap</b> 2" becomes "Lap 2". A '>' outside a tag is kept, and a '<' that is never closed
    // drops the rest of the text.
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>' && inTag) inTag = false;
        else if (!inTag) plain += c;
    }
    return plain;
}

TrophyBoardView ReadTrophyBoard(const TrophyBoard& b) {
    TrophyBoardView view;
    view.event = b.object().child_count() > 0 ? ShownText(b.object().child(0)) : std::string();
    view.place = ShownText(b.areaLabel);
    view.difficulty = ShownText(b.difficultyLabel);
    // Panels that are hidden or blank add no row, so the headings are those of the variant on
    // display.
    for (const auto& variant : {b.areaEventPanel, b.challengePanel, b.flightPanel})
        if (std::string heading = Shown(variant); !heading.empty()) view.rows.push_back(heading);
    if (b.pointsPanel && b.pointsPanel->active_in_hierarchy())
        view.rows.push_back(Shown(b.pointsGroup) + ": " + Shown(b.pointsPanel));
    // Child 1 holds the caption and child 0 the value, hence the need for two children.
    if (b.timePanel && b.timePanel->active_in_hierarchy() && b.timePanel->child_count() > 1)
        view.rows.push_back(ShownText(b.timePanel->child(1)) + ": " + ShownText(b.timePanel->child(0)));
    const engine::Ref<engine::Object> thresholds[3] = {b.tier1ThresholdLabel, b.tier2ThresholdLabel, b.tier3ThresholdLabel};
    std::string trophies;
    for (int tier = 1; tier <= 3; ++tier) {
        const auto& trophy = b.trophyObjects[static_cast<std::size_t>(tier - 1)];
        std::string shown;
        // A trophy on display reads as won; otherwise the tier shows the threshold to reach. A
        // tier with neither is left out.
        if (trophy && trophy->active_in_hierarchy()) shown = TrophyName(tier) + " won";
        else if (std::string at = Shown(thresholds[tier - 1]); !at.empty()) shown = TrophyName(tier) + " " + at;
        if (!shown.empty()) trophies += (trophies.empty() ? "" : ", ") + shown;
    }
    if (!trophies.empty()) view.rows.push_back("trophies: " + trophies);
    return view;
}

std::vector<std::string> ReadStatistics(const engine::World& world, const StatisticsBoard& board) {
    const PanelView view = ReadPanel(world, board.object());
    std::vector<std::string> lines;
    if (!view.title.empty()) lines.push_back(WithoutMarkup(view.title));
    for (const std::string& row : view.rows) lines.push_back(WithoutMarkup(row));
    return lines;
}

void BoardsWatch::reset(engine::World& world) {
    statistics_.clear();
    trophies_.clear();
    // Boards that are still hidden must be included, as after_frame() waits for them to open and
    // looks for no new ones.
    for (StatisticsBoard* b : world.find_objects_of_type<StatisticsBoard>(engine::Find::IncludeInactive))
        statistics_.push_back({b});
    for (TrophyBoard* b : world.find_objects_of_type<TrophyBoard>(engine::Find::IncludeInactive))
        trophies_.push_back({b});
}

void BoardsWatch::after_frame(engine::World& world, const Say& say) {
    for (Statistics& s : statistics_) {
        const bool shown = s.board && s.board->is_active_and_enabled();
        // Told on opening only; closing clears `shown`, so the next opening tells the figures
        // anew.
        if (shown && !s.shown) {
            say(Line("statistics", "statistics ({difficulty})").with("difficulty", DifficultyName(s.board->difficulty)),
                Detail::Normal);
            // The clocks run on while the board is up; a player reads them as they stood.
            for (const std::string& line : ReadStatistics(world, *s.board))
                say(Line("statistics_line", "  {line}").with("line", line), Detail::Normal);
        }
        s.shown = shown;
    }
    for (Trophies& t : trophies_) {
        const bool shown = t.board && t.board->is_active_and_enabled();
        if (!shown) {
            t.shown = false;
            // An empty pending view makes a reopened board with any content start its wait afresh.
            t.pending = {};
            continue;
        }
        TrophyBoardView view = ReadTrophyBoard(*t.board);
        const double now = world.time().real_time;
        // Nothing new to tell. Keeping pending equal to the told view means that a later change
        // differs from it and starts its own wait.
        if (t.shown && view == t.view) {
            t.pending = view;
            continue;
        }
        // Each change restarts the wait, so a board still being filled is not told half done: with
        // changes at 10.0 and 10.1, the time counts from 10.1.
        if (view != t.pending) {
            t.pending = view;
            t.pendingSince = now;
        }
        if (now - t.pendingSince < settle) continue;
        t.shown = true;
        t.view = view;
        // The heading joins event, place and difficulty with commas and skips a blank place or
        // difficulty; the fields carry all three separately.
        std::string heading = view.event;
        for (const std::string* part : {&view.place, &view.difficulty})
            if (!part->empty()) heading += ", " + *part;
        say(Line("trophy_board", "trophy board: {heading}")
                .with("heading", heading)
                .with("event", view.event)
                .with("place", view.place)
                .with("difficulty", view.difficulty),
            Detail::Normal);
        for (const std::string& row : view.rows) say(Line("trophy_board_row", "  {row}").with("row", row), Detail::Normal);
    }
}

}  // namespace app
