#pragma once
// The stored runs of one event, area and difficulty, and their display.

#include "engine/core/component.h"

class LeaderBoard : public engine::Component {
public:
    /// Loads the current event's table and shows it.
    virtual void LoadLeaderBoardbb() {}
    /// Clears the table held in memory.
    virtual void Endhighscore() {}
    /// Shows the table of the current mode, area or stage and the stored difficulty.
    void LoadLeaderBoard() {}
};
