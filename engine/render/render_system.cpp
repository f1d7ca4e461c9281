#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility_listener.h"

namespace engine {

namespace {

/// While a list is walked, entries dropped are emptied rather than erased, so that the walk can
/// go on; the next walk sweeps them out.
template <class T>
void drop(std::vector<Ref<T>>& list, const Component* c, int walking) {
    if (walking == 0) {
        std::erase_if(list, [c](const Ref<T>& r) { return !r || r.get() == c; });
        return;
    }
    for (Ref<T>& r : list)
        if (r && r.get() == c) r.reset();
}

/// Calls `f` on each live entry there is when the walk starts (entries added by a call wait for
/// the next walk).
template <class T, class F>
void each_live(std::vector<Ref<T>>& list, int& walking, F&& f) {
    if (walking == 0) std::erase_if(list, [](const Ref<T>& r) { return !r; });
    struct Walk {
        int& n;
        explicit Walk(int& w) : n(w) { ++n; }
        ~Walk() { --n; }
    } walk(walking);
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (list[i]) f(*list[i].raw());
}

}  // namespace

void RenderSystem::seen_may_change(Renderer& r) { seen_changes_.emplace_back(&r); }
void RenderSystem::track(Camera& c) { cameras_.emplace_back(&c); }
void RenderSystem::track(ParticleSystem& p) { particles_.emplace_back(&p); }

void RenderSystem::component_destroyed(Component& c) {
    const unsigned kinds = c.engine_kinds();
    if (kinds & detail::RendererKind) drop(seen_changes_, &c, walking_);
    else if (kinds & detail::CameraKind) drop(cameras_, &c, walking_);
    else if (kinds & detail::ParticleKind) drop(particles_, &c, walking_);
}

void RenderSystem::animate(float dt) {
    if (walking_ > 0) {
        each_live(particles_, walking_, [dt](ParticleSystem& p) {
            if (p.is_active_and_enabled()) p.advance(dt);
        });
        return;
    }
    // Advancing calls no game code, so the list can be swept in the same walk. Systems with
    // nothing to move on leave it until played or given particles; their clock starts again
    // from nought, since with no particle left no time of death depends on it.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Ref<ParticleSystem>& r = particles_[i];
        if (!r) continue;
        ParticleSystem& p = *r.raw();
        if (p.is_active_and_enabled()) p.advance(dt);
        if (particles_may_rest_ && p.idle()) {
            p.resting_ = true;
            p.clock_ = 0.0;
            continue;
        }
        if (kept != i) particles_[kept] = std::move(r);
        ++kept;
    }
    particles_.resize(kept);
}

void RenderSystem::update_visibility() {
    // Changes made by the notices wait for the next render.
    std::vector<Ref<Renderer>> changed;
    changed.swap(seen_changes_);
    each_live(changed, walking_, [this](Renderer& r) {
        const bool seen = r.is_active_and_enabled();
        if (seen == r.visible_) return;
        r.visible_ = seen;
        Object& o = r.object();
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            auto* l = dynamic_cast<VisibilityListener*>(o.components()[i].get());
            if (!l) continue;
            if (seen) world_.guarded("on_became_visible", [&] { l->on_became_visible(); });
            else world_.guarded("on_became_invisible", [&] { l->on_became_invisible(); });
        }
    });
}

void RenderSystem::render() {
    ++frames_;
    update_visibility();
    if (walking_ == 0) std::erase_if(cameras_, [](const Ref<Camera>& r) { return !r; });
    // The few cameras in order of depth, equal depths in making order (an insertion sort keeps
    // them so and needs no memory of its own). The order is of the cameras there are now: one
    // made by a camera's hooks waits for the next frame, one destroyed by them is passed over.
    order_.clear();
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        const float depth = cameras_[i].raw()->depth;
        std::size_t at = order_.size();
        while (at > 0 && depth < cameras_[order_[at - 1]].raw()->depth) --at;
        order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), i);
    }
    struct Walk {
        int& n;
        explicit Walk(int& w) : n(w) { ++n; }
        ~Walk() { --n; }
    } walk(walking_);
    for (std::size_t i : order_) {
        const Ref<Camera>& c = cameras_[i];
        if (c && c->is_active_and_enabled()) c.raw()->draw(false, c.raw()->replacement_shader(), c.raw()->replacement_tag());
    }
}

}  // namespace engine
