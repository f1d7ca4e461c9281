#pragma once
// A butterfly of the free-roam world. Left alone it flies slowly to its flower; with the player
// near (its creature sensor tells it) it turns away and flees in short random turns and bursts
// of speed while a catch timer runs. Kept near for the catch time, it is caught: it stops,
// records itself through its collectible and is hidden in two steps.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/routine.h"

class Butterfly : public engine::Component {
public:
    /// Units per second: resting, the first second after a new heading, and the rest.
    static constexpr float restingSpeed = 1.5f;
    static constexpr float turningSpeed = 4.0f;
    static constexpr float fleeingSpeed = 6.0f;
    /// A new heading every this many seconds, up to this many degrees either way.
    static constexpr float headingPeriod = 2.0f;
    static constexpr float headingHold = 1.0f;
    static constexpr float headingSpread = 5.0f;
    /// The layer of the flowers the butterflies fly to.
    static constexpr int flowerLayer = 12;
    static constexpr double firstHideWait = 3.0;
    static constexpr double secondHideWait = 7.0;

    bool playerNear = false;
    /// A one-time request to face away from the player.
    bool turnAway = false;
    bool caught = false;
    float catchTime = 10.0f;
    float catchTimer = 0.0f;
    float flightSpeed = restingSpeed;
    /// The turn toward the flower per second, as a fraction of the way.
    float turnRate = 1.0f;
    float wanderTimer = 0.0f;
    bool holdHeading = false;
    /// The fleeing heading, as rotation angles in degrees.
    engine::Vec3 targetAngles{0.0f};
    engine::Constraints savedConstraints = engine::Constraints::None;
    engine::Ref<engine::Object> player;
    /// The flower is the first of its children on the flowers' layer.
    engine::Ref<engine::Object> flowerGroup;
    engine::Ref<engine::Object> flower;
    /// Carries the catch particles.
    engine::Ref<engine::Object> catchEffect;
    /// Its first child goes 3 s after the catch, the whole of it 7 s later.
    engine::Ref<engine::Object> caughtDisplay;

    void on_enable() override;
    void frame_step() override;

    /// Shows the catch effect on the next frame.
    engine::Routine Winn();

    const engine::HandlerTable* handlers() const override;

private:
    void Catch();
    void Flee(float dt);
    engine::Routine CaughtRoutine();
    engine::Routine HideRoutine();
};
