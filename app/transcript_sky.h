#pragma once
// The sky behind the menu, for the transcript: day or night, the sun or the stars, how many of
// the clouds are out and the heavy weather, as the options' daytime and weather steppers draw
// them. Told each time it changes; the sky a menu opens with is the one the player finds there.

#include <string>

#include "app/transcript_line.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}
class MainMenu;
struct DaytimeLook;

namespace app {

/// What a player sees of a daytime look.
struct SkyView {
    std::string time;  // "day", "night", or "" with neither root shown
    bool sun = false, stars = false;
    int clouds = 0, cloudsOf = 0;  // clouds out, of the cloud layer's
    std::string weather;           // the heavy weather shown, or ""
    bool operator==(const SkyView&) const = default;
};
SkyView ReadSky(const DaytimeLook& look);
/// "night, stars, 4 of 6 clouds, rain"
std::string SkyText(const SkyView& view);

class SkyWatch {
public:
    void reset(engine::World& world);
    void after_frame(engine::World& world, const Say& say);

private:
    engine::Ref<MainMenu> menu_;
    bool seen_ = false;
    SkyView view_;
};

}  // namespace app
