#pragma once
// The first scene (build position 0): the splash timeline, the view-mode choice and the way on
// to the menu.

namespace engine {
class World;
}

namespace scenes {

/// Names of the splash scene's controls, as the headless runner and the tests press them.
struct SplashControls {
    static constexpr const char* continueButton = "Splash: Continue";
    static constexpr const char* startButton = "Splash: Start";
    static constexpr const char* viewModeLabel = "Splash: View mode";
    /// Followed by the view mode 0..4.
    static constexpr const char* viewModeButton = "Splash: View mode ";
};

void BuildSplashScene(engine::World& world);

}  // namespace scenes
