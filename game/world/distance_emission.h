#pragma once
// Lets a particle system emit only while a target is near: at a fixed interval it measures the
// distance to the target and sets the emission's rate multiplier to its base rate within the
// near distance and to 0 beyond it (the far distance only sets how the step is worked out).

#include "engine/core/component.h"
#include "engine/core/handlers.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class DistanceEmission : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float farDistance = 500.0f;
    float nearDistance = 150.0f;
    /// Seconds between checks.
    float checkInterval = 1.0f;
    /// The system's rate multiplier at start, as a whole number.
    int baseRate = 0;
    engine::Ref<engine::ParticleSystem> particles;

    void on_start() override;
    void CheckDistance();

    const engine::HandlerTable* handlers() const override;

    /// The share of the base rate at distance `d`: 1 or 0.
    static int EmissionStep(float d, float nearDistance, float farDistance);

private:
    float DistanceToTarget() const;
};
