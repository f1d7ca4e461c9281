/*
 * Picks one of two kinds of flight in each frame by `playerNear`: gliding toward a flower, or
 * fleeing while the catch timer adds up. When the timer passes its limit, Catch records the find
 * and starts two chained routines that take the display away. `caught` then blocks the fleeing
 * branch, which keeps Catch from running again.
 */
#include "game/state/butterfly.h"

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/state/collectible.h"

void Butterfly::on_enable() {
    // Kept because Catch replaces the constraints; Flee puts these back in every frame it runs.
    savedConstraints = get_component<engine::RigidBody>()->constraints();
    catchEffect->get_component<engine::ParticleSystem>()->stop();
    if (!flowerGroup) return;
    for (engine::Object* child : flowerGroup->children())
        if (child->layer() == flowerLayer) {
            flower = child;
            break;
        }
}

void Butterfly::frame_step() {
    const float dt = world().time().delta_time;
    engine::Transform& t = transform();
    if (!playerNear) {
        flightSpeed = restingSpeed;
        if (!flower) return;
        const engine::Quat look = engine::look_rotation(flower->transform().position() - t.position(), engine::kUp,
                                                        t.rotation());
        // Turns by a share of the remaining angle: with turnRate 1 and a frame of 0.02 s that is 2
        // percent, so the turn slows as it nears the flower's direction.
        t.set_rotation(engine::slerp(t.rotation(), look, dt * turnRate));
        t.translate(engine::Vec3(0.0f, 0.0f, flightSpeed * dt));
        return;
    }
    if (turnAway) {
        t.set_rotation(engine::look_rotation(t.position() - player->transform().position(), engine::kUp, t.rotation()));
        turnAway = false;
    }
    if (caught) return;
    // Nothing in this class sets the timer back when the player leaves, so several short visits
    // add up to the catch time.
    catchTimer += dt;
    if (catchTimer > catchTime) Catch();
    else Flee(dt);
}

void Butterfly::Catch() {
    get_component<engine::Collider>()->set_trigger(true);
    engine::RigidBody& body = *get_component<engine::RigidBody>();
    // A trigger collider no longer rests on anything, so with gravity left on the butterfly would
    // sink through the ground.
    body.set_use_gravity(false);
    body.set_constraints(engine::Constraints::FreezeRotation);
    get_component<Collectible>()->GetButterfly();
    catchEffect->get_component<engine::ParticleSystem>()->play();
    start_routine(CaughtRoutine());
    caught = true;
}

// Bursts of speed on a heading that drifts: each new heading is flown at the turning speed for
// its first second (on the angles the butterfly already has), then at full speed on it.
void Butterfly::Flee(float dt) {
    get_component<engine::RigidBody>()->set_constraints(savedConstraints);
    transform().translate(engine::Vec3(0.0f, 0.0f, flightSpeed * dt));
    const float t = wanderTimer;
    wanderTimer += dt;
    if (t >= headingHold) holdHeading = false;
    else if (holdHeading) return;
    transform().set_euler_angles(targetAngles);
    flightSpeed = fleeingSpeed;
    // The angles drawn here are applied once the hold ends: the butterfly flies 1 s at speed 4 on
    // its old angles, then about 1 s at speed 6 on the new ones.
    if (wanderTimer > headingPeriod) {
        wanderTimer = 0.0f;
        targetAngles.y += world().random().range(-headingSpread, headingSpread);
        flightSpeed = turningSpeed;
        holdHeading = true;
    }
}

engine::Routine Butterfly::CaughtRoutine() {
    co_await engine::wait(firstHideWait);
    caughtDisplay->child(0).set_active(false);
    // Chained, so the second wait begins after the first and the whole display goes 10 s after the
    // catch.
    start_routine(HideRoutine());
}

engine::Routine Butterfly::HideRoutine() {
    co_await engine::wait(secondHideWait);
    caughtDisplay->set_active(false);
}

engine::Routine Butterfly::Winn() {
    co_await engine::next_frame();
    catchEffect->set_active(true);
}

const engine::HandlerTable* Butterfly::handlers() const {
    static const auto table = engine::HandlerTable().add("Winn", &Butterfly::Winn);
    return &table;
}
