#include "scenes/menu_leaderboard.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/level_data_tables.h"
#include "game/results/leader_board.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {

// The columns stand apart by more than their texts are wide, and the rows by more than a line,
// so that lettering kept legible in a small window still reads row by row.
constexpr float kColumnsTop = 120.0f;
constexpr float kRowStep = 22.0f;
constexpr float kTrophyRowY = -124.0f;
constexpr float kColumnX[3] = {150.0f, 260.0f, 370.0f};
constexpr engine::Vec2 kCell{100.0f, 18.0f};
// Narrow enough that each tier's caption breaks after its name.
constexpr engine::Vec2 kCaption{80.0f, 18.0f};
constexpr const char* kTierNames[3] = {"Gold", "Silver", "Bronze"};

/// A column of `rows` text rows under `panel`, its row i the child i.
engine::Object& Column(engine::World& world, engine::Object& panel, const std::string& name, float x, int rows) {
    engine::Object& column = world.create(panel.name() + ": " + name, &panel);
    for (int i = 0; i < rows; ++i)
        Label(world, column.name() + " " + std::to_string(i + 1), column, "",
              {x, kColumnsTop - kRowStep * static_cast<float>(i)}, kCell);
    return column;
}

}  // namespace

void BuildLeaderBoardDisplay(engine::World& world, engine::Object& controller, engine::Object& eventPanel,
                             const std::vector<engine::Object*>& choosers) {
    auto& board = *controller.get_component<LeaderBoard>();
    board.levelDataTables = controller.add<LevelDataTables>();
    const std::string prefix = eventPanel.name() + ": ";
    Label(world, prefix + "Best runs", eventPanel, "Best runs", {kColumnX[1], kColumnsTop + 26.0f});
    // Duels show both scores, every other event its times: the columns of one layout only are
    // written, the other's stay empty.
    board.scoreColumn = Column(world, eventPanel, "Score", kColumnX[0], board.rowsShown);
    board.secondScoreColumn = Column(world, eventPanel, "Rival score", kColumnX[1], board.rowsShown);
    board.timeColumn = Column(world, eventPanel, "Time", kColumnX[2], board.rowsShown);
    engine::Ref<engine::Text>* thresholds[3] = {&board.tier1ThresholdLabel, &board.tier2ThresholdLabel,
                                                &board.tier3ThresholdLabel};
    for (int k = 0; k < 3; ++k) {
        const engine::Vec2 at{kColumnX[k], kTrophyRowY};
        engine::Object& trophy = world.create(prefix + kTierNames[k] + " trophy", &eventPanel);
        trophy.add<engine::Image>().set_raycast_target(false);
        Label(world, trophy.name() + " caption", trophy, std::string(kTierNames[k]) + " trophy", at, kCaption);
        trophy.set_active(false);
        board.trophyObjects[static_cast<std::size_t>(k)] = trophy;
        *thresholds[k] = Label(world, prefix + kTierNames[k] + " threshold", eventPanel, "", at, kCell);
    }
    // A new choice of event, area, stage or difficulty shows its own table.
    for (engine::Object* panel : choosers)
        for (engine::Button* b : panel->get_components_in_children<engine::Button>(true))
            b->on_click.add(board, "LoadLeaderBoard");
}

}  // namespace scenes
