#pragma once
// Small components that only the world scene's build needs: the bird's wing pose and the
// headless view that turns the view rig with the head.

#include <array>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/player/avatar_links.h"

namespace scenes::world {

/// The bird's wings: two pose weights (0 perched, 1 in flight) that the flight sets.
class WingPose : public AvatarWings {
public:
    void set_blend_shape_weight(int index, float weight) override;
    float weight(int index) const;

private:
    std::array<float, 2> weights_{};
};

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
