#pragma once
// The results board's "Next event": the same mode in the next area, or the next stage of a staged
// challenge. The control writes that event into the game state (the area through
// `GameState.Updatelvl`) before the next-event step of the avatar that played runs, so the step
// lays out the event that follows rather than the one just played. At the last area or stage, and
// for a challenge bound to its one area, there is no next event and the control is hidden. The
// component sits on the results board and decides when the board comes up; the board itself
// may hide the control afterwards (after a lost count-down run).

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/menus/main_menu.h"

class EventController;

class NextEventControl : public engine::Component {
public:
    /// The two avatars' event controllers: the one that played the mode plays the next event.
    engine::Ref<EventController> runnerController, birdController;
    /// The control and its caption, shown when the board comes up if there is a next event.
    std::vector<engine::Ref<engine::Object>> controls;
    /// Stages of each staged mode, in the order of `MainMenu::stagedModes`: the world's stages.
    std::array<int, 4> stageCounts{1, 1, 1, 1};

    void on_enable() override;

    /// Whether the current event (the game state's) has one after it.
    bool HasNext() const;
    /// Writes the next event into the game state and starts the next-event step.
    void Next();

    const engine::HandlerTable* handlers() const override;
};
