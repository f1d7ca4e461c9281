#include "game/menus/ui_fader.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

void Untinted(engine::Image& image, float alpha) { image.set_color({1.0f, 1.0f, 1.0f, alpha}); }

}  // namespace

void UiFader::on_enable() {
    if (hideOnly) {
        start_routine(fadeMode == 0 ? Fadeelseb() : Fadeelse());
        return;
    }
    switch (fadeMode) {
        case 0: start_routine(FadeTextToZeroAlpha(fadeTime, get_component<engine::Text>())); break;
        case 1: {
            engine::Ref<engine::Image> image = get_component<engine::Image>();
            Untinted(*image, 0.0f);
            start_routine(FadeTextToFullAlphaimg(fadeTime, image));
            break;
        }
        case 2: {
            engine::Ref<engine::Image> image = get_component<engine::Image>();
            Untinted(*image, 1.0f);
            start_routine(FadeTextToZeroAlphaimg(fadeTime, image));
            break;
        }
        case 3: {
            engine::Ref<engine::Image> image = object().child(0).get_component<engine::Image>();
            Untinted(*image, 1.0f);
            start_routine(FadeTextToZeroAlpha(fadeTime, get_component<engine::Text>()));
            start_routine(FadeTextToZeroAlphaimgb(fadeTime, image));
            break;
        }
        default: break;
    }
}

float UiFader::Step(float t) const {
    const float dt = world().time().delta_time;
    return t > 0.0f ? dt / t : 1.0f;
}

void UiFader::SetAlpha(engine::Graphic& g, float alpha) {
    engine::Color c = g.color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    g.set_color(c);
}

// The fades of the Parts, told once: the alpha starts at the far end in the frame after the
// enable and moves by one frame's share each frame. The hide step, where there is one, starts
// once, in the fade's second frame, and ends the fade when it switches the object off.
engine::Routine UiFader::Fade(float t, engine::Ref<engine::Graphic> graphic, float target, HideStep hide,
                              bool thenFadeOut) {
    co_await engine::wait(0.0);
    const float direction = target > 0.5f ? 1.0f : -1.0f;
    float alpha = 1.0f - target;
    SetAlpha(*graphic, alpha);
    bool hideStarted = false;
    while (direction > 0.0f ? alpha < 1.0f : alpha > 0.0f) {
        alpha += direction * Step(t);
        SetAlpha(*graphic, alpha);
        co_await engine::next_frame();
        if (hide && !hideStarted) {
            start_routine((this->*hide)());
            hideStarted = true;
        }
    }
    if (thenFadeOut) start_routine(Fade(fadeTime, graphic, 0.0f, nullptr, false));
}

engine::Routine UiFader::FadeTextToZeroAlpha(float t, engine::Ref<engine::Text> text) {
    return Fade(t, text, 0.0f, &UiFader::Fadeelse, false);
}

engine::Routine UiFader::FadeTextToFullAlpha(float t, engine::Ref<engine::Text> text) {
    return Fade(t, text, 1.0f, nullptr, false);
}

engine::Routine UiFader::FadeTextToZeroAlphaimg(float t, engine::Ref<engine::Image> image) {
    return Fade(t, image, 0.0f, nullptr, false);
}

engine::Routine UiFader::FadeTextToZeroAlphaimgb(float t, engine::Ref<engine::Image> image) {
    return Fade(t, image, 0.0f, &UiFader::Fadeelseb, false);
}

// A flash: the image comes up, and once it is opaque one fade-out of `fadeTime` takes it away.
engine::Routine UiFader::FadeTextToFullAlphaimg(float t, engine::Ref<engine::Image> image) {
    return Fade(t, image, 1.0f, nullptr, true);
}

engine::Routine UiFader::Fadeelse() {
    co_await engine::wait(hideWait);
    object().set_active(false);
}

engine::Routine UiFader::Fadeelseb() {
    co_await engine::wait(fadeTime);
    object().set_active(false);
}
