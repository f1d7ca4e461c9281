#pragma once
// Building blocks of the scenes' interfaces: a screen canvas with its event system, panels that
// fill their parent, labels and buttons placed by their centre.

#include <string>

#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class World;
}

namespace scenes {

/// A screen canvas and the scene's event system.
engine::Object& ScreenCanvas(engine::World& world, std::string name);
/// An element that fills its parent, shown or hidden at load.
engine::Object& Panel(engine::World& world, std::string name, engine::Object& parent, bool shown = true);
/// A text label with its centre at `at` (canvas units from the parent's centre).
engine::Text& Label(engine::World& world, std::string name, engine::Object& parent, std::string text,
                    engine::Vec2 at, engine::Vec2 size = {240.0f, 24.0f});
/// A button with its caption as a child label (named after the button plus " caption").
engine::Button& AddButton(engine::World& world, std::string name, engine::Object& parent, std::string caption,
                          engine::Vec2 at, engine::Vec2 size = {160.0f, 28.0f});
/// The caption label of a button made by AddButton.
engine::Text& Caption(engine::Button& button);

}  // namespace scenes
