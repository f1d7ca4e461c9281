/*
 * Turns the visible menu into text by walking the object tree, and compares it with what was read
 * the frame before to find what to say. PanelReader collects the shown texts under a panel, groups
 * them into rows by height and folds an option's labels into its value; ReadLeaderBoard reads a
 * board's columns and trophies separately. MenuWatch keeps the last view of each open panel, of
 * the boards and of the selection, and speaks on a difference. Its reset must run on a built scene
 * before after_frame, which relies on the lists gathered there.
 */
#include "app/transcript_menu.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/transcript_labels.h"
#include "app/transcript_names.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/menus/main_menu.h"
#include "game/menus/settings_menu.h"
#include "game/results/leader_board.h"
#include "game/results/statistics_board.h"
#include "game/results/trophy_board.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

namespace app {

namespace {

/// Labels on one height belong to one row.
constexpr float kRowTolerance = 2.0f;

bool SameColor(const engine::Color& c, engine::Color32 d) {
    auto near = [](float f, unsigned char b) { return std::abs(f - b / 255.0f) < 0.5f / 255.0f; };
    return near(c.r, d.r) && near(c.g, d.g) && near(c.b, d.b) && near(c.a, d.a);
}

// Tests a range, so a mode numbered between these two counts as a duel and is read from the score
// columns.
bool IsDuel(int mode) { return mode >= GameMode::JumpDuel && mode <= GameMode::SitupDuel; }

/// Every object of a leaderboard's display: its columns with their rows, its trophies and labels.
std::vector<const engine::Object*> DisplayParts(const LeaderBoard& b) {
    std::vector<const engine::Object*> parts;
    for (const auto& column : {b.scoreColumn, b.secondScoreColumn, b.timeColumn})
        if (column) parts.push_back(column.get());
    for (const auto& trophy : b.trophyObjects)
        if (trophy) parts.push_back(trophy.get());
    // The labels are text components, so the object that carries each one is taken; Visit compares
    // objects.
    for (const auto& label : {b.tier1ThresholdLabel, b.tier2ThresholdLabel, b.tier3ThresholdLabel})
        if (label) parts.push_back(&label->object());
    return parts;
}

// One option of an options screen, as its row reads.
struct OptionRow {
    const SettingsMenu* menu = nullptr;
    const SettingsMenu::ScreenRow* row = nullptr;

    // A row with no choices to mark is a stepper, and its first label is the value. Otherwise the
    // labels in the menu's selected colour are the value. With "Low" and "High" shown and "High"
    // in that colour the result is "High"; with neither in it, "Low / High".
    std::string Value() const {
        auto& labels = row->optionLabels(const_cast<SettingsMenu&>(*menu));
        if (row->choose.empty()) return labels.empty() ? std::string() : ShownText(labels.front());
        std::string chosen, all;
        for (const auto& label : labels) {
            const std::string text = ShownText(label);
            if (text.empty()) continue;
            all += (all.empty() ? "" : " / ") + text;
            if (SameColor(label->color(), menu->selectedColor)) chosen += (chosen.empty() ? "" : " / ") + text;
        }
        return chosen.empty() ? all : chosen;
    }
};

struct Item {
    std::string text;
    float x = 0.0f, y = 0.0f;
    bool caption = false;  // a button's caption
    const OptionRow* option = nullptr;
};

class PanelReader {
public:
    // The order matters: Visit consults skipped_ and optionOf_, so both must be filled before the
    // walk starts.
    PanelReader(const std::vector<LeaderBoard*>& boards, const engine::Object& panel) : root_(&panel) {
        for (const LeaderBoard* b : boards)
            for (const engine::Object* part : DisplayParts(*b)) skipped_.insert(part);
        // Inactive menus are included; Visit later leaves out the labels that are not shown.
        for (const SettingsMenu* menu : panel.get_components_in_children<SettingsMenu>(true))
            for (const auto& row : SettingsMenu::ScreenRows()) {
                options_.push_back({menu, &row});
            }
        // Addresses into options_ are taken only now that it is complete, since a further
        // push_back could move its elements and leave optionOf_ and the items pointing at freed
        // memory.
        for (const OptionRow& option : options_)
            for (const auto& label : option.row->optionLabels(const_cast<SettingsMenu&>(*option.menu)))
                if (label) optionOf_[&label->object()] = &option;
        Visit(panel);
    }

