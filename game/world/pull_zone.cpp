/*
 * Entering starts a pull routine and records its id beside the body; leaving uses that record to
 * stop the same routine.
 */
#include "game/world/pull_zone.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

void PullZone::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(avatarTag)) return;
    engine::Ref<engine::Object> body(other.object());
    bodiesInside.push_back(body);
    // Recorded per entering collider: an object with two tagged colliders is listed and pulled
    // twice, and each exit takes away one of the two.
    pulls_.push_back({body, start_routine(PullRoutine(body))});
}

void PullZone::on_trigger_exit(engine::Collider& other) {
    engine::Object* o = &other.object();
    auto listed = std::find(bodiesInside.begin(), bodiesInside.end(), o);
    if (listed != bodiesInside.end()) bodiesInside.erase(listed);
    auto pull = std::find_if(pulls_.begin(), pulls_.end(), [&](const Pull& p) { return p.body == o; });
    if (pull == pulls_.end()) return;
    stop_routine(pull->routine);
    pulls_.erase(pull);
}

engine::Routine PullZone::PullRoutine(engine::Ref<engine::Object> body) {
    for (;;) {
        const engine::Vec3 d = pullTarget->transform().position() - body->transform().position();
        // The direction is normalized, so distance does not change the strength: a pullForce of
        // 600 over a 0.02 s frame adds a force of 12.
        body->get_component<engine::RigidBody>()->add_force(engine::normalized(d) * pullForce *
                                                             world().time().delta_time);
        co_await engine::next_frame();
    }
}
