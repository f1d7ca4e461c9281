#pragma once
// A volume that draws the avatar toward a point: while the avatar is inside, its rigid body gets
// a force toward the target every frame, and the pull ends when it leaves.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"

class PullZone : public engine::Component {
public:
    /// The avatar objects inside the volume now.
    std::vector<engine::Ref<engine::Object>> bodiesInside;
    engine::Ref<engine::Object> pullTarget;
    /// Force per second of frame time.
    float pullForce = 0.0f;
    std::string avatarTag{SceneNames::avatarTag};

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    /// Pulls `body` once a frame for as long as it stays inside.
    engine::Routine PullRoutine(engine::Ref<engine::Object> body);

    struct Pull {
        engine::Ref<engine::Object> body;
        engine::RoutineId routine;
    };
    std::vector<Pull> pulls_;
};
