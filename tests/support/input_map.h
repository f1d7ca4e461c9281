#pragma once
// An input map with nothing stored and the two read-out labels it needs, for the fixtures of
// the components that read it (the views, the re-binding menu). Add it inside World::build.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/input/input_manager.h"

namespace testsupport {

inline InputManager& AddInputMap(engine::World& world, const std::string& name = "InputMap") {
    return world.create(name).add<InputManager>([&](InputManager& m) {
        m.axisLabel = world.create(name + " axis").add<engine::Text>();
        m.sensitivityLabel = world.create(name + " sensitivity").add<engine::Text>();
    });
}

}  // namespace testsupport
