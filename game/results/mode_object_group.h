#pragma once
// A group of course objects shown only in some game modes.

#include "engine/core/component.h"

class ModeObjectGroup : public engine::Component {
public:
    /// Shows or hides the group for the current game mode.
    virtual void Setupens() {}
};
