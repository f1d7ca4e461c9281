#pragma once
// The first screen of the game: it keeps the screen awake, runs its timeline of panels, lets the
// player choose the head-tracking view mode and keeps that choice, and goes on to the menu.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"

class SplashScreen : public engine::Component {
public:
    engine::Ref<engine::Object> firstPanel;
    engine::Ref<engine::Object> secondPanel;
    /// Shown at load, hidden at 6 s.
    engine::Ref<engine::Object> thirdPanel;
    /// Shown at 18 s.
    engine::Ref<engine::Object> lastPanel;
    /// Shows the chosen view mode plus 1.
    engine::Ref<engine::Text> viewModeLabel;
    /// Set by the first continue handler; the menu is loaded once, whichever handler came first.
    bool continueStarted = false;

    void on_start() override;

    /// Keeps the chosen view mode.
    void Selected(int mode);
    /// Goes on to the menu 1 s from now.
    void Adclosed();
    /// Goes on to the menu 4 s from now.
    void Ldone();

    engine::Routine Resw();
    engine::Routine Resa();
    engine::Routine Resb();
    engine::Routine Resbbc();
    engine::Routine Resuu();
    engine::Routine Rescc();

    const engine::HandlerTable* handlers() const override;

private:
    void ShowViewMode(int mode);
};
