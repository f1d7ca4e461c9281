#pragma once
// The lift of area 2. A stand-in with the reset the level locks call until the lift work brings
// the real component under this name and header.

#include "engine/core/component.h"

class Lifter : public engine::Component {
public:
    /// Puts the lift at its resting height for the current area.
    virtual void ResetLifter() {}
};
