#pragma once
// The event run on one avatar. Only what the player-body components read of it so far.

#include "engine/core/component.h"

class EventController : public engine::Component {
public:
    /// From the end of the 3-2-1 countdown to the end of the event.
    bool eventRunning = false;
};
