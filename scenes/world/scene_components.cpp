#include "scenes/world/scene_components.h"

#include "engine/core/world.h"

namespace scenes::world {

void ShowFor::on_enable() { start_routine(HideLater()); }

engine::Routine ShowFor::HideLater() {
    co_await engine::wait(seconds);
    object().set_active(false);
}

}  // namespace scenes::world
