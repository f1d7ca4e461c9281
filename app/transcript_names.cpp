/*
 * Translates stored numbers into the words a player reads, using the game's own dialog, option and
 * result texts. The functions keep no state; EventPlace builds on EventName. Areas and stages come
 * in counted from 0 and go out counted from 1.
 */
#include "app/transcript_names.h"

#include "game/menus/option_defaults.h"
#include "game/results/dialog_texts.h"
#include "game/results/result_texts.h"
#include "game/state/game_mode.h"

namespace app {

std::string EventName(int mode) {
    const auto& titles = DialogTexts::eventTitles;
    switch (mode) {
        case GameMode::Unset: return "no event";
        case GameMode::FreeRoam: return "Free Roam";
        // Both ring flights carry the flight's one title.
        case GameMode::RingFlight: return std::string(titles[GameMode::RingFlightB - 3]);
        default: break;
    }
    // Titles are stored from mode 3 on, so mode 3 reads entry 0 and mode 5 entry 2. A mode outside
    // the table falls through to its number.
    if (mode >= 3 && mode - 3 < static_cast<int>(titles.size())) return std::string(titles[static_cast<std::size_t>(mode - 3)]);
    return "event " + std::to_string(mode);
}

// Platform stages ignore the area and other events ignore the stage: stage 1 reads "Stage 2".
std::string EventPlace(int mode, int area, int stage) {
    const std::string name = EventName(mode);
    if (mode == GameMode::PlatformStages) return name + " - Stage " + std::to_string(stage + 1);
    return name + std::string(DialogTexts::titleSeparator) + std::to_string(area + 1);
}

std::string DifficultyName(int difficulty) {
    const auto& names = OptionDefaults::difficultyLabels;
    if (difficulty >= 0 && difficulty < static_cast<int>(names.size()))
        return std::string(names[static_cast<std::size_t>(difficulty)]);
    return "difficulty " + std::to_string(difficulty);
}

std::string TrophyName(int tier) {
    switch (tier) {
        case 1: return std::string(ResultTexts::tier1Label);
        case 2: return std::string(ResultTexts::tier2Label);
        case 3: return std::string(ResultTexts::tier3Label);
        default: return "trophy tier " + std::to_string(tier);
    }
}

}  // namespace app
