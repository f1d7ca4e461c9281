#pragma once
// The result of a ray query: where the ray met which collider.

#include "engine/math/types.h"

namespace engine {

class Collider;
class Object;
class RigidBody;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  ///< the surface normal at the point, unit
    float distance = 0;
    Collider* collider = nullptr;
    Object* object = nullptr;    ///< the collider's object
    RigidBody* body = nullptr;   ///< the collider's rigid body, or null
};

/// Whether a query counts trigger colliders.
enum class QueryTriggers {
    UseGlobal,  ///< as PhysicsWorld::queries_hit_triggers() says
    Ignore,
    Collide,
};

}  // namespace engine
