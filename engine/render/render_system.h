#pragma once
// The render turn of the frame, headless: it advances the particle systems, tells renderers'
// objects when they start or stop being seen, and lets every enabled camera on an active object
// render once, in order of depth (equal depths in creation order). A renderer can only start or
// stop being seen when it is enabled or disabled (its object shown or hidden included), so only
// the renderers that were are looked at.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class Renderer;
class Camera;
class ParticleSystem;

class RenderSystem : public System {
public:
    explicit RenderSystem(World& world) : world_(world) {}

    /// `r` was enabled or disabled since the last render.
    void seen_may_change(Renderer& r);
    void track(Camera& c);
    void track(ParticleSystem& p);

    /// Advances each enabled particle system on an active object by `dt`.
    void animate(float dt) override;
    /// Whether particle systems with nothing to move on may rest (on from the start); turning it
    /// off keeps every system advanced every frame from then on, as a measure to compare against.
    void let_particles_rest(bool on) { particles_may_rest_ = on; }
    /// Visibility notices, then the cameras' renders.
    void render() override;
    void component_destroyed(Component& c) override;

    /// The cameras made so far and not destroyed, in the order they were made.
    const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
    /// The frames rendered so far.
    std::uint64_t frames() const { return frames_; }

private:
    void update_visibility();
    World& world_;
    std::vector<Ref<Renderer>> seen_changes_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<std::size_t> order_;  // the cameras' places in cameras_, by depth, for one render
    std::vector<Ref<ParticleSystem>> particles_;
    std::uint64_t frames_ = 0;
    int walking_ = 0;  // walks of the lists under way
    bool particles_may_rest_ = true;
};

}  // namespace engine
