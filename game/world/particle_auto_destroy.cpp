/*
 * Enabling starts a routine that waits between looks and ends itself once it has switched off or
 * destroyed the object.
 */
#include "game/world/particle_auto_destroy.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace {
constexpr double kCheckPause = 0.5;
}

void ParticleAutoDestroy::on_enable() {
    start_routine(CheckIfAlive());
}

engine::Routine ParticleAutoDestroy::CheckIfAlive() {
    const engine::Ref<engine::ParticleSystem> particles = get_component<engine::ParticleSystem>();
    while (particles) {
        co_await engine::wait(kCheckPause);
        // Tested again after the wait, as the particle system may have gone meanwhile; the loop
        // then ends.
        if (particles && !particles->is_alive(true)) {
            if (deactivateOnly)
                object().set_active(false);
            else
                world().destroy(object());
            co_return;
        }
    }
}
