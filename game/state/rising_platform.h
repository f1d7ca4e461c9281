#pragma once
// A platform of the rising-platform course.

#include "engine/core/component.h"

class RisingPlatform : public engine::Component {
public:
    /// Puts the platform back to its start.
    virtual void ResetPyr() {}
};
