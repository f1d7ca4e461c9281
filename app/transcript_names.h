#pragma once
// The player's names and numbers in the transcript: events by the names the hosts' dialogs give
// them, areas and stages counted from 1, difficulties by the options screen's words. The store's
// keys keep their own numbering; a line a player reads never shows it.

#include <string>

namespace app {

/// "Race", "Ring Flight", "Free Roam", ... for any game mode; "no event" for none chosen.
std::string EventName(int mode);
/// The event with its place: "Race - Area 1", "Platform Stages - Stage 2".
std::string EventPlace(int mode, int area, int stage);
/// "Easy", "Normal", "Hard", or the stored number when it is none of them.
std::string DifficultyName(int difficulty);
/// "Gold trophy", "Silver trophy", "Bronze trophy" for tiers 1, 2, 3.
std::string TrophyName(int tier);

}  // namespace app
