#include "game/state/player_jump_trigger.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace {

constexpr double kJumpTime = 1.5;

}  // namespace

void PlayerJumpTrigger::on_trigger_enter(engine::Collider& other) {
    engine::Object& entering = other.object();
    if (!entering.compare_tag(avatarTag) || busy) return;
    // An avatar without an animator cannot jump: the entry is ignored, so the trigger stays idle.
    auto animator = entering.get_component<engine::Animator>();
    if (!animator) return;
    busy = true;
    jumper_ = engine::Ref<engine::Object>(&entering);
    animator->set_bool(jumpParam, true);
    start_routine(WaitsD());
}

engine::Routine PlayerJumpTrigger::WaitsD() {
    co_await engine::wait(kJumpTime);
    busy = false;
    // The avatar that jumped, even when another object bearing the tag is found first.
    engine::Object& avatar = jumper_ ? *jumper_ : *world().find_with_tag(avatarTag);
    avatar.get_component<engine::Animator>()->set_bool(jumpParam, false);
}
