#pragma once
// A volume that makes the avatar jump: an avatar entering it gets its jump switch on for 1.5 s,
// and the trigger ignores further entries meanwhile.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/player/animator_names.h"
#include "game/state/scene_names.h"

namespace engine {
class Collider;
}  // namespace engine

class PlayerJumpTrigger : public engine::Component {
public:
    bool busy = false;
    std::string avatarTag{SceneNames::avatarTag};
    std::string jumpParam{AvatarAnimatorNames::jumpParam};

    void on_trigger_enter(engine::Collider& other) override;
    /// 1.5 s after an accepted entry: idle again and the jump switch off.
    engine::Routine WaitsD();

private:
    /// The avatar that entered: its switch is the one turned off.
    engine::Ref<engine::Object> jumper_;
};
