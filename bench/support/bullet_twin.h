#pragma once
// The physics floor a benchmark compares with: the same bodies and colliders in a stock Bullet
// world of their own (Bullet's default configuration, none of the physics world's own parts),
// kept at the game's poses and speeds and stepped bare.
//
//   bench::BulletTwin twin(physics);   // copies what the physics world holds now
//   twin.follow();                     // untimed: the twin takes the game's poses and speeds
//   twin.step(0.02f);                  // timed: one bare Bullet step of the same world
//
// `bench::bare_bullet_step(twin, step)` does both for a benchmark that times whole frames beside
// the bare step; it returns the seconds the step alone took.
//
// `BulletTwin(physics, BulletTwin::Setup::AsTheGame)` sets its Bullet world up as the physics
// world sets up its own instead (its pair filter, its capsule contacts, one contact distance,
// bounds refreshed only for what moves, sleeping bodies left out of the motion prediction): the
// bare step the game's world itself costs, with none of the physics world's own work around it.

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_box_contact.h"
#include "engine/physics/physics_world.h"

namespace bench {

class BulletTwin {
public:
    enum class Setup {
        Stock,      ///< Bullet's default configuration
        AsTheGame,  ///< the physics world's own configuration
    };

    explicit BulletTwin(engine::PhysicsWorld& physics, Setup setup = Setup::Stock)
        : physics_(physics), setup_(setup) {
        if (setup == Setup::AsTheGame) {
            config_ = std::make_unique<btDefaultCollisionConfiguration>(engine::detail::pool_sizes());
            dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
            engine::detail::use_capsule_box_contacts(*dispatcher_);
            dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() &
                                            ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
            world_ = std::make_unique<engine::detail::DynamicsWorld>(dispatcher_.get(), &broadphase_, &solver_,
                                                                      config_.get());
            world_->getPairCache()->setOverlapFilterCallback(&filter_);
            world_->setForceUpdateAllAabbs(false);
        } else {
            config_ = std::make_unique<btDefaultCollisionConfiguration>();
            dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
            world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), &broadphase_, &solver_, config_.get());
        }
        copy();
    }
    BulletTwin(const BulletTwin&) = delete;
    BulletTwin& operator=(const BulletTwin&) = delete;
    ~BulletTwin() { clear(); }

    /// Takes the poses, speeds and sleep of the physics world's objects; copies the world anew
    /// when objects came or went.
    void follow() {
        btDiscreteDynamicsWorld& from = physics_.bullet_world();
        if (!same_objects(from)) {
            clear();
            copy();
            return;
        }
        world_->setGravity(from.getGravity());
        for (Twin& t : twins_) {
            const btCollisionObject& s = *t.source;
            btCollisionObject& c = *t.copy;
            const bool moved = !(c.getWorldTransform().getOrigin() == s.getWorldTransform().getOrigin()) ||
                               !(c.getWorldTransform().getBasis() == s.getWorldTransform().getBasis());
            c.setWorldTransform(s.getWorldTransform());
            c.setInterpolationWorldTransform(s.getInterpolationWorldTransform());
            c.forceActivationState(s.getActivationState());
            c.setDeactivationTime(s.getDeactivationTime());
            const btRigidBody* sb = btRigidBody::upcast(&s);
            if (btRigidBody* cb = btRigidBody::upcast(&c); sb && cb) {
                cb->setLinearVelocity(sb->getLinearVelocity());
                cb->setAngularVelocity(sb->getAngularVelocity());
                cb->setInterpolationLinearVelocity(sb->getInterpolationLinearVelocity());
                cb->setInterpolationAngularVelocity(sb->getInterpolationAngularVelocity());
                cb->setGravity(sb->getGravity());
            }
            // The game's world refreshes the bounds of what moves only.
            if (setup_ == Setup::AsTheGame && (moved || c.isActive())) world_->updateSingleAabb(&c);
        }
        if (setup_ == Setup::Stock) world_->updateAabbs();
    }

    /// One bare Bullet step, as the physics world takes it.
    void step(float seconds) { world_->stepSimulation(seconds, 0, seconds); }

    btDiscreteDynamicsWorld& world() { return *world_; }
    /// The copies of the physics world's dynamic bodies, in its order.
    const std::vector<btRigidBody*>& dynamic_bodies() const { return dynamic_; }

