#pragma once
// A course hazard: an avatar that touches it during an event ends the event. The avatar's body
// motion stops at once and the running timer ends the event in its next frame.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/state/scene_names.h"

class HazardCollider : public engine::Component {
public:
    /// Tag of the objects the hazard acts on.
    std::string hazardTargetTag{SceneNames::avatarTag};

    void on_collision_enter(const engine::Collision& collision) override;

    /// A body started touching the hazard; `other` carries the body's collider. Outside a
    /// running event (free roam, a countdown) the touch does nothing, so no end request is
    /// left standing for a later event.
    void Touched(engine::Object& other);
};
