#pragma once
// The Bullet objects behind a PhysicsWorld, shared by its parts: bodies and placement, contacts
// and messages, queries (used only inside engine/physics).

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_handle.h"
#include "engine/physics/physics_world.h"

namespace engine::detail {

/// Pairs need a rigid body on one side, two different bodies, and layers that collide.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsHandle* h0 = handle_of(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsHandle* h1 = handle_of(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!h0 || !h1 || h0->body == h1->body) return false;
        return (h0->layers & h1->collides) != 0;
    }
};

/// Bullet's pools start small (they grow when needed): a world of a few dozen bodies needs a
/// few hundred pairs, not the thousands the defaults are made for.
btDefaultCollisionConstructionInfo pool_sizes();

/// Bullet's world, with sleeping bodies left out of the motion prediction: nothing moves them,
/// so their predicted pose is where they are. Swept contacts are looked for only while some body
/// asks for them (none does in the game): otherwise Bullet works out each awake body's next pose
/// for them and drops it.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar step) override;
    void createPredictiveContacts(btScalar step) override;
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config{detail::pool_sizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    detail::PairFilter filter;
    detail::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    Bullet();
};

}  // namespace engine
