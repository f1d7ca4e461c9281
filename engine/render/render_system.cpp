#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility_listener.h"

namespace engine {

namespace {

template <class T>
void drop(std::vector<Ref<T>>& list, const Component* c) {
    std::erase_if(list, [c](const Ref<T>& r) { return !r || r.get() == c; });
}

// Copies of the live entries, so that a call may add or remove entries meanwhile.
template <class T>
std::vector<Ref<T>> live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    return list;
}

}  // namespace

void RenderSystem::track(Renderer& r) { renderers_.emplace_back(&r); }
void RenderSystem::track(Camera& c) { cameras_.emplace_back(&c); }
void RenderSystem::track(ParticleSystem& p) { particles_.emplace_back(&p); }

void RenderSystem::component_destroyed(Component& c) {
    if (dynamic_cast<Renderer*>(&c)) drop(renderers_, &c);
    else if (dynamic_cast<Camera*>(&c)) drop(cameras_, &c);
    else if (dynamic_cast<ParticleSystem*>(&c)) drop(particles_, &c);
}

void RenderSystem::animate(float dt) {
    for (const Ref<ParticleSystem>& p : live(particles_))
        if (p && p->is_active_and_enabled()) p->advance(dt);
}

void RenderSystem::update_visibility() {
    for (const Ref<Renderer>& r : live(renderers_)) {
        if (!r) continue;
        const bool seen = r->is_active_and_enabled();
        if (seen == r->visible_) continue;
        r->visible_ = seen;
        Object& o = r->object();
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            auto* l = dynamic_cast<VisibilityListener*>(o.components()[i].get());
            if (!l) continue;
            if (seen) world_.guarded("on_became_visible", [&] { l->on_became_visible(); });
            else world_.guarded("on_became_invisible", [&] { l->on_became_invisible(); });
        }
    }
}

void RenderSystem::render() {
    ++frames_;
    update_visibility();
    std::vector<Ref<Camera>> cams = live(cameras_);
    std::stable_sort(cams.begin(), cams.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a.raw()->depth < b.raw()->depth;
    });
    for (const Ref<Camera>& c : cams)
        if (c && c->is_active_and_enabled()) c->draw(false, c->replacement_shader(), c->replacement_tag());
}

}  // namespace engine