    PanelView View() {
        // Highest first, because the grouping below compares an item with the last row only. The
        // sort is stable, so items at equal height keep their tree order.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.y > b.y; });
        std::vector<std::vector<Item>> rows;
        for (const Item& item : items_) {
            // The distance is measured from the row's first item, so a slowly falling line of
            // labels cannot stretch a row. Heights 100, 99 and 97.5 give two rows: 99 is 1 below
            // 100 and joins it, 97.5 is 2.5 below and starts a new one.
            if (rows.empty() || std::abs(rows.back().front().y - item.y) > kRowTolerance) rows.emplace_back();
            rows.back().push_back(item);
        }
        PanelView view;
        for (auto& row : rows) {
            std::stable_sort(row.begin(), row.end(), [](const Item& a, const Item& b) { return a.x < b.x; });
            // Only a lone text above all other rows can be the title. Once a row has been stored
            // the test fails for the rest, and a lone button at the top stays a row.
            if (view.title.empty() && view.rows.empty() && row.size() == 1 && !row.front().caption) {
                view.title = row.front().text;
                continue;
            }
            view.rows.push_back(RowText(row));
        }
        return view;
    }

private:
    // Walks depth first. Returning early drops an object's children too, so a leaderboard column
    // takes its rows with it. The panel itself is exempt from the board test, so a panel that
    // carries such a board still has its other texts read.
    void Visit(const engine::Object& o) {
        if (skipped_.count(&o)) return;
        // The statistics and trophy boards on a panel are read by their own view.
        if (&o != root_ && (o.get_component<StatisticsBoard>() || o.get_component<TrophyBoard>())) return;
        if (std::string text = ShownText(o); !text.empty()) {
            const engine::Vec3 at = OnCanvas(o);
            Item item{std::move(text), at.x, at.y};
            // A text is a caption when its direct parent holds the button; a label nested deeper
            // is read as plain text.
            if (const engine::Object* parent = o.parent())
                if (auto button = parent->get_component<engine::Button>()) {
                    item.caption = true;
                    if (!button->is_interactable()) item.text += " (locked)";
                }
            if (auto it = optionOf_.find(&o); it != optionOf_.end()) item.option = it->second;
            items_.push_back(std::move(item));
        }
        // Testing each child's own flag on the way down is enough, as a hidden child ends the walk
        // for all below it. The panel's own state is not tested here; watch_panels does that
        // before reading.
        for (const engine::Object* child : o.children())
            if (child->active_self()) Visit(*child);
    }

    /// Where an element stands in its canvas's own units: a canvas that stands in the world is
    /// scaled down to metres.
    static engine::Vec3 OnCanvas(const engine::Object& o) {
        // The row tolerance is in canvas units. Raw positions on a canvas scaled down to metres
        // would differ by far less, and separate rows would merge.
        const engine::Vec3 world = o.transform().position();
        auto canvas = engine::Canvas::of(o);
        return canvas ? canvas->transform().inverse_transform_point(world) : world;
    }

    // Texts that belong to no option become the title and the row's first option supplies the
    // value: "Sound", "On", "Off" with "On" marked reads "Sound: On". Without an option the texts
    // are joined as they stand.
    static std::string RowText(const std::vector<Item>& row) {
        const OptionRow* option = nullptr;
        std::string title, joined;
        for (const Item& item : row) {
            joined += (joined.empty() ? "" : " | ") + item.text;
            if (item.option) option = option ? option : item.option;
            else title += (title.empty() ? "" : " ") + item.text;
        }
        if (!option) return joined;
        // A row whose labels all belong to options has no title text on screen, so the option's
        // own title is used.
        if (title.empty()) title = std::string(option->row->title);
        return title + ": " + option->Value();
    }

