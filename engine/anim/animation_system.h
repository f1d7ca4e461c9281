#pragma once
// Advances every active and enabled animator once per frame, in the frame's animation phase
// (after the delayed steps, before the late steps), in the order the animators were made.

#include <vector>

#include "engine/core/world.h"

namespace engine {

class Animator;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world);

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t count() const;

    void animate(float dt) override;
    void component_destroyed(Component& c) override;

private:
    World& world_;
    std::vector<Animator*> animators_;  // nullptr where one was removed during a pass
    int passing_ = 0;
};

}  // namespace engine
