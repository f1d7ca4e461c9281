#pragma once
// What the pointers do, told as a player sees it: the moment a dwell starts on a control (the
// fill begins to grow) and the moment the dwell presses it. It looks at the pointers at the
// frame's render turn, after every step and before a scene that a press asked for replaces the
// one the press was made in.

#include <functional>
#include <string>

#include "app/transcript_line.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

class DwellClickPointer;
class GazePointer;

namespace app {

class PointerWatch : public engine::System {
public:
    explicit PointerWatch(engine::World& world) : world_(world) {}

    /// Each line goes to `say`; an empty function stops the lines.
    void set_sink(Say say) { say_ = std::move(say); }

    void render() override;

private:
    void dwell(const engine::Object* target);
    void pressed(const engine::Object* target);

    engine::World& world_;
    Say say_;
    /// The pointers of the scene last looked at; found again when another scene is loaded.
    int sceneId_ = -1;
    engine::Ref<GazePointer> gaze_;
    engine::Ref<DwellClickPointer> dwellPointer_;
    engine::Ref<engine::Object> dwelling_;
    engine::Ref<engine::Object> pressed_;
};

}  // namespace app
