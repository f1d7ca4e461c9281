#pragma once
// Handlers of the end-of-level controls: each plays the fader and leaves the current scene for
// another one. Leaving free roam banks the steps walked so far, once; further calls while a
// load is on its way do nothing.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

class BodyMotionController;

class LevelEndLoader : public engine::Component {
public:
    engine::Ref<BodyMotionController> bodyMotion;
    /// Its child 0 carries the animator that plays the fade.
    engine::Ref<engine::Object> fader;
    std::string loaderFaderState{"FadeOut"};
    /// Loaded 1 s after LoadN or LoadM.
    std::string delayedSceneName{"Menu"};
    /// Loaded at once by LoadE.
    std::string directSceneName{"Splash"};
    /// Game-time seconds before a delayed load.
    float loadWait = 1.0f;
    /// A load has been asked for and the scene has not changed yet.
    bool loadPending = false;

    void LoadN();
    void LoadM();
    void LoadE();

    const engine::HandlerTable* handlers() const override;

private:
    /// False when a load is already on its way; else banks free-roam steps and plays the fader.
    bool BeginLeaving();
    void Load(const std::string& scene);
    engine::Routine DelayedLoad();
};
