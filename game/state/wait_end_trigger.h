#pragma once
// A watch on an avatar: when it loses contact with the course during an event, the event ends
// 1.5 s later (regaining contact in between does not cancel it).

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"

class WaitEndTrigger : public engine::Component {
public:
    std::string avatarTag{SceneNames::avatarTag};
    /// Tag of the objects whose contact the avatar must keep.
    std::string contactTag{SceneNames::courseGroundTag};

    void on_collision_exit(const engine::Collision& collision) override;

    /// A body stopped touching the avatar; `other` carries the body's collider.
    void ContactLost(engine::Object& other);
    /// After 1.5 s, asks the avatar's event controller to end the event.
    engine::Routine Waitend();
};
