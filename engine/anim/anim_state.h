#pragma once
// One state of an animator controller: its clip's length and looping, tag, playback speed, root
// velocity, timed events and the group it belongs to. Setters chain:
//
//   layer.add_state("Run").tag("RUN").clip_length(0.8f).loop(true).root_velocity({0, 0, 1})
//        .speed_param("speedParam").event(0.5f, "PlayStepSound");

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handlers.h"
#include "engine/math/types.h"

namespace engine {

class StateBehaviour;

/// A handler called by name on the animated object's components at a point of the clip.
struct AnimEvent {
    float time = 0.0f;  ///< normalised time in the clip, 0..1
    std::string handler;
    HandlerArg arg;
};

class AnimState {
public:
    explicit AnimState(std::string name);

    AnimState& tag(std::string tag);
    /// Seconds of one pass of the clip at speed 1 (a value <= 0 or not finite counts as 1 ms).
    AnimState& clip_length(float seconds);
    AnimState& loop(bool on);
    /// Playback speed; negative or non-finite speeds count as 0 (no backward playback).
    AnimState& speed(float speed);
    /// A float parameter that multiplies the speed (and so the root velocity).
    AnimState& speed_param(std::string parameter);
    /// The root's velocity in the object's own space at speed 1.
    AnimState& root_velocity(const Vec3& velocity);
    /// Calls `handler` at `normalised_time` (clamped to 0..1) of every pass of the clip.
    AnimState& event(float normalised_time, std::string handler, HandlerArg arg = {});
    /// The group path ("Idles" or "Idles/Sitting") the state belongs to; "" for none.
    AnimState& group(std::string path);
    AnimState& behaviour(std::shared_ptr<StateBehaviour> behaviour);

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    float clip_length() const { return clip_length_; }
    bool loop() const { return loop_; }
    float speed() const { return speed_; }
    const std::string& speed_param() const { return speed_param_; }
    const Vec3& root_velocity() const { return root_velocity_; }
    /// Events in time order (equal times keep the order they were added in).
    const std::vector<AnimEvent>& events() const { return events_; }
    const std::string& group() const { return group_; }
    const std::vector<std::shared_ptr<StateBehaviour>>& behaviours() const { return behaviours_; }

private:
    std::string name_;
    std::string tag_;
    float clip_length_ = 1.0f;
    bool loop_ = false;
    float speed_ = 1.0f;
    std::string speed_param_;
    Vec3 root_velocity_{0.0f};
    std::vector<AnimEvent> events_;
    std::string group_;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours_;
};

}  // namespace engine
