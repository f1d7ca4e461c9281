#pragma once
// Fades an interface element when its object is switched on, and in some modes switches the
// object off again: the object's own text label fades out, its own image fades in or out, or its
// first child's image fades out with the object going off after it. Every enable starts afresh
// from its mode's set-up; switching the object off stops every step the fader started.
//
// Modes: 0 the text fades out and the object goes off 0.9 s after the fade's second frame;
// 1 the image fades in from clear, then out again; 2 the image fades out; 3 the text fades out
// and the first child's image fades out, the object going off after 0.9 s or `fadeTime`,
// whichever is shorter. With `hideOnly` nothing fades: the object goes off after `fadeTime`
// (mode 0) or 0.9 s (any other mode). Any other mode does nothing.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/graphic.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UiFader : public engine::Component {
public:
    bool hideOnly = false;
    int fadeMode = 0;
    /// Seconds of a whole fade; also the wait of Fadeelseb.
    float fadeTime = 1.0f;

    /// The wait of Fadeelse.
    static constexpr double hideWait = 0.9;

    void on_enable() override;

    /// Text from opaque to clear over `t` seconds; the object goes off 0.9 s after the second frame.
    engine::Routine FadeTextToZeroAlpha(float t, engine::Ref<engine::Text> text);
    /// Text from clear to opaque over `t` seconds.
    engine::Routine FadeTextToFullAlpha(float t, engine::Ref<engine::Text> text);
    /// Image from opaque to clear over `t` seconds.
    engine::Routine FadeTextToZeroAlphaimg(float t, engine::Ref<engine::Image> image);
    /// Image from opaque to clear; the object goes off `fadeTime` after the fade's second frame.
    engine::Routine FadeTextToZeroAlphaimgb(float t, engine::Ref<engine::Image> image);
    /// Image from clear to opaque over `t` seconds, then back to clear over `fadeTime`.
    engine::Routine FadeTextToFullAlphaimg(float t, engine::Ref<engine::Image> image);
    /// Switches the object off after 0.9 s.
    engine::Routine Fadeelse();
    /// Switches the object off after `fadeTime`.
    engine::Routine Fadeelseb();

private:
    /// One frame's change of alpha in a fade of `t` seconds; a fade of no length ends at once.
    float Step(float t) const;
    static void SetAlpha(engine::Graphic& g, float alpha);
    using HideStep = engine::Routine (UiFader::*)();
    /// One fade towards `target` (0 or 1); `hide` starts once, after the first frame; a fade-in
    /// with `thenFadeOut` is followed by one fade-out of `fadeTime`.
    engine::Routine Fade(float t, engine::Ref<engine::Graphic> graphic, float target, HideStep hide, bool thenFadeOut);
};
