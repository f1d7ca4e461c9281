/*
 * Decides in each frame whether a character chases, follows or stands, from the avatar's mode, an
 * on/off switch and the progress counted at the start. Chasing and following share one running
 * step and differ within catch distance: a chase ends in a message and a delayed reset, following
 * in a greeting. `startSoundPlayed`, `greeted` and `resetPending` keep these per-frame branches
 * from repeating their sounds and the reset. ResetPos moves both parties and rearms the chase.
 */
#include "game/state/chaser_npc.h"

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/player/body_motion_controller.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/store_keys.h"

namespace {
// Indices into `animParams`. The first four name animator bools; the last is the message text and
// must not be passed to the animator.
enum Param { kPose = 0, kRun = 1, kIdle = 2, kCatch = 3, kCaughtText = 4 };
// Equals the size of `progressFlags`, so the count matches it when none of the eight modes is
// still locked.
constexpr int kAllOpen = 8;
}  // namespace

void ChaserNpc::on_start() {
    voice = get_component<engine::AudioSource>();
    homePosition = transform().position();
    difficulty = world().store().get_int(StoreKeys::difficulty, 0);
    // With the count left at 0, free roam takes the chase branch and not the companion one.
    if (readsProgress != 1) return;
    for (int i = 0; i < static_cast<int>(progressFlags.size()); ++i) {
        const std::string key =
            StoreKeys::EventKey(firstCountedMode + i, countedArea, difficulty, StoreKeys::areaUnlockedSuffix);
        progressFlags[static_cast<std::size_t>(i)] = world().store().get_int(key, 0);
        // A stored value other than 1 does not count. The class counts here alone, so a later
        // unlock takes effect at the next start.
        if (progressFlags[static_cast<std::size_t>(i)] == 1) ++progressCount;
    }
}

void ChaserNpc::frame_step() {
    const int mode = bodyMotion->gameMode;
    const float dt = world().time().delta_time;
    // Tested before the mode, so an inactive avatar or a switched-off chase leaves the character
    // idle even in a race.
    if (!target->active_in_hierarchy() || !chaseEnabled) {
        Idle();
        return;
    }
    if (progressCount < kAllOpen && mode == GameMode::FreeRoam) {
        if (!startSoundPlayed) {
            PlayTwice(chaseStartSound);
            startSoundPlayed = true;
        }
        ChaseStep(dt);
    } else if (mode == GameMode::ObstacleRace || mode == GameMode::Race ||
               (progressCount == kAllOpen && mode == GameMode::FreeRoam)) {
        if (!startSoundPlayed) {
            voice->play_one_shot(followSound);
            startSoundPlayed = true;
        }
        FollowStep(dt);
    } else {
        Idle();
    }
}

void ChaserNpc::Idle() {
    animator->set_bool(animParams[kRun], false);
    animator->set_bool(animParams[kIdle], true);
}

void ChaserNpc::PlayTwice(const engine::AudioClipPtr& clip) {
    voice->play_one_shot(clip);
    voice->play_one_shot(clip);
}

// From the top of the character's own hierarchy: the object that moves as a whole.
float ChaserNpc::DistanceToTarget() const {
    return glm::distance(target->transform().position(), object().root().transform().position());
}

void ChaserNpc::RunAfter(float dt) {
    // forward() is already a world direction, so the step is taken in world space. At 3.5 units
    // per second a frame of 0.02 s covers 0.07 units, on the heading from before this frame's
    // turn.
    transform().translate(transform().forward() * (runSpeed * dt), engine::Space::World);
    animator->set_bool(animParams[kPose], false);
    animator->set_bool(animParams[kIdle], false);
    animator->set_bool(animParams[kRun], true);
    TurnToTarget(dt);
}

void ChaserNpc::ChaseStep(float dt) {
    if (DistanceToTarget() >= catchDistance) {
        RunAfter(dt);
        return;
    }
    animator->set_bool(animParams[kPose], false);
    animator->set_bool(animParams[kRun], false);
    animator->set_bool(animParams[kCatch], true);
    // Following is what sets `greeted`, so this sound needs an earlier greeting; clearing the flag
    // also allows the next greeting.
    if (greeted) {
        voice->play_one_shot(chaseStartSound);
        greeted = false;
    }
    caughtMessage->get_component<engine::Text>()->set_text(animParams[kCaughtText]);
    caughtMessage->set_active(true);
    // This branch runs in every frame the avatar stays within 5 units, also during the 3.5 s wait.
    // Without the flag each of those frames would start another reset.
    if (!resetPending) {
        start_routine(ResetPos());
        resetPending = true;
    }
}

void ChaserNpc::FollowStep(float dt) {
    if (DistanceToTarget() >= catchDistance) {
        RunAfter(dt);
        return;
    }
    animator->set_bool(animParams[kRun], false);
    animator->set_bool(animParams[kIdle], true);
    // The flag stays set when the avatar runs off and is reached again, so there is one greeting
    // until a catch clears it.
    if (!greeted) {
        PlayTwice(followSound);
        greeted = true;
    }
}

void ChaserNpc::TurnToTarget(float dt) {
    const engine::Vec3 towards = target->transform().position() - transform().position();
    const engine::Quat look = engine::look_rotation(towards, engine::kUp, transform().rotation());
    // With turnRate 2 and a frame of 0.02 s this covers 4 percent of the remaining angle, so the
    // character swings round gradually and does not snap to the avatar.
    transform().set_rotation(engine::slerp(transform().rotation(), look, turnRate * dt));
}

engine::Routine ChaserNpc::ResetPos() {
    co_await engine::wait(resetWait);
    EventController& controller = *target->get_component<EventController>();
    controller.fader->set_active(true);
    controller.FaderOff();
    engine::Vec3 back = target->get_component<GroundZoneTracker>()->savedPosition;
    // A saved position of exactly (0, 0, 0) is taken as nothing saved, and the avatar goes to the
    // first start marker instead.
    if (back == engine::Vec3(0.0f))
        back = engine::at(world().find_with_tag(courseTag)->get_component<EventCourse>()->startMarkers, 0)
                   ->transform()
                   .position();
    target->transform().set_position(back);
    transform().set_position(homePosition);
    animator->set_bool(animParams[kCatch], false);
    const int area = world().find_with_tag(gameStateTag)->get_component<GameState>()->area;
    // Decided by the area the game state holds after the wait; outside areas 1 and 8 the character
    // then stands idle.
    chaseEnabled = area == 1 || area == 8;
    // Cleared so that the next chase opens with its sound again; `resetPending` below lets the
    // next catch start a new reset.
    startSoundPlayed = false;
    resetPending = false;
}

const engine::HandlerTable* ChaserNpc::handlers() const {
    static const auto table = engine::HandlerTable().add("ResetPos", &ChaserNpc::ResetPos);
    return &table;
}
