#pragma once
// A volume that makes the four computer-run racers of a race jump. A racer running in either
// gets its own jump (with a one-in-three chance of a timed pose as well) or takes the pose at
// once, by the trigger's kind; the pose ends after 2 s on racer 0 and 1.5 s on the others.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/racer_anim_names.h"

namespace engine {
class Collider;
}  // namespace engine

class RacerJumpTrigger : public engine::Component {
public:
    static constexpr int kRacers = 4;

    /// 0: the racer's own jump; 1: the pose at once; anything else: nothing.
    int triggerKind = 0;
    std::array<engine::Ref<engine::Object>, kRacers> racers;
    /// Entry i is set while racer i is inside the volume.
    std::array<bool, kRacers> racerInside{};
    int jumpRoll = 0;
    std::string racerPoseParam{RacerAnimNames::poseParam};

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    /// Racer `racer`'s pose on 0.4 s from now (Waitsb0 .. Waitsb3), then its end.
    engine::Routine Waitsb(int racer);
    /// Racer `racer`'s pose on at the next frame (Waitsba0 .. Waitsba3), then its end.
    engine::Routine Waitsba(int racer);
    /// Racer `racer`'s pose off when its time is up (Waitsc0 .. Waitsc3).
    engine::Routine Waitsc(int racer);

private:
    void Pose(int racer, bool on);
};
