/*
 * Handles two separate things that a trigger contact brings about. Entering pays out once and
 * switches the gate off, with early exits for end gates, for one mode and for group gates.
 * Staying, leaving, the physics step and disabling share the remembered rider and its former
 * parent, and all hand the rider back through Release.
 */
#include "game/results/time_bonus_gate.h"

#include <charconv>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/player/body_motion_controller.h"
#include "game/results/sound_effects.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"

namespace {

constexpr int kGroupGate = 1;
constexpr int kRisingPlatformMode = 15;

/// The shortest decimal text that reads back as `value` ("5", "2.5"), whatever the locale.
std::string FloatText(float value) {
    // The shortest form of any finite float fits in 32 characters, so the result is used without
    // an error branch.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void StopParticles(engine::Object& o) {
    if (auto particles = o.get_component<engine::ParticleSystem>()) particles->stop(false);
}

}  // namespace

// Hides the part and stops its contacts but leaves the object active, so the gate's own physics
// step still runs and can let go of a rider. The part must have both components.
void TimeBonusGate::SwitchOff(engine::Object& part) {
    part.get_component<engine::Renderer>()->set_enabled(false);
    part.get_component<engine::Collider>()->set_enabled(false);
}

// The avatar whose collider `c` is: the object of the event controller above it (or its own).
engine::Object& TimeBonusGate::AvatarOf(engine::Collider& c) {
    auto controller = c.object().get_component_in_parent<EventController>();
    return controller ? controller->object() : c.object();
}

void TimeBonusGate::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    engine::Object& avatar = AvatarOf(other);
    EventController& controller = *avatar.get_component<EventController>();

    // Tested before the mode and the bonus, so an end gate ends the event in every mode and adds
    // no seconds.
    if (object().name() == endGateNameA || object().name() == endGateNameB) {
        controller.Eventended();
        controller.resultBoardObject->set_active(true);
        SwitchOff(object());
        return;
    }
    const int mode = avatar.get_component<BodyMotionController>()->gameMode;
    // Nothing has been changed yet at this point: in this mode the gate stays visible and solid,
    // pays nothing, and can still carry the avatar.
    if (mode == kRisingPlatformMode) return;

    // Comes before the group test, so a group gate pays too, though it skips the sound, the popup
    // and the course step below.
    controller.timeLeft += bonusSeconds;
    if (gateKind == kGroupGate) {
        // Reaches only the direct children of the topmost object; each may lack a renderer or a
        // collider, hence the tests.
        for (engine::Object* member : object().root().children()) {
            if (auto renderer = member->get_component<engine::Renderer>()) renderer->set_enabled(false);
            if (auto collider = member->get_component<engine::Collider>()) collider->set_enabled(false);
        }
        return;
    }
    SwitchOff(object());
    if (object().child_count() > 0) {
        engine::Object& sparks = object().child(0);
        StopParticles(sparks);
        if (sparks.child_count() > 0) StopParticles(sparks.child(0));
    }
    soundEffects->Addedtimesound();
    // Filled in before the popup is shown, so it comes up with this gate's number: 5 reads "+5",
    // 2.5 reads "+2.5".
    bonusPopup->get_component_in_children<engine::Text>(true)->set_text(bonusPopupPrefix + FloatText(bonusSeconds));
    bonusPopup->set_active(true);
    if (mode == 2 || mode == 11)
        world().find_with_tag(eventCourseTag)->get_component<EventCourse>()->Nextpoint();
}

// The avatar itself rides along, not only its collider, and keeps the parent it had. A gate
// switched off carries nobody.
void TimeBonusGate::on_trigger_stay(engine::Collider& other) {
    // The enabled test keeps a contact still being reported from picking the rider up again after
    // on_disable released it.
    if (!other.object().compare_tag(playerTag) || !enabled()) return;
    engine::Object& rider = AvatarOf(other);
    if (rider.parent() == &object()) return;
    // The parent is noted only for a new rider. If something else moved the same rider meanwhile,
    // the parent remembered first stays the one to return to. A different rider first frees the
    // old one, as there is room for one.
    if (carried_.get() != &rider) {
        Release();
        carried_ = engine::Ref<engine::Object>(&rider);
        carriedParent_ = engine::Ref<engine::Object>(rider.parent());
    }
    rider.set_parent(&object());
}

void TimeBonusGate::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag(playerTag) && carried_.get() == &AvatarOf(other)) Release();
}

// A gate whose collider went off hears no exit: the rider gets its parent back here.
void TimeBonusGate::physics_step() {
    if (!carried_) return;
    auto collider = get_component<engine::Collider>();
    if (!collider || !collider->is_active_and_enabled()) Release();
}

void TimeBonusGate::on_disable() { Release(); }

void TimeBonusGate::Release() {
    engine::Object* rider = carried_.get();
    carried_.reset();
    // A rider that has since been given another parent is left there. The reference is cleared
    // beforehand, and with no rider the call has no effect, so it may be repeated freely.
    if (rider && rider->parent() == &object()) rider->set_parent(carriedParent_.get());
    carriedParent_.reset();
}
