#pragma once
// The player as a bird in the ring flights and in free flight. The bird takes the full turn of
// the view rig while flying; the player flaps with the run button or by a body motion that the
// body-motion controller turns into a flap request. Each flap throws the bird up, raises its
// drag so that it sinks slowly, and adds to a stored lift that carries it forward and decays.
// Touching an object on a perch layer perches it: it stops, turns upright, folds its wings and
// a follow rig takes over the view; on a carrier it rides along as the carrier's child.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/player/animator_names.h"
#include "game/state/scene_names.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class AudioSource;
class RigidBody;
}  // namespace engine

class BodyMotionController;
class InputManager;

class BirdFlight : public engine::Component {
public:
    engine::Ref<InputManager> inputManager;
    engine::AudioClipPtr flapClip;
    /// Upward change of velocity of one flap.
    float flapImpulse = 0.0f;
    /// While set the flight step only follows the view.
    bool flightLocked = false;
    /// A flap waiting for the next physics step.
    bool flapRequested = false;
    /// The bird moves `forwardSpeed` / `forwardDivisor` per physics step.
    float forwardDivisor = 0.0f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::Object> viewRig;
    /// Lift stored by flapping, 0..2.
    float flapPower = 0.0f;
    float forwardSpeed = 0.0f;
    float glideSpeed = 0.0f;
    /// Follows the perched bird with a yaw-only turn; child 0 shows while perched, child 1
    /// marks where the results board stands.
    engine::Ref<engine::Object> followRig;
    engine::Ref<engine::Object> hiddenWhilePerchedA;
    engine::Ref<engine::Object> hiddenWhilePerchedB;
    /// Blend shape 0 is the perched pose, 1 the flight pose.
    engine::Ref<engine::SkinnedMeshRenderer> wingRenderer;
    engine::Ref<engine::Object> landingObject;
    engine::Quat yawRotation = engine::identity_rotation();
    engine::Ref<engine::AudioSource> audioSource;
    std::string landedParam{BirdAnimatorNames::landedParam};
    std::string perchViewParam{BirdAnimatorNames::perchViewParam};
    std::string viewRigTag{SceneNames::viewRigTag};
    std::string flapTriggerParam{BirdAnimatorNames::flapTriggerParam};
    std::string carrierTag{SceneNames::carrierTag};
    std::string gameStateTag{SceneNames::gameStateTag};
    int gameMode = 0;
    engine::Ref<BodyMotionController> bodyMotion;
    float pitch = 0.0f;
    float glideAngle = 0.0f;
    float clampedPitch = 0.0f;
    bool perched = false;

    // Layers whose objects the bird perches on.
    static constexpr int perchLayers[] = {0, 8, 12, 18};

    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void physics_step() override;

    /// Landing and leaving: they run on every contact of the bird's object, enabled or not.
    void on_collision_enter(const engine::Collision& c) override;
    void on_collision_exit(const engine::Collision& c) override;
    void ContactBegan(engine::Object& other);
    void ContactEnded(engine::Object& other);

    void Flapdrag();
    void Flapdrag0();
    void BridflapSound();
    /// The wings in the flight pose.
    virtual void Setbird();

    const engine::HandlerTable* handlers() const override;

private:
    void FollowView();
    void Flap();
};
