#pragma once
// A trigger volume that keeps whether something is inside it: set when any collider enters,
// cleared when any collider leaves. Nothing in the game reads it.

#include "engine/core/component.h"

class OccupancyTrigger : public engine::Component {
public:
    bool occupied = false;

    void on_trigger_enter(engine::Collider& other) override { occupied = true; }
    void on_trigger_exit(engine::Collider& other) override { occupied = false; }
};
