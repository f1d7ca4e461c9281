#pragma once
// A platform of the pyramid course (mode 15) that the player lifts by exercising. Its trigger
// starts it; from then on it stands as high above its start as the avatar's motion activity, so
// jogging or jumping in place lifts it and resting lets it sink back. At its maximum height it
// stops for good. A reset puts it back and arms it again for the next run of the course.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/state/scene_names.h"

namespace engine {
class Collider;
}  // namespace engine

class RisingPlatform : public engine::Component {
public:
    /// The avatar, with its body-motion controller and animator.
    engine::Ref<engine::Object> avatarObject;
    /// The local position the platform started from.
    engine::Vec3 startPosition{0.0f};
    /// The current height: the local y.
    float height = 0.0f;
    /// The start height, plus the start height again at every reset.
    float resetSum = 0.0f;
    float maxHeight = 4.0f;
    /// Set: the platform does not rise. A platform stands still until its trigger starts it.
    bool halted = true;
    /// Turns green when the avatar steps off.
    engine::Ref<engine::Object> indicator;
    std::string avatarTag{SceneNames::avatarTag};

    void on_create() override;
    void frame_step() override;
    void on_trigger_exit(engine::Collider& other) override;

    /// Lets the platform rise from the next frame while it is enabled.
    void Movepyr();
    /// Back to the start, and ready to be started by its trigger again.
    virtual void ResetPyr();

    const engine::HandlerTable* handlers() const override;

private:
    float StartHeight() const { return startPosition.y; }
};
