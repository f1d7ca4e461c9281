#pragma once
// The entrance of an interface or world object each time it is switched on: the animator plays
// the entrance state (which brings the canvas group's alpha up from 0), while the object grows
// from one scale to another, or slides along its own axes by a distance per frame.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class PopInEffect : public engine::Component {
public:
    static constexpr int scaleMode = 0;
    static constexpr int slideMode = 1;

    float scaleFrom = 1.0f;
    float scaleTo = 3.0f;
    /// Progress a second; the progress runs on past 1.
    float progressSpeed = 0.5f;
    float animatorValue = 2.0f;
    engine::Vec3 slideStart{0.0f};
    engine::Vec3 slideEnd{0.0f};
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> animator;
    bool skipAnimatorValue = false;
    std::string animatorParameterName;
    std::string animatorStateName;
    int popMode = scaleMode;
    float popProgress = 0.0f;

    void on_enable() override;
    void frame_step() override;
};
