#pragma once
// The table of recorded runs of the current event. The main menu asks it to show the table of
// the mode the player came back with; this stand-in does nothing until the results work brings
// the real one.

#include "engine/core/component.h"

class LeaderBoard : public engine::Component {
public:
    /// Shows the table of the current mode, area or stage and the stored difficulty.
    void LoadLeaderBoard() {}
};
