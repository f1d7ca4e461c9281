#pragma once
// The player's choice of game mode, area and stage, carried from scene to scene. One copy lives
// across scene loads; a further copy (its scene loaded again) removes itself at creation.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

class GameState : public engine::Component {
public:
    /// The surviving copy: set by the first copy at creation, never cleared (reads missing once
    /// that copy is gone).
    static engine::Ref<GameState> instance;

    int gameMode = 0;
    int previousGameMode = 0;
    int area = 0;
    int previousArea = 0;
    int stage = 0;
    std::string avatarTag{SceneNames::avatarTag};
    std::string runnerAvatarName{SceneNames::runnerAvatarName};
    std::string racerTag{SceneNames::racerTag};
    std::string hudTag{SceneNames::hudTag};
    std::vector<engine::Ref<engine::Object>> avatars;

    void on_create() override;

    /// Pushes the game mode into the runner avatar, the status display and the racers.
    void Updatevalues();
    /// Sets the area and pushes the mode, as a scene control asks.
    void Updatelvl(int newArea);
    /// Takes the current mode and area as the previous ones.
    void ChangeDM();

    const engine::HandlerTable* handlers() const override;

private:
    void PushToAvatars();
    void PushToHudAndRacers();
};

/// The live game state, found by its tag as every component does at each use (Missing if none).
GameState& CurrentGameState(engine::World& world);
