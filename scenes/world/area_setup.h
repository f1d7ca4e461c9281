#pragma once
// The world's area set-up until the in-world game manager arrives: at the world start and at each
// GMAstart it picks the avatar for the game mode (runner or bird), hands the difficulty to the
// runner's event run as its last lap or round, and 1.2 s later shows the current area's objects
// and lets the area's course place the avatar, the characters and the course of the mode. It is
// found as the game manager by everything that asks for one.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/menus/game_manager.h"

namespace scenes::world {

class AreaSetup : public GameManager {
public:
    engine::Ref<engine::Object> runnerAvatar;
    /// One root per area, each carrying the area's course; the scenery is parallel to it.
    std::vector<engine::Ref<engine::Object>> areaGroups;
    std::vector<engine::Ref<engine::Object>> areaScenery;
    engine::Ref<engine::Object> groundLevelObject;

    static constexpr double areaSetupWait = 1.2;

    void on_start() override;
    void GMAstart() override;

private:
    void ChangeChar();
    engine::Routine StartupAreaRoutine();
};

}  // namespace scenes::world
