#pragma once
// Colliders under the mouse: each frame, after the frame steps, the ray of the main camera
// through the mouse position finds the nearest collider (triggers included) on the layers that
// have listeners, and the components
// on that collider's object that hear the mouse are told when the pointer comes onto it and
// leaves it. The service runs only while some component listens.

#include <array>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

/// Mixed into a component that wants to know when the mouse pointer is over its collider.
class MouseOverHandler {
public:
    virtual void on_mouse_enter() = 0;
    virtual void on_mouse_exit() {}

protected:
    ~MouseOverHandler() = default;
};

class MouseOver : public System {
public:
    explicit MouseOver(World& world) : world_(world) {}

    /// A listener on a collider of `layer` came or went (components call these when enabled and
    /// disabled); the ray looks only at the layers that have listeners.
    void listen(int layer);
    void stop_listening(int layer);
    /// The object the mouse is over, or none.
    Ref<Object> over() const { return over_; }

    void animate(float dt) override;

private:
    void tell(Object& o, bool entered);

    World& world_;
    int listeners_ = 0;
    std::array<int, 32> listenersOnLayer_{};
    Ref<Object> over_;
};

}  // namespace engine
