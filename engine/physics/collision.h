#pragma once
// What a collision message tells its receiver: the other side and where the two touch.

#include <vector>

#include "engine/math/types.h"

namespace engine {

class Collider;
class Object;
class RigidBody;

/// One point where two colliders touch.
struct ContactPoint {
    Vec3 point{0.0f};       ///< midway between the two surfaces, world space
    Vec3 normal{0.0f};      ///< unit, from the other collider towards this one
    float separation = 0;   ///< distance between the surfaces; negative when they overlap
    Collider* this_collider = nullptr;
    Collider* other_collider = nullptr;
};

/// A collision message's data, seen from the receiving side. The contacts are empty on exit.
struct Collision {
    Collider* collider = nullptr;  ///< the other collider
    Object* object = nullptr;      ///< its object
    RigidBody* body = nullptr;     ///< its rigid body, or null for a static collider
    std::vector<ContactPoint> contacts;
    /// The other side's velocity minus this side's, both taken before the step solved the contact.
    Vec3 relative_velocity{0.0f};
};

}  // namespace engine
