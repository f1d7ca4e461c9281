#pragma once
// The diagnostic read-outs for the transcript, when the player has them shown: the labels drawn
// on the screen outside the interface (the frame rate) each time their text changes, and the
// collider sign each time it names another collider.

#include <string>
#include <vector>

#include "app/transcript_line.h"
#include "engine/core/ref.h"

namespace engine {
class World;
class TextMesh;
}  // namespace engine

namespace app {

class DiagnosticsWatch {
public:
    /// Looks for the scene's collider signs; after each scene load.
    void reset(engine::World& world);
    /// Tells what changed since the last call; after every frame.
    void after_frame(engine::World& world, const Say& say);

private:
    struct Sign {
        engine::Ref<engine::TextMesh> text;
        std::string told;
    };
    std::string screenTold_;
    std::vector<Sign> signs_;
};

}  // namespace app
