#pragma once
// A small loading screen a scene may carry: after a pause of 2 s it loads one scene, either a
// given build position or the one after the current area, while its message pulses. It starts
// at most one load, and refuses (and logs) a build position that no scene has.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"

class SceneLoader : public engine::Component {
public:
    bool loadStarted = false;
    /// Receives the loading message and pulses.
    engine::Ref<engine::Text> loadingText;
    /// The loading indicator.
    engine::Ref<engine::Object> loadingT;

    static constexpr std::string_view loadingMessage = "Loading...";
    static constexpr double loadDelay = 2.0;

    void LoadingScene(int buildPosition);
    /// Loads the build position after the current area; every call pulses the message.
    void LoadingSceneB();

    engine::Routine LoadSceneRoutine(int buildPosition);
    engine::Routine LoadNextLevelRoutine();

    const engine::HandlerTable* handlers() const override;

private:
    /// True when a scene has that position; otherwise the refusal is logged.
    bool Loadable(int buildPosition) const;
};
