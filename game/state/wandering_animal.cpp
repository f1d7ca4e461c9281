/*
 * Drives the animal as a small state machine stepped once per frame. Fleeing overrides everything
 * and leaves the timers alone, so an interrupted leg or rest resumes where it stopped. Otherwise a
 * leg runs until its time is used up, and the action drawn at its start decides what follows.
 */
#include "game/state/wandering_animal.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"

void WanderingAnimal::on_create() {
    transform().set_euler_angles({0.0f, static_cast<float>(world().random().range(0, 360)), 0.0f});
    animator_ = get_component<engine::Animator>();
}

void WanderingAnimal::frame_step() {
    const float dt = world().time().delta_time;
    engine::Transform& t = transform();
    if (fleeing) {
        // Player position to own position points away from the player, so the forward move below
        // increases the distance.
        t.set_rotation(engine::look_rotation(t.position() - player->transform().position(), engine::kUp, t.rotation()));
        t.translate(engine::Vec3(0.0f, 0.0f, fleeFactor * walkSpeed * dt));
        animator_->set_bool(walkParameter, true);
        animator_->set_bool(idleActionParameter, false);
        return;
    }
    if (walkTimer < walkDuration) {
        if (!walking) {
            // Runs once per leg, so a blend of 1 takes the whole turn at once and a smaller one
            // stops part way.
            targetAngles.y += world().random().range(-legTurn, legTurn);
            t.set_euler_angles(engine::slerp(t.euler_angles(), targetAngles, turnBlend));
            // Draws 0 to 6: two of seven values walk on, one plays the idle action, four rest.
            nextAction = world().random().range(0, 7);
            idleTimer = 0.0f;
            animator_->set_bool(idleActionParameter, false);
            animator_->set_bool(walkParameter, true);
            walking = true;
        }
        t.translate(engine::Vec3(0.0f, 0.0f, walkSpeed * dt));
        walkTimer += dt;
        return;
    }
    switch (nextAction) {
        case 2:
        case 3:
            // The next leg, in a new direction, starts on the next frame.
            walking = false;
            walkTimer = 0.0f;
            animator_->set_bool(walkParameter, true);
            animator_->set_bool(idleActionParameter, false);
            break;
        case 6:
            // The idle action lasts twice the rest.
            animator_->set_bool(walkParameter, false);
            animator_->set_bool(idleActionParameter, true);
            // Counting at half speed, an idleDuration of 3 lasts about 6 seconds.
            if (idleTimer < idleDuration) idleTimer += 0.5f * dt;
            else EndRest();
            break;
        default:
            animator_->set_bool(walkParameter, false);
            animator_->set_bool(idleActionParameter, false);
            if (idleTimer < idleDuration) idleTimer += dt;
            else EndRest();
            break;
    }
}

void WanderingAnimal::EndRest() {
    walkTimer = 0.0f;
    walking = false;
}
