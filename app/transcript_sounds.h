#pragma once
// What a player hears, for the transcript: the sounds started in each frame, told as they sound.
// - The same sound started twice in one frame is heard once.
// - Music that starts again from the top while it is playing is still the same piece: told only
//   when verbose. A new piece, music after silence, and the music stopping are told, as the end
//   of the frame leaves them: music started and stopped in one frame is not heard.
// - A sound that repeats quickly (a wing flap with every stride, a footstep) is told at its first
//   play and, once it pauses, with how often it sounded; verbose tells every play.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/transcript_line.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}

namespace app {

class SoundWatch {
public:
    /// Plays of one sound closer together than this are one run of it.
    static constexpr double kRunGap = 0.9;

    /// Tells what was started since the last call; after every frame.
    void after_frame(engine::World& world, const Say& say);
    /// Tells the runs of repeated sounds still going; at the end of a run of the game.
    void finish(const Say& say);

private:
    struct Music {
        engine::Ref<engine::AudioSource> source;
        /// The clip heard at the end of the last frame ("" for silence), and the one started
        /// in this frame.
        std::string playing, started;
    };
    struct Run {
        std::string clip;
        std::uint64_t source = 0;
        double first = 0.0, last = 0.0;
        int count = 0;
    };

    void hear_one_shot(const std::string& clip, std::uint64_t source, double time, const Say& say);
    void end_runs(double now, bool all, const Say& say);

    std::size_t told_ = 0;
    std::map<std::uint64_t, Music> music_;
    std::vector<Run> runs_;
};

}  // namespace app
