#include "scenes/world/scene_components.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace scenes::world {

void HeadView::on_enable() { lastHead_ = world().input().head_orientation(); }

void HeadView::frame_step() {
    const engine::Quat head = world().input().head_orientation();
    transform().set_rotation(glm::normalize(transform().rotation() * glm::inverse(lastHead_) * head));
    lastHead_ = head;
}

void ShowFor::on_enable() { start_routine(HideLater()); }

engine::Routine ShowFor::HideLater() {
    co_await engine::wait(seconds);
    object().set_active(false);
}

}  // namespace scenes::world
