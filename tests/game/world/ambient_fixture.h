#pragma once
// Small scenes for the ambient life and effect components: objects with colliders and bodies,
// a ground to stand on, and frames of a chosen length.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace ambienttest {

using engine::Object;
using engine::Vec3;

struct Scene {
    engine::World world;

    Object& Make(const std::string& name, Vec3 at = Vec3(0.0f), Object* parent = nullptr) {
        Object& o = world.create(name, parent);
        o.transform().set_local_position(at);
        return o;
    }
    Object& Box(const std::string& name, Vec3 at, Vec3 size, bool trigger = false,
                Object* parent = nullptr) {
        Object& o = Make(name, at, parent);
        o.add<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.set_size(size);
            b.set_trigger(trigger);
        });
        return o;
    }
    Object& Sphere(const std::string& name, Vec3 at, float radius, bool trigger = false) {
        Object& o = Make(name, at);
        o.add<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.set_radius(radius);
            s.set_trigger(trigger);
        });
        return o;
    }
    /// A flat ground whose top is at height 0.
    Object& Ground() { return Box("Ground", {0.0f, -5.0f, 0.0f}, {400.0f, 10.0f, 400.0f}); }
    engine::RigidBody& Body(Object& o, bool gravity, bool kinematic = false) {
        return o.add<engine::RigidBody>([&](engine::RigidBody& b) {
            b.set_use_gravity(gravity);
            b.set_kinematic(kinematic);
        });
    }
    /// Frames of `dt` seconds, each with as many physics steps as the clock gives.
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    void Run(double seconds, double dt = 0.02) { world.run_for(seconds, dt); }
    /// Warnings, errors and calls ended on a missing object so far.
    std::size_t Problems() {
        std::size_t n = world.log().missing_counts().size();
        for (const auto& line : world.log().lines()) n += line.level != engine::LogLevel::Info;
        return n;
    }
};

}  // namespace ambienttest
