#pragma once
// An event character that offers its event: its talk control turns it to the player and opens
// the event dialog in front of the player with the host's event index. The same control then
// fills the dialog (EventDialog::LoadDag); the end comment opens the host without filling.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/state/scene_names.h"

class EventHost : public engine::Component {
public:
    /// Carries the EventDialog.
    engine::Ref<engine::Object> dialogPanel;
    /// The running avatar; its child 1 is the dialog anchor.
    engine::Ref<engine::Object> player;
    /// The host's game mode is eventIndex + 3 (before a start zone's offset).
    int eventIndex = 0;
    /// The host's rotation after facing the player: a turn about the vertical only.
    engine::Quat hostRotation{1, 0, 0, 0};
    /// Above the host; hidden while the dialog is open. Child 0 and child 1 are its two states;
    /// the current event's host shows the second.
    engine::Ref<engine::Object> hostMarker;
    std::string eventCourseTag{SceneNames::eventCourseTag};

    /// Turns to the player and opens the dialog with this host's event.
    void OPdialog();

    const engine::HandlerTable* handlers() const override;
};
