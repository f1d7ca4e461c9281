#pragma once
// Fades, locks or lets clicks through a whole branch of interface elements at once.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    /// 0..1; other values are clamped, non-finite ones ignored.
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    /// When off, no control in the branch can be used.
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    /// When off, pointers pass through the branch's elements.
    bool blocks_raycasts() const { return blocks_raycasts_; }
    void set_blocks_raycasts(bool on) { blocks_raycasts_ = on; }
    /// When on, groups further up do not affect this branch.
    bool ignore_parent_groups() const { return ignore_parent_groups_; }
    void set_ignore_parent_groups(bool on) { ignore_parent_groups_ = on; }

    // What the enabled groups on an object and above it say together.
    static float alpha_at(const Object& o);
    static bool interactable_at(const Object& o);
    static bool blocks_raycasts_at(const Object& o);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

}  // namespace engine
