#pragma once
// Small components that only the world scene's build needs: the headless view that turns the
// view rig with the head, and the countdown's pop-ups.

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"

namespace scenes::world {

/// Turns its object with the head: each frame the head's turn since the last frame is applied to
/// the object's rotation, so a turn that the game gives the rig (a start marker's heading) stays
/// and the head turns on from there. The head-tracking view controllers take this over on a
/// device; headless, the input script's `head` command moves the head.
class HeadView : public engine::Component {
public:
    void on_enable() override;
    void frame_step() override;

private:
    engine::Quat lastHead_{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A pop-up that hides its object again a moment after it is shown (the countdown digits).
class ShowFor : public engine::Component {
public:
    float seconds = 1.0f;
    void on_enable() override;

private:
    engine::Routine HideLater();
};

}  // namespace scenes::world
