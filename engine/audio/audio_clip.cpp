/*
 * Turns a negative, NaN or infinite length into 0.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

}  // namespace engine
