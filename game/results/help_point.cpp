/*
 * Swaps the sign for the event dialog and back: OPhelp hides the sign and fills the dialog, CLhelp
 * starts a routine that restores it, and both change model, near objects and layer together
 * through ShowSign.
 */
#include "game/results/help_point.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/results/event_dialog.h"
#include "game/results/proximity_group.h"
#include "game/results/sound_effects.h"

void HelpPoint::ShowSign(bool shown, const std::string& layerName) {
    engine::Object& sign = object().child(0);
    sign.child(0).get_component<engine::Renderer>()->set_enabled(shown);
    ProximityGroup& near = *sign.child(1).get_component<ProximityGroup>();
    if (shown)
        near.Turnon();
    else
        near.Turnoff();
    sign.set_layer(world().layers().index(layerName));
}

void HelpPoint::OPhelp() {
    engine::Object& player = *world().find_with_tag(playerTag);
    ShowSign(false, hiddenLayerName);

    EventDialog& dialog = *dialogPanel->get_component<EventDialog>();
    dialog.ShowAt(player.child(1));
    // Checkhelp takes no argument, so the id is handed over in the dialog's field first.
    dialog.eventIndex = helpId;
    dialog.Checkhelp();
    soundEffects->Menuopensound();

    // For the lift both controls stay as the calls above left them.
    if (helpId != liftHelpId) {
        // A plain help text offers no ride and no further control.
        engine::Object& controls = dialogPanel->child(0);
        controls.child(1).set_active(false);
        controls.child(3).set_active(false);
    }
}

void HelpPoint::CLhelp() {
    // Returns at once; the routine does the waiting.
    start_routine(Tutts());
}

engine::Routine HelpPoint::Tutts() {
    co_await engine::wait(2.0);
    ShowSign(true, shownLayerName);
}

const engine::HandlerTable* HelpPoint::handlers() const {
    static const auto table =
        engine::HandlerTable().add("OPhelp", &HelpPoint::OPhelp).add("CLhelp", &HelpPoint::CLhelp);
    return &table;
}
