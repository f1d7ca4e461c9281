#pragma once
// The feedback of a control pressed by gaze: it tints the control while the gaze rests on it,
// and plays a click and restores the colour when the control is pressed. Colours go to the
// renderers' own material copies: the button's own renderer, or its first child's.

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

class WorldButton : public engine::Component {
public:
    /// Where a button without an audio source finds one: when an object of the first name is in
    /// the scene, the source on the object of the second name, else on the one of the third.
    static constexpr std::string_view menuMarkerName = "MainMenu";
    static constexpr std::string_view menuSoundsName = "Menu sounds";
    static constexpr std::string_view worldSoundsName = "Sounds";

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr highlightClip;
    engine::AudioClipPtr clickClip;
    engine::Color highlightColor{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color rememberedColor;
    bool tintChild = false;
    bool tintSelf = false;

    void on_start() override;

    void PlaySound();
    void Chcolor();
    void Rhcolor();
    void ClickFeedback();

    bool Tints() const { return tintChild || tintSelf; }

    const engine::HandlerTable* handlers() const override;

private:
    /// Finds the audio source and remembers the colour to come back to, once: at the start, or
    /// at the first feedback when the pointer reaches the control in the frame it is shown,
    /// before its start.
    void Prepare();
    void Paint(const engine::Color& child, const engine::Color& self, bool paintSelf);

    bool prepared_ = false;
};
