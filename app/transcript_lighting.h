#pragma once
// What a player sees of the world's light, for the transcript: the lights the world's shaders
// are lit by (each kind's count, told when one changes) and the colour grading of the view (the
// area's look, or the look under water), as each frame leaves them.

#include <array>

#include "app/transcript_line.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}
class ZoneColorGrading;

namespace app {

class LightingWatch {
public:
    /// Tells what changed since the last call; after every frame.
    void after_frame(engine::World& world, const Say& say);
    /// A new scene: its lights and grading are told afresh.
    void reset();

private:
    std::array<int, 4> counts_{-1, -1, -1, -1};
    engine::Ref<ZoneColorGrading> grading_;
    bool gradingLooked_ = false;
    int row_ = -1;
};

}  // namespace app
