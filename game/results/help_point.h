#pragma once
// A sign the player can open to read a help text in the event dialog. The sign at the lift
// (help id 100) offers a ride up or down instead. While the dialog is open the sign's model is
// hidden and moved to another layer; it comes back 2 s after the dialog closes or an event
// starts.
//
// The sign's first child holds the model (a renderer) as its first child and, as its second, a
// ProximityGroup of objects shown while the player is near.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/results/dialog_texts.h"
#include "game/state/scene_names.h"

class SoundEffects;

class HelpPoint : public engine::Component {
public:
    /// 20..27 for a help text (line helpLines[id - 20]), 100 for the lift.
    int helpId = 20;
    /// Carries the EventDialog.
    engine::Ref<engine::Object> dialogPanel;
    std::string playerTag{SceneNames::playerTag};
    std::string shownLayerName{DialogTexts::shownLayerName};
    std::string hiddenLayerName{DialogTexts::hiddenLayerName};
    engine::Ref<SoundEffects> soundEffects;

    static constexpr int liftHelpId = 100;

    /// Opens the dialog with this sign's text.
    void OPhelp();
    /// Shows the sign again 2 s later.
    void CLhelp();

    const engine::HandlerTable* handlers() const override;

private:
    engine::Routine Tutts();
    void ShowSign(bool shown, const std::string& layerName);
};
