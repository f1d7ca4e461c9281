#pragma once
// The menu scene (build position 1): the main menu's panels and controls, the options screen and
// the way into the world.

namespace engine {
class World;
}

namespace scenes {

/// Panel indices of the menu; 0, 2, 5 and 10 are the ones the menu shows when the player comes
/// back from the world.
struct MenuPanels {
    static constexpr int main = 0;
    static constexpr int events = 1;
    static constexpr int freeRoam = 2;
    static constexpr int options = 3;
    static constexpr int difficulty = 4;
    static constexpr int ringFlight = 5;
    static constexpr int challenges = 6;
    static constexpr int statistics = 7;
    static constexpr int trophies = 8;
    static constexpr int deleteConfirm = 9;
    static constexpr int event = 10;
    static constexpr int avatar = 11;
    static constexpr int count = 12;
};

void BuildMenuScene(engine::World& world);

}  // namespace scenes
