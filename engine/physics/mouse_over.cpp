/*
 * Casts one ray per frame from the main camera and compares the object hit with the one remembered
 * from the frame before. Only a change sends messages, the exit to the old object before the enter
 * to the new. Listener counts per layer decide whether a ray is cast and what it can hit.
 */
#include "engine/physics/mouse_over.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace engine {

void MouseOver::listen(int layer) {
    ++listeners_;
    // A layer outside 0..31 still counts as a listener but adds nothing to the ray's mask.
    if (layer >= 0 && layer < 32) ++listenersOnLayer_[static_cast<std::size_t>(layer)];
}

void MouseOver::stop_listening(int layer) {
    if (listeners_ > 0) --listeners_;
    if (layer >= 0 && layer < 32 && listenersOnLayer_[static_cast<std::size_t>(layer)] > 0)
        --listenersOnLayer_[static_cast<std::size_t>(layer)];
}

void MouseOver::animate(float) {
    // With the last listener gone but an object still remembered, one more pass runs to clear it
    // and send its exit.
    if (listeners_ == 0 && !over_) return;
    Object* now = nullptr;
    if (listeners_ > 0)
        if (auto camera = Camera::main(world_)) {
            const Ray ray = camera->screen_point_to_ray(world_.input().mouse_position());
            std::uint32_t layers = 0;
            for (int l = 0; l < 32; ++l)
                if (listenersOnLayer_[static_cast<std::size_t>(l)] > 0) layers |= Layers::bit(l);
            if (auto hit = world_.service<PhysicsWorld>().raycast(ray, camera->far_clip, layers,
                                                                    QueryTriggers::Collide))
                now = hit->object;
        }
    if (now == over_.get()) return;
    Ref<Object> left = over_;
    // Replaced before the messages go out, so a handler asking over() gets the new object.
    over_ = Ref<Object>(now);
    if (left) tell(*left, false);
    if (now) tell(*now, true);
}

void MouseOver::tell(Object& o, bool entered) {
    if (!o.active_in_hierarchy() || o.pending_destroy()) return;
    // Collected before any handler runs, since a handler may change the object's components; each
    // entry is checked again before its call.
    std::vector<Ref<Component>> hearing;
    for (const auto& c : o.components())
        if (c->is_active_and_enabled() && dynamic_cast<MouseOverHandler*>(c.get())) hearing.emplace_back(c.get());
    for (auto& c : hearing) {
        if (!c) continue;
        Component& component = *c;
        world_.guarded(component.type_name() + (entered ? ".on_mouse_enter" : ".on_mouse_exit"), [&] {
            auto& h = dynamic_cast<MouseOverHandler&>(component);
            if (entered) h.on_mouse_enter();
            else h.on_mouse_exit();
        });
    }
}

}  // namespace engine
