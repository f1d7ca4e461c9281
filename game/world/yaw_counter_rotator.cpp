/*
 * Climbs to the topmost parent each frame and sets the opposite yaw locally: a root at 90 degrees
 * gives 270.
 */
#include "game/world/yaw_counter_rotator.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"

void YawCounterRotator::frame_step() {
    const engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    const float yaw = root->transform().euler_angles().y;
    transform().set_local_rotation(engine::euler(engine::Vec3(0.0f, 360.0f - yaw, 0.0f)));
}
