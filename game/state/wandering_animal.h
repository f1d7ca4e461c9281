#pragma once
// An animal of the free-roam world: it walks in short legs in random directions, rests or plays
// an idle action between them, and runs from the player while its creature sensor says the
// frightening object is near.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/state/anim_names.h"

namespace engine {
class Animator;
}

class WanderingAnimal : public engine::Component {
public:
    /// A fleeing animal runs this many times its walking speed.
    static constexpr float fleeFactor = 5.0f;
    /// A new leg turns up to this many degrees either way.
    static constexpr float legTurn = 45.0f;

    float walkSpeed = 5.0f;
    float turnBlend = 1.0f;
    float walkDuration = 0.0f;
    float idleDuration = 0.0f;
    float walkTimer = 0.0f;
    float idleTimer = 0.0f;
    /// The heading of the current leg, as rotation angles in degrees.
    engine::Vec3 targetAngles{0.0f};
    bool walking = false;
    /// What follows the current leg: 2 or 3 walk on, 6 the idle action, anything else a rest.
    int nextAction = 0;
    bool fleeing = false;
    engine::Ref<engine::Object> player;
    std::string walkParameter{AnimNames::animalWalk};
    std::string idleActionParameter{AnimNames::animalIdleAction};

    void on_create() override;
    void frame_step() override;

private:
    void EndRest();

    engine::Ref<engine::Animator> animator_;
};
