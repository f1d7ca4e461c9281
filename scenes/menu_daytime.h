#pragma once
// The menu's own copy of the world's look, so that the stored look options show in the menu:
// its recoloured materials, sky, clouds, sun, day and night roots, night lights and heavy
// weather, which the options screen's daytime and weather controls set up again, and the lens
// overlay in front of the menu's view, laid out at every menu start.

namespace engine {
class Object;
class World;
}  // namespace engine
class MainMenu;

namespace scenes {

void BuildMenuDaytime(engine::World& world, MainMenu& menu, engine::Object& optionsPanel);

}  // namespace scenes
