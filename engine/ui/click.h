#pragma once
// Clicking a control by its object's name, as a pointer would: the headless runner's way of
// pressing the interface.

#include <string_view>

namespace engine {

class World;

/// Puts the current event system's pointer on the active object of that name and presses and
/// releases it (pointer enter, down, up, click), or submits it when it hears submits but not
/// clicks. False, and logged, when there is no such active object, nothing on it or above it
/// hears clicks or submits, its control is not interactable, or there is no event system.
bool click(World& world, std::string_view object_name);

}  // namespace engine
