#pragma once
// Makes one face blink on its own: on the object of a face mesh of a character whose look a
// customiser holds, it switches the face between the closed-eye and the open-eye picture of the
// face sheet with random pauses, for as long as it runs. Every switch also sets the face texture
// of the customiser's skin colour and the row of its body type, so the face follows the avatar
// screen's choices from one switch to the next. One cycle runs at a time: enabling the blinker
// again starts a fresh cycle and ends the older one.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/property_block.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "game/player/face_sheet.h"

class CharacterCustomizer;

class EyeBlinker : public engine::Component {
public:
    engine::Ref<CharacterCustomizer> customizer;
    /// The face sheet of each skin colour, in the customiser's skin colour order.
    std::vector<engine::TextureRef> faceTextures;
    /// Closed eyes last this long (a random real within, both ends possible), open eyes this long.
    static constexpr float closedMin = 0.5f, closedMax = 1.5f;
    static constexpr float openMin = 1.5f, openMax = 5.0f;

    void on_enable() override;
    /// Closed eyes now; opens them again shortly.
    void SECL();
    /// Open eyes now; closes them again after a while.
    void SEOP();
    engine::Routine Openeyes();
    engine::Routine Closeeyes();

    const engine::HandlerTable* handlers() const override;

private:
    /// Without a customiser, or for a skin that has no face texture, the switch ends the call
    /// before anything is shown, so that the cycle stops there.
    void Switch(bool closed);

    engine::PropertyBlock facePropertyBlock;
    std::string atlasRectProperty{FaceSheet::atlasRectProperty};
    std::string faceTextureProperty{FaceSheet::faceTextureProperty};
    /// Counts cycles: a waiting step of an older cycle ends without switching.
    unsigned cycle_ = 0;
};
