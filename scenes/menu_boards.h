#pragma once
// The menu's boards: the statistics on the statistics panel, the trophy board of the chosen
// event on the trophies panel (opened from the main panel and from the event panel), and the
// locks of the challenges, the free-roam start, and the start controls of the event and ring
// flight panels, checked again by every control that chooses.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

class MainMenu;

namespace scenes {

void BuildMenuBoards(engine::World& world, MainMenu& menu, const std::vector<engine::Ref<engine::Object>>& panels);

}  // namespace scenes
