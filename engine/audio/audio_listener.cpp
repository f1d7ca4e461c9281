/*
 * Ignores NaN and infinity, which clamping alone would not do.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioListener::set_volume(float volume) {
    if (std::isfinite(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