    const engine::Object* root_;
    std::set<const engine::Object*> skipped_;
    std::vector<OptionRow> options_;
    std::map<const engine::Object*, const OptionRow*> optionOf_;
    std::vector<Item> items_;
};

// A missing column or an index past its end gives an empty text, which lets columns of different
// lengths be read in one loop.
std::string ColumnRow(const engine::Ref<engine::Object>& column, int i) {
    if (!column || i >= column->child_count()) return {};
    return ShownText(column->child(i));
}

bool IsStaged(int mode) {
    return std::find(MainMenu::stagedModes.begin(), MainMenu::stagedModes.end(), mode) != MainMenu::stagedModes.end();
}

/// "Race - Area 1, Easy"; the staged challenges add their stage; before any event, the difficulty.
std::string SelectionText(int mode, int area, int stage, int difficulty) {
    // With no event chosen, area and stage mean nothing yet, so the difficulty stands alone.
    if (mode == GameMode::Unset) return DifficultyName(difficulty);
    std::string text = EventPlace(mode, area, stage);
    // The platform stages name their stage in place of the area.
    if (IsStaged(mode) && mode != GameMode::PlatformStages) text += ", Stage " + std::to_string(stage + 1);
    return text + ", " + DifficultyName(difficulty);
}

}  // namespace

// Searches the whole world on each call. MenuWatch passes the boards it found in reset instead, to
// spare that search every frame.
PanelView ReadPanel(const engine::World& world, const engine::Object& panel) {
    return ReadPanel(world.find_objects_of_type<LeaderBoard>(engine::Find::IncludeInactive), panel);
}

PanelView ReadPanel(const std::vector<LeaderBoard*>& boards, const engine::Object& panel) {
    return PanelReader(boards, panel).View();
}

BoardView ReadLeaderBoard(const LeaderBoard& b) {
    BoardView view;
    const bool duel = IsDuel(b.gameMode);
    // The longer column sets the count, and ColumnRow yields empty texts for the shorter one.
    const int rows = std::max({b.scoreColumn ? b.scoreColumn->child_count() : 0,
                               b.timeColumn ? b.timeColumn->child_count() : 0});
    for (int i = 0; i < rows; ++i) {
        std::string text;
        if (duel) {
            const std::string score = ColumnRow(b.scoreColumn, i), second = ColumnRow(b.secondScoreColumn, i);
            if (score.empty() && second.empty()) continue;
            // A duel row waits empty only when both scores are placeholders; one real score is
            // enough to show it.
            if (score == b.scorePlaceholder && second == b.scorePlaceholder) {
                ++view.emptyRows;
                continue;
            }
            text = score + " - " + second;
        } else {
            text = ColumnRow(b.timeColumn, i);
            if (text.empty()) continue;
            if (text == b.timePlaceholder) {
                ++view.emptyRows;
                continue;
            }
        }
        // Waiting rows count towards the number, so a filled row keeps its place on the board:
        // after one filled and one waiting row the next is 1 + 1 + 1 = 3. Rows with no text at all
        // are not counted.
        view.rows.push_back(std::to_string(view.rows.size() + view.emptyRows + 1) + ". " + text);
    }
    const engine::Ref<engine::Text> thresholds[3] = {b.tier1ThresholdLabel, b.tier2ThresholdLabel, b.tier3ThresholdLabel};
    for (int tier = 1; tier <= 3; ++tier) {
        const auto& trophy = b.trophyObjects[static_cast<std::size_t>(tier - 1)];
        std::string shown;
        // A trophy on show takes precedence over its threshold label. A tier with neither is left
        // out of the list.
        if (trophy && trophy->active_in_hierarchy()) shown = TrophyName(tier) + " won";
        else if (const std::string at = ShownText(thresholds[tier - 1]); !at.empty()) shown = TrophyName(tier) + " " + at;
        if (!shown.empty()) view.trophies += (view.trophies.empty() ? "" : ", ") + shown;
    }
    // A hidden board gives a default view. watch_boards relies on this: it equals the view a board
    // starts with, and its empty event means there is nothing to tell.
    if (view.rows.empty() && view.emptyRows == 0 && view.trophies.empty()) return {};
    view.event = EventPlace(b.gameMode, b.area, b.stage) + " (" + DifficultyName(b.difficulty) + ")";
    return view;
}

void MenuWatch::reset(engine::World& world) {
    panels_.clear();
    open_.clear();
    boards_.clear();
    for (engine::Object* o : world.all_objects())
        if (o->tag() == SceneNames::panelTag) panels_.emplace_back(o);
    // Each board starts with an empty view, so one already on show is told on the first frame.
    for (LeaderBoard* b : world.find_objects_of_type<LeaderBoard>(engine::Find::IncludeInactive))
        if (b->HasDisplay()) boards_.push_back({b, {}});
    menuScene_ = static_cast<bool>(world.find_object_of_type<MainMenu>(engine::Find::IncludeInactive));
    // Makes the next selection a starting point that is stored without being told.
    selectionKnown_ = false;
    selection_.clear();
}

void MenuWatch::after_frame(engine::World& world, const Say& say) {
    if (menuScene_) watch_selection(world, say);
    if (!panels_.empty()) watch_panels(say);
    if (!boards_.empty()) watch_boards(say);
}

// A panel tells all it shows when it opens, and what changed while it stays open.
void MenuWatch::watch_panels(const Say& say) {
    // Closed panels are forgotten first, so a panel that opens again counts as new and is told in
    // full.
    std::erase_if(open_, [](const Open& o) { return !o.panel || !o.panel->active_in_hierarchy(); });
    std::vector<LeaderBoard*> boards;
    for (const Board& b : boards_)
        if (b.board) boards.push_back(b.board.get());
    for (const auto& shown : panels_) {
        engine::Object* panel = shown.get();
        if (!panel || !panel->active_in_hierarchy()) continue;
        PanelView view = ReadPanel(boards, *panel);
        auto seen = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.panel.get() == panel; });
        if (seen == open_.end()) {
            say(Line("panel", "panel: {title}").with("title", view.title.empty() ? panel->name() : view.title),
                Detail::Normal);
            for (const std::string& row : view.rows)
                say(Line("panel_row", "  {row}").with("row", row).with("panel", view.title), Detail::Normal);
            open_.push_back({panel, std::move(view)});
            continue;
        }
        if (view == seen->view) continue;
        // Counts equal rows, so a second "Locked" beside an existing one is still told as a
        // change. Rows that only moved match their old text and stay silent, as do rows that
        // vanished.
        std::multiset<std::string> before(seen->view.rows.begin(), seen->view.rows.end());
        for (const std::string& row : view.rows) {
            if (auto it = before.find(row); it != before.end()) {
                before.erase(it);
                continue;
            }
            say(Line("panel_change", "{panel}: {row}").with("panel", view.title).with("row", row), Detail::Normal);
        }
        // Stored even when no row was told, for instance when only the title changed, so that the
        // next frame compares with the present state.
        seen->view = std::move(view);
    }
}

