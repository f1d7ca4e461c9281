#pragma once
// The volume that starts a rising platform when the avatar steps in; it fires once until the
// platform is reset. The trigger numbered 5 ends the event when the avatar's solid contact with
// it ends: the course is finished.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

class RisingPlatformTrigger : public engine::Component {
public:
    /// 5 marks the trigger whose contact with the avatar ends the event when it ends.
    int platformNumber = 0;
    /// Carries the RisingPlatform this trigger starts.
    engine::Ref<engine::Object> platform;
    std::string avatarTag{SceneNames::avatarTag};

    void on_trigger_enter(engine::Collider& other) override;
    void on_collision_exit(const engine::Collision& contact) override;

    /// On again, with its volume, for the next run of the course.
    void Rearm();

    /// The trigger volume on `o` (its first trigger collider, else its first collider).
    static engine::Collider* TriggerCollider(const engine::Object& o);
    /// The solid collider on `o` (its first non-trigger collider, else its first collider).
    static engine::Collider* SolidCollider(const engine::Object& o);
};