private:
    struct Twin {
        const btCollisionObject* source;
        btCollisionObject* copy;
    };

    bool same_objects(const btDiscreteDynamicsWorld& from) const {
        const btCollisionObjectArray& objects = from.getCollisionObjectArray();
        if (objects.size() != static_cast<int>(twins_.size())) return false;
        for (int i = 0; i < objects.size(); ++i)
            if (objects[i] != twins_[static_cast<std::size_t>(i)].source ||
                objects[i]->getCollisionShape() != twins_[static_cast<std::size_t>(i)].copy->getCollisionShape())
                return false;
        return true;
    }

    void copy() {
        btDiscreteDynamicsWorld& from = physics_.bullet_world();
        world_->setGravity(from.getGravity());
        const btCollisionObjectArray& objects = from.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject& s = *objects[i];
            const btBroadphaseProxy* proxy = s.getBroadphaseHandle();
            const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
            const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
            btCollisionObject* c = nullptr;
            if (const btRigidBody* sb = btRigidBody::upcast(&s)) {
                const btScalar mass = sb->getInvMass() > 0 ? 1 / sb->getInvMass() : 0;
                btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, const_cast<btCollisionShape*>(s.getCollisionShape()),
                                                              sb->getLocalInertia());
                info.m_startWorldTransform = s.getWorldTransform();
                info.m_friction = s.getFriction();
                info.m_restitution = s.getRestitution();
                info.m_linearDamping = sb->getLinearDamping();
                info.m_angularDamping = sb->getAngularDamping();
                info.m_linearSleepingThreshold = sb->getLinearSleepingThreshold();
                info.m_angularSleepingThreshold = sb->getAngularSleepingThreshold();
                auto* cb = new btRigidBody(info);
                cb->setCollisionFlags(s.getCollisionFlags());
                cb->setFlags(sb->getFlags());
                cb->setLinearFactor(sb->getLinearFactor());
                cb->setAngularFactor(sb->getAngularFactor());
                cb->setLinearVelocity(sb->getLinearVelocity());
                cb->setAngularVelocity(sb->getAngularVelocity());
                world_->addRigidBody(cb, group, mask);
                cb->setGravity(sb->getGravity());
                if (!cb->isStaticOrKinematicObject()) dynamic_.push_back(cb);
                c = cb;
            } else {
                c = new btCollisionObject();
                c->setCollisionShape(const_cast<btCollisionShape*>(s.getCollisionShape()));
                c->setWorldTransform(s.getWorldTransform());
                c->setFriction(s.getFriction());
                c->setRestitution(s.getRestitution());
                c->setCollisionFlags(s.getCollisionFlags());
                world_->addCollisionObject(c, group, mask);
            }
            c->setInterpolationWorldTransform(s.getInterpolationWorldTransform());
            c->forceActivationState(s.getActivationState());
            // The game's pair filter reads what each object stands for.
            if (setup_ == Setup::AsTheGame) c->setUserPointer(s.getUserPointer());
            twins_.push_back({&s, c});
        }
    }

    void clear() {
        for (Twin& t : twins_) {
            world_->removeCollisionObject(t.copy);
            delete t.copy;
        }
        twins_.clear();
        dynamic_.clear();
    }

    engine::PhysicsWorld& physics_;
    Setup setup_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    engine::detail::PairFilter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Twin> twins_;
    std::vector<btRigidBody*> dynamic_;
};

/// The bare Bullet step of the game's world: the twin follows the game (untimed) and steps once;
/// the seconds of the step alone.
inline double bare_bullet_step(BulletTwin& twin, float seconds) {
    twin.follow();
    const auto t0 = std::chrono::steady_clock::now();
    twin.step(seconds);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace bench
