#pragma once
// Small scenes for the course props: a world with a physics world, objects placed by world
// position, and frames run at a chosen frame time.

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace propstest {

using engine::Object;
using engine::Vec3;

struct PropScene {
    engine::World world;

    Object& Place(const std::string& name, Vec3 at, Object* parent = nullptr) {
        Object& o = world.create(name, parent);
        o.transform().set_position(at);
        return o;
    }
    Object& Trigger(const std::string& name, Vec3 at, Vec3 size, Object* parent = nullptr) {
        Object& o = Place(name, at, parent);
        o.add<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.set_size(size);
            b.set_trigger(true);
        });
        return o;
    }
    /// A ball with a body, gravity off, tagged `tag`.
    Object& Ball(const std::string& name, Vec3 at, const std::string& tag, Object* parent = nullptr) {
        Object& o = Place(name, at, parent);
        o.set_tag(tag);
        o.add<engine::SphereCollider>().set_radius(0.25f);
        o.add<engine::RigidBody>().set_use_gravity(false);
        return o;
    }
    /// Frames of `dt` for `seconds`.
    void Run(double seconds, double dt = 1.0 / 60.0) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) world.step(dt);
    }
};

}  // namespace propstest
