#pragma once
// A component that keeps its own copy of the game mode, pushed to it by the game state: the
// avatars' and racers' ground probes and the status display.

#include "engine/core/component.h"

class GameModeCopy : public engine::Component {
public:
    int gameMode = 0;
};
