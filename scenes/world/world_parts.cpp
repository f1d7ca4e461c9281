/*
 * Small factories with which the scene builders put objects into the world. StaticBox and
 * TriggerBox place their object through Make and add a collider, while WorldLabel and
 * WithTextChild call the world directly and set no position. The returned reference is to the
 * object or component just created, so the caller can go on setting it up.
 */
#include "scenes/world/world_build.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace scenes::world {

engine::Object& Make(engine::World& world, const std::string& name, engine::Object* parent, engine::Vec3 at) {
    engine::Object& o = world.create(name, parent);
    o.transform().set_local_position(at);
    return o;
}

engine::Object& StaticBox(engine::World& world, const std::string& name, engine::Object* parent, engine::Vec3 at,
                          engine::Vec3 size) {
    engine::Object& o = Make(world, name, parent, at);
    o.add<engine::BoxCollider>().set_size(size);
    return o;
}

engine::Object& TriggerBox(engine::World& world, const std::string& name, engine::Object* parent, engine::Vec3 at,
                           engine::Vec3 size) {
    engine::Object& o = Make(world, name, parent, at);
    auto& box = o.add<engine::BoxCollider>();
    box.set_size(size);
    box.set_trigger(true);
    return o;
}

engine::Text& WorldLabel(engine::World& world, const std::string& name, engine::Object& parent, std::string text) {
    auto& label = world.create(name, &parent).add<engine::Text>();
    label.set_text(std::move(text));
    label.set_raycast_target(false);
    return label;
}

engine::Object& WithTextChild(engine::World& world, const std::string& name, engine::Object& parent) {
    engine::Object& o = world.create(name, &parent);
    // An object named "Sign" gets the children "Sign mark" and "Sign text"; the label's wording is
    // left to the default argument.
    world.create(name + " mark", &o);
    WorldLabel(world, name + " text", o);
    return o;
}

engine::ParticleSystem& Burst(engine::Object& o, float seconds, float rate, bool on_awake) {
    auto& p = o.add<engine::ParticleSystem>();
    p.play_on_awake = on_awake;
    p.looping = false;
    p.duration = seconds;
    // One length serves for emitting and for living: at 2 seconds, a particle born last can stay
    // until about second 4.
    p.start_lifetime = seconds;
    p.rate_over_time = rate;
    return p;
}

}  // namespace scenes::world
