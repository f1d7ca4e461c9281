#pragma once
// The menu's characters: the avatar screen, where the player dresses the avatar's model through
// the customiser and keeps the look, and the line-up of ten characters on a wooden stage behind
// the menu, which the menu's daytime set-up re-shades through their ground probes.

#include <string_view>

namespace engine {
class Button;
class Object;
class World;
}  // namespace engine
class MainMenu;

namespace scenes {

struct MenuLookNames {
    static constexpr std::string_view avatarPanel = "AvatarPanel";
    static constexpr std::string_view avatarModel = "AvatarModel";
    static constexpr std::string_view stage = "MenuStage";
    static constexpr std::string_view crowdPrefix = "Crowd ";
    static constexpr int crowdSize = 10;
};

/// The avatar's model with its customiser and blinking faces, the controls of the avatar panel
/// (`opener`, the main panel's control that opens it, also loads the stored look), and the
/// line-up on the menu controller's object with its characters and their stage.
void BuildMenuLooks(engine::World& world, engine::Object& avatarPanel, engine::Button& opener, MainMenu& menu);

}  // namespace scenes
