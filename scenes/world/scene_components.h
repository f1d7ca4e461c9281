#pragma once
// Small components that only the world scene's build needs: the countdown's pop-ups.

#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace scenes::world {

/// A pop-up that hides its object again a moment after it is shown (the countdown digits).
class ShowFor : public engine::Component {
public:
    float seconds = 1.0f;
    void on_enable() override;

private:
    engine::Routine HideLater();
};

}  // namespace scenes::world
