/*
 * Builds up one animation state through chained setters, each of which stores a cleaned-up value
 * and returns the same object. Numbers that playback could not use are replaced here, so the
 * getters hand them on without further checks.
 */
#include "engine/anim/anim_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kShortestClip = 0.001f;
}

AnimState::AnimState(std::string name) : name_(std::move(name)) {}

AnimState& AnimState::tag(std::string tag) {
    tag_ = std::move(tag);
    return *this;
}

AnimState& AnimState::clip_length(float seconds) {
    // NaN, infinity and anything up to 0.001 become 0.001, so the length stays finite and above
    // zero.
    clip_length_ = std::isfinite(seconds) && seconds > kShortestClip ? seconds : kShortestClip;
    return *this;
}

AnimState& AnimState::loop(bool on) {
    loop_ = on;
    return *this;
}

AnimState& AnimState::speed(float speed) {
    speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
    return *this;
}

AnimState& AnimState::speed_param(std::string parameter) {
    speed_param_ = std::move(parameter);
    return *this;
}

AnimState& AnimState::root_velocity(const Vec3& velocity) {
    root_velocity_ = velocity;
    return *this;
}

AnimState& AnimState::event(float normalised_time, std::string handler, HandlerArg arg) {
    float t = std::isfinite(normalised_time) ? std::clamp(normalised_time, 0.0f, 1.0f) : 0.0f;
    // Inserting after equal times keeps the order of adding: with events at 0.2 and 0.5, another
    // at 0.5 goes in third.
    auto at = std::upper_bound(events_.begin(), events_.end(), t,
                               [](float v, const AnimEvent& e) { return v < e.time; });
    events_.insert(at, AnimEvent{t, std::move(handler), std::move(arg)});
    return *this;
}

AnimState& AnimState::group(std::string path) {
    group_ = std::move(path);
    return *this;
}

AnimState& AnimState::behaviour(std::shared_ptr<StateBehaviour> behaviour) {
    // A null pointer is dropped, so behaviours() holds no empty entries.
    if (behaviour) behaviours_.push_back(std::move(behaviour));
    return *this;
}

}  // namespace engine