// The menu's choice of event, area, stage and difficulty, each time it changes.
void MenuWatch::watch_selection(engine::World& world, const Say& say) {
    auto state = world.find_object_of_type<GameState>();
    if (!state) return;
    const int difficulty = StoreKeys::Difficulty(world.store());
    const std::string now = SelectionText(state->gameMode, state->area, state->stage, difficulty);
    if (selectionKnown_ && now != selection_) {
        Line line("selection", "selected: {selection}");
        line.with("selection", now).with("event", EventName(state->gameMode)).with("area", state->area + 1);
        if (IsStaged(state->gameMode)) line.with("stage", state->stage + 1);
        say(line.with("difficulty", DifficultyName(difficulty)), Detail::Normal);
    }
    selection_ = now;
    selectionKnown_ = true;
}

// A leaderboard display tells its rows and trophy row when it shows, and again when it reloads.
void MenuWatch::watch_boards(const Say& say) {
    for (auto seen = boards_.begin(); seen != boards_.end(); ++seen) {
        if (!seen->board) continue;
        BoardView view = ReadLeaderBoard(*seen->board);
        if (view == seen->view) continue;
        // Stored before the check for a hidden board, so that a board which hides and shows again
        // differs from the empty view and is told anew.
        seen->view = view;
        if (view.event.empty()) continue;
        say(Line("leaderboard", "leaderboard: {event}").with("event", view.event), Detail::Normal);
        for (const std::string& row : view.rows) say(Line("leaderboard_row", "  {row}").with("row", row), Detail::Normal);
        if (view.emptyRows > 0)
            say(Line("leaderboard_empty", view.emptyRows == 1 ? "  ({rows} empty row)" : "  ({rows} empty rows)")
                    .with("rows", view.emptyRows),
                Detail::Normal);
        if (!view.trophies.empty())
            say(Line("trophy_row", "  trophy row: {trophies}").with("trophies", view.trophies), Detail::Normal);
    }
}

}  // namespace app
