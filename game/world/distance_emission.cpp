#include "game/world/distance_emission.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace {

constexpr const char* kCheckDistance = "CheckDistance";

/// A multiplier as a whole number, towards zero; one that is no number at all, or beyond any
/// rate, gives 0 or the largest rate.
int WholeRate(float v) {
    if (!std::isfinite(v)) return 0;
    constexpr float kMost = 1e9f;
    return static_cast<int>(std::trunc(std::clamp(v, -kMost, kMost)));
}

}  // namespace

const engine::HandlerTable* DistanceEmission::handlers() const {
    static const auto table =
        engine::HandlerTable().add(kCheckDistance, &DistanceEmission::CheckDistance);
    return &table;
}

float DistanceEmission::DistanceToTarget() const {
    return glm::distance(transform().position(), target->transform().position());
}

int DistanceEmission::EmissionStep(float d, float nearDistance, float farDistance) {
    // Equal distances would divide by zero: the step then lies at the near distance itself.
    if (farDistance == nearDistance) return d <= nearDistance ? 1 : 0;
    const float f = 1.0f - (d - nearDistance) / (farDistance - nearDistance);
    if (std::isnan(f)) return 0;
    return static_cast<int>(std::trunc(std::clamp(f, 0.0f, 1.0f)));
}

void DistanceEmission::on_start() {
    particles = get_component<engine::ParticleSystem>();
    baseRate = WholeRate(particles->rate_over_time_multiplier);
    invoke_repeating(kCheckDistance, checkInterval, checkInterval);
    particles->rate_over_time_multiplier =
        DistanceToTarget() < nearDistance ? static_cast<float>(baseRate) : 0.0f;
}

void DistanceEmission::CheckDistance() {
    const int f = EmissionStep(DistanceToTarget(), nearDistance, farDistance);
    particles->rate_over_time_multiplier = static_cast<float>(f * baseRate);
}
