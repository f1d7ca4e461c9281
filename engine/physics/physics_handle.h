#pragma once
// What a Bullet collision object stands for (its user pointer; used only inside engine/physics).

#include <btBulletCollisionCommon.h>

#include <cstdint>

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace engine::detail {

struct PhysicsHandle {
    RigidBody* body = nullptr;         ///< the body the object belongs to; null for a static collider
    Collider* collider = nullptr;      ///< the collider, when the object holds one collider of its own
    std::uint32_t layers = 0;          ///< mask of the layers of its colliders
    std::uint32_t collides = 0;        ///< mask of the layers those collide with
    bool trigger = false;
    Collider* only = nullptr;  ///< a body's one solid collider, when it has exactly one
    bool compound = false;     ///< a body of several solid colliders
};

inline const PhysicsHandle* handle_of(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsHandle*>(o->getUserPointer()) : nullptr;
}

/// The shape of a body that has no solid colliders.
inline btCollisionShape* empty_shape() {
    static btEmptyShape empty;
    return &empty;
}

/// Where a registered collider sits in the Bullet world.
enum class Placement {
    None,    ///< not in the Bullet world (yet)
    Own,     ///< its own collision object: static, a trigger, or a mesh
    InBody,  ///< part of its rigid body's shape
};

}  // namespace engine::detail
