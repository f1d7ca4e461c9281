#pragma once
// Every sound started, in order: the headless stand-in for the loudspeaker, read by tests and
// the transcript. Made with world.service<AudioLog>().

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// One sound started by a source.
struct AudioPlay {
    std::string clip;
    std::string source;  ///< the source's object name
    float pitch = 1.0f;
    /// How loud it sounded: source volume x one-shot scale x listener volume (0 when muted).
    float volume = 1.0f;
    double time = 0.0;  ///< game time when it started
    bool one_shot = false;
    std::uint64_t frame = 0;
    std::uint64_t source_id = 0;
};

class AudioLog {
public:
    explicit AudioLog(World& world) {}

    void record(AudioPlay play);
    /// A source's pitch changed: the sounds it started in `frame` take the new pitch, as they
    /// have not been heard yet.
    void retune(std::uint64_t source_id, std::uint64_t frame, float pitch);

    const std::vector<AudioPlay>& plays() const { return plays_; }
    /// How many times `clip` was started.
    std::size_t count(std::string_view clip) const;
    void clear() { plays_.clear(); }

private:
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
