#pragma once
// Turns a coin about its own axis while it is switched on (its proximity activator switches it
// on while the player is near). The turn runs as a delayed step of each frame while the spinner
// is on, so the many coins far from the player cost nothing.

#include "engine/core/component.h"
#include "engine/time/routine.h"

class CoinSpinner : public engine::Component {
public:
    /// Degrees per second.
    float spinSpeed = 90.0f;

    void on_enable() override;
    void on_disable() override;
    /// One frame's turn about the coin's own z axis.
    void Rotsz();

    const engine::HandlerTable* handlers() const override;

private:
    engine::Routine Spin();

    engine::RoutineId spin_;
};
