#pragma once
// Small scenes for the physics tests: boxes, spheres and capsules, with or without bodies, and a
// component that writes down every message it hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using engine::Vec3;

/// Writes "<listener> <message> <other object>" for each message into a shared list.
struct Listener : engine::Component {
    std::string name;
    std::vector<std::string>* heard = nullptr;
    engine::Collision last;

    void note(const std::string& what, const engine::Collider& other) {
        if (heard) heard->push_back(name + " " + what + " " + other.object().name());
    }
    void on_trigger_enter(engine::Collider& o) override { note("trigger_enter", o); }
    void on_trigger_stay(engine::Collider& o) override { note("trigger_stay", o); }
    void on_trigger_exit(engine::Collider& o) override { note("trigger_exit", o); }
    void on_collision_enter(const engine::Collision& c) override {
        last = c;
        note("collision_enter", *c.collider);
    }
    void on_collision_stay(const engine::Collision& c) override {
        last = c;
        note("collision_stay", *c.collider);
    }
    void on_collision_exit(const engine::Collision& c) override {
        last = c;
        note("collision_exit", *c.collider);
    }
};

/// A world with helpers to build small scenes in; tests make one per case where cases differ.
struct Scene {
    engine::World world;
    std::vector<std::string> heard;

    engine::PhysicsWorld& physics() { return world.service<engine::PhysicsWorld>(); }

    /// An object at the world position `at`.
    engine::Object& object(const std::string& name, const Vec3& at, engine::Object* parent = nullptr) {
        engine::Object& o = world.create(name, parent);
        o.transform().set_position(at);
        return o;
    }
    engine::Object& box(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false,
                        engine::Object* parent = nullptr) {
        engine::Object& o = object(name, at, parent);
        o.add<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.set_size(size);
            b.set_trigger(trigger);
        });
        return o;
    }
    engine::Object& sphere(const std::string& name, const Vec3& at, float radius, bool trigger = false) {
        engine::Object& o = object(name, at);
        o.add<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.set_radius(radius);
            s.set_trigger(trigger);
        });
        return o;
    }
    /// A body on `o`; gravity off unless asked for, so that motion comes only from the test.
    engine::RigidBody& body(engine::Object& o, bool gravity = false, bool kinematic = false) {
        return o.add<engine::RigidBody>([&](engine::RigidBody& b) {
            b.set_use_gravity(gravity);
            b.set_kinematic(kinematic);
            b.set_angular_drag(0.0f);
        });
    }
    Listener& listen(engine::Object& o, const std::string& name) {
        return o.add<Listener>([&](Listener& l) {
            l.name = name;
            l.heard = &heard;
        });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(0.02, 1);
    }
    /// What was heard since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
};

class PhysicsTest : public ::testing::Test, public Scene {};

}  // namespace physics_test
