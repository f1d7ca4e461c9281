#pragma once
// The lift platform's ride zone: the avatar standing in it rides along as a child of the zone;
// stepping off lets it go and, outside the summit's area, sends the empty lift back down.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/state/scene_names.h"

class Lifter;

class LifterRideZone : public engine::Component {
public:
    engine::Ref<Lifter> lift;
    std::string avatarTag{SceneNames::avatarTag};
    /// Where the rider was at its last step inside.
    engine::Vec3 riderPosition{0.0f};
    /// The area when the rider left.
    int area = 0;
    std::string gameStateTag{SceneNames::gameStateTag};

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    void Carry(engine::Object& rider);
};
