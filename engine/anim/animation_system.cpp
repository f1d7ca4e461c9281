#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {}

void AnimationSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (passing_ > 0) *it = nullptr;
    else animators_.erase(it);
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::animate(float dt) {
    ++passing_;
    // Animators made during the pass start advancing next frame.
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->is_active_and_enabled()) continue;
        world_.guarded("Animator.update", [&] { a->update(dt); });
    }
    if (--passing_ == 0) std::erase(animators_, nullptr);
}

void AnimationSystem::component_destroyed(Component& c) {
    if (c.engine_kinds() & detail::AnimatorKind) remove(static_cast<Animator&>(c));
}

}  // namespace engine
