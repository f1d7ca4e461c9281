#pragma once
// Small components that only the world's ambient life needs: the flock that keeps to the sky
// over the player's area, and the alpha of a pop-in that the entrance state brings up.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace scenes::world {

/// Keeps its object over the current area: when the game's area changes, the object (with all
/// it carries) moves to that area's place. One flock of birds so serves every area.
class OverCurrentArea : public engine::Component {
public:
    /// One place per area.
    std::vector<engine::Vec3> areaPlaces;
    void frame_step() override;

private:
    int placedArea_ = -1;
};

/// What an entrance state animates on a panel: while the animator plays `stateName` the canvas
/// group's alpha follows the state's progress from 0 to 1; in any other state it is 1.
class AlphaWithState : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string stateName;
    void late_step() override;
};

}  // namespace scenes::world
