/*
 * Enabling rewinds the progress and restarts the animation, and the frames then drive the scale or
 * the slide from that progress.
 */
#include "game/world/pop_in_effect.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/ui/canvas_group.h"

void PopInEffect::on_enable() {
    popProgress = 0.0f;
    if (!skipAnimatorValue) animator->set_float(animatorParameterName, animatorValue);
    animator->play(animatorStateName);
    canvasGroup->set_alpha(0.0f);
}

void PopInEffect::frame_step() {
    const float p = engine::clamp01(popProgress);
    engine::Transform& t = transform();
    if (popMode == scaleMode) {
        // From 1 to 3, a progress of 0.5 gives a uniform scale of 2.
        t.set_local_scale(engine::Vec3(scaleFrom + (scaleTo - scaleFrom) * p));
    } else if (popMode == slideMode) {
        // A distance per frame: at full progress the object keeps moving by the slide's end.
        t.translate(engine::lerp(slideStart, slideEnd, p), engine::Space::Self);
    }
    // Advanced after use, so the first frame after enabling still shows the starting value.
    popProgress += progressSpeed * world().time().delta_time;
}
