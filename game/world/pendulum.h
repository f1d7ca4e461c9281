#pragma once
// A weight (the bob) swinging on a rope from a fixed point (the pivot), by a simulation of its
// own: gravity and the rope's tension integrated in fixed steps of 0.01 s of game time, the bob
// drawn each frame between the last two simulated positions, and the rope drawn as a line from
// the pivot to the bob. It swings all the time; the start of a pendulum challenge puts it back in
// its start pose at rest.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class LineRenderer;
}

class Pendulum : public engine::Component {
public:
    engine::Ref<engine::Object> pivot;
    engine::Ref<engine::Object> bob;
    /// Multiplies both the gravity and the tension (it is not divided out).
    float mass = 1.0f;
    /// The bob's farthest distance from the pivot; measured at start.
    float ropeLength = 2.0f;
    engine::Vec3 bobStartPosition{0.0f};
    bool bobStartSet = false;
    engine::Vec3 gravityDirection{0.0f};
    engine::Vec3 tensionDirection{0.0f};
    float tensionForce = 0.0f;
    float gravityForce = 0.0f;
    engine::Vec3 velocity{0.0f};
    engine::Vec3 currentPosition{0.0f};
    engine::Vec3 previousPosition{0.0f};
    engine::Ref<engine::LineRenderer> ropeLine;
    float simulatedTime = 0.0f;
    float stepTime = 0.01f;
    /// The game time seen at the previous frame.
    double lastTime = 0.0;
    /// Game time not yet simulated.
    float accumulator = 0.0f;
    /// At most this many steps in one frame: a long stall is skipped, not caught up.
    static constexpr int maxStepsPerFrame = 50;

    void on_enable() override;
    void on_start() override;
    void frame_step() override;

    /// Puts the bob back on its start position (or measures the rope if it has none).
    virtual void ResetPendulumPosition();
    /// Zero velocity; the simulation goes on from where the bob is drawn.
    virtual void ResetPendulumForces();
    void PlaceBob(engine::Vec3 p);
    void MeasureRope();
    static engine::Vec3 ClampToRope(engine::Vec3 from, engine::Vec3 toward, float distance);
    /// One step of `dt`: the bob's new position; updates the velocity and the forces.
    engine::Vec3 SimulateStep(engine::Vec3 position, float dt);
};
