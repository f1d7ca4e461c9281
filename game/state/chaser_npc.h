#pragma once
// A character of the free-roam world that runs after the avatar. Until the player has opened
// area 1 in all eight modes 3 to 10 it chases the avatar in free roam and, on reaching it,
// catches it: a message shows, and 3.5 s later the avatar is back where it last entered an area
// and the character goes home. Once all eight are open it follows the avatar as a companion and
// greets it; in the races of modes 3 and 4 it always follows. The area arrival switches the two
// chasers of areas 1 and 8 on and off.

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/state/anim_names.h"
#include "game/state/scene_names.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
class BodyMotionController;

class ChaserNpc : public engine::Component {
public:
    /// Closer than this the avatar is caught, or greeted.
    static constexpr float catchDistance = 5.0f;
    static constexpr double resetWait = 3.5;
    /// The modes whose area-1 unlock counts, from `firstCountedMode` on.
    static constexpr int firstCountedMode = 3;
    static constexpr int countedArea = 1;

    /// Played twice when a chase starts; once at a catch after a greeting.
    engine::AudioClipPtr chaseStartSound;
    /// Played once when following starts; twice when the follower arrives.
    engine::AudioClipPtr followSound;
    /// The avatar.
    engine::Ref<engine::Object> target;
    /// Each frame the character turns this fraction, times the frame time, toward the target.
    float turnRate = 2.0f;
    float runSpeed = 3.5f;
    bool chaseEnabled = false;
    engine::Ref<engine::Animator> animator;
    engine::Vec3 homePosition{0.0f};
    /// Carries a text label; shown with the caught text at a catch.
    engine::Ref<engine::Object> caughtMessage;
    std::array<int, 8> progressFlags{};
    int progressCount = 0;
    bool startSoundPlayed = false;
    bool greeted = false;
    /// 1: count the player's progress at start; anything else leaves the count at 0.
    int readsProgress = 1;
    int difficulty = 0;
    engine::Ref<engine::AudioSource> voice;
    /// Its game-mode copy picks chasing, following or standing.
    engine::Ref<BodyMotionController> bodyMotion;
    /// Animator bools: 0 a pose only ever cleared, 1 run, 2 idle, 3 catch; then the caught text.
    std::array<std::string, 5> animParams{std::string(AnimNames::chaserPose), std::string(AnimNames::chaserRun),
                                          std::string(AnimNames::chaserIdle), std::string(AnimNames::chaserCatch),
                                          "Caught! Back you go."};
    std::string courseTag{SceneNames::eventCourseTag};
    std::string gameStateTag{SceneNames::gameStateTag};
    /// The reset after a catch is under way.
    bool resetPending = false;

    void on_start() override;
    void frame_step() override;

    /// The return trip after a catch, not yet started.
    engine::Routine ResetPos();

    const engine::HandlerTable* handlers() const override;

private:
    void ChaseStep(float dt);
    void FollowStep(float dt);
    void TurnToTarget(float dt);
    void RunAfter(float dt);
    void Idle();
    float DistanceToTarget() const;
    void PlayTwice(const engine::AudioClipPtr& clip);
};
