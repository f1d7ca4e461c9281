#pragma once
// The stages of the staged challenges as the world lays them out. The menu offers these and no
// more, and the results board's next event steps through them.

#include <array>

namespace scenes {

/// Stages of each staged mode, in the order of MainMenu::stagedModes (12, 14, 15, 16): the
/// platform stages have a stage object each; the other challenges have one course.
inline constexpr std::array<int, 4> kStageCounts = {5, 1, 1, 1};

}  // namespace scenes
