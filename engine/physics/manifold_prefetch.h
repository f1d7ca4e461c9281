#pragma once
// Reading the step's contact manifolds in a row: each one leads to two collision objects, their
// handles and their colliders, all spread over memory. Asking for them a few manifolds ahead,
// one link of the chain at a time, lets the reads overlap instead of waiting one after another
// (used only inside engine/physics).

#include <btBulletCollisionCommon.h>

#include <cstddef>

#include "engine/physics/physics_handle.h"

namespace engine::detail {

/// Where a collision object keeps its activation state and its user pointer, from its start.
struct CollisionObjectOffsets {
    std::ptrdiff_t activation;
    std::ptrdiff_t user;
};
CollisionObjectOffsets collision_object_offsets();

inline void prefetch(const void* p) { __builtin_prefetch(p, 0, 3); }

/// Fetches the links of manifolds ahead of `i` in `all`: the manifold's bodies and point count
/// furthest ahead, then the bodies' handles, then the handles' colliders nearest.
inline void prefetch_ahead(btPersistentManifold* const* all, int i, int count) {
    constexpr int kTail = 12, kObjects = 8, kHandles = 4, kColliders = 2;
    static const CollisionObjectOffsets at = collision_object_offsets();
    if (i + kTail < count) {
        // The two body pointers and the count of points follow the point cache.
        const btManifoldPoint* points = &all[i + kTail]->getContactPoint(0);
        prefetch(points + MANIFOLD_CACHE_SIZE);
        prefetch(points);
    }
    const auto object_lines = [](const btCollisionObject* o) {
        const char* start = reinterpret_cast<const char*>(o);
        prefetch(start + at.activation);
        prefetch(start + at.user);
    };
    if (i + kObjects < count) {
        const btPersistentManifold* m = all[i + kObjects];
        object_lines(m->getBody0());
        object_lines(m->getBody1());
    }
    const auto handle_colliders = [](const PhysicsHandle* h) {
        if (!h) return;
        const char* c = reinterpret_cast<const char*>(h->collider ? h->collider : h->only);
        if (!c) return;
        prefetch(c);
        prefetch(c + 64);
    };
    if (i + kHandles < count) {
        const btPersistentManifold* m = all[i + kHandles];
        prefetch(handle_of(m->getBody0()));
        prefetch(handle_of(m->getBody1()));
    }
    if (i + kColliders < count) {
        const btPersistentManifold* m = all[i + kColliders];
        handle_colliders(handle_of(m->getBody0()));
        handle_colliders(handle_of(m->getBody1()));
    }
}

}  // namespace engine::detail
