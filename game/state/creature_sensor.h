#pragma once
// The volume around a butterfly or a wandering animal that notices what comes near: the player
// wakes a butterfly, the object that frightens animals sends an animal running. The sensor's own
// tag tells which creature it serves; the creature is its parent.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"

class CreatureSensor : public engine::Component {
public:
    std::string playerTag{SceneNames::playerTag};
    std::string butterflySensorTag{SceneNames::butterflySensorTag};
    std::string animalSensorTag{SceneNames::animalSensorTag};
    std::string scareObjectName{SceneNames::scareObjectName};
    /// Shown by `Winn`.
    engine::Ref<engine::Object> winObject;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    /// Shows `winObject` on the next frame.
    engine::Routine Winn();

    const engine::HandlerTable* handlers() const override;

private:
    void Sense(engine::Collider& other, bool near);
};
