/*
 * Sets the body's velocity afresh each frame from two raw axes, and separately places a marker at
 * a contact point.
 */
#include "game/world/axis_rigidbody_mover.h"

#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"

void AxisRigidbodyMover::frame_step() {
    engine::Input& in = world().input();
    const float a = in.get_axis_raw(moveAxisA), b = in.get_axis_raw(moveAxisB);
    // Axis A alone gives (-0.5, 0, 0.5), B alone (-0.5, 0, -0.5), both together (-1, 0, 0).
    engine::Vec3 v(-0.5f * a - 0.5f * b, 0.0f, 0.5f * a - 0.5f * b);
    // Evens out those lengths; a zero vector has no direction to normalize.
    if (v != engine::Vec3(0.0f)) v = engine::normalized(v);
    get_component<engine::RigidBody>()->set_velocity(v * world().time().delta_time * speed);
}

void AxisRigidbodyMover::PositionTheBooper(const engine::Collision& collision) {
    placedTransform->transform().set_position(engine::at(collision.contacts, 0).point);
}
