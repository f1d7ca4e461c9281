/*
 * Appends sounds as they start, so records of one frame sit together and the newest are last.
 */
#include "engine/audio/audio_log.h"

#include <algorithm>

namespace engine {

void AudioLog::record(AudioPlay play) { plays_.push_back(std::move(play)); }

void AudioLog::retune(std::uint64_t source_id, std::uint64_t frame, float pitch) {
    // Walks back from the newest record and stops at the first from another frame, leaving older
    // sounds unchanged.
    for (auto it = plays_.rbegin(); it != plays_.rend() && it->frame == frame; ++it)
        if (it->source_id == source_id) it->pitch = pitch;
}

std::size_t AudioLog::count(std::string_view clip) const {
    return static_cast<std::size_t>(
        std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clip == clip; }));
}

}  // namespace engine
