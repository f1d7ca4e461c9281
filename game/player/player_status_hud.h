#pragma once
// The status display that follows the head.

#include "game/state/game_mode_copy.h"

class PlayerStatusHud : public GameModeCopy {
public:
    /// Places the display for the bird's flight.
    virtual void Setcpos() {}
    /// Puts the display back in its walking place.
    virtual void Resetcpos() {}
};
