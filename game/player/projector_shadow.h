#pragma once
// The player's shadow, cast by a projector onto the ground under the active avatar. A stand-in
// with what the game manager sets (the avatar it follows and its enabled flag) until the shadow
// work brings the real component under this name and header.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class ProjectorShadow : public engine::Component {
public:
    /// The avatar the shadow follows: the runner or the bird.
    engine::Ref<engine::Object> target;
};
