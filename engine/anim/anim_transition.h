#pragma once
// A transition between two states of a layer (or from any state): the parameter conditions it
// needs and, optionally, the exit time at which it may be taken. Setters chain:
//
//   layer.add_transition("Idle", "Jump").when_trigger("jump");
//   layer.add_transition("Jump", "Idle").exit_time(0.9f);
//
// Without an exit time a transition is taken as soon as its conditions hold. With one, it is
// taken when the state's normalised time reaches the exit time and the conditions hold then; in
// a looping state every pass counts (0.9, 1.9, 2.9 ...), in a one-pass state any moment after.
// Transitions are instant: the new state starts at normalised time 0.

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/anim_condition.h"

namespace engine {

class AnimTransition {
public:
    /// `from` empty: a transition from any state.
    AnimTransition(std::string from, std::string to);

    AnimTransition& when_greater(std::string parameter, float threshold);
    AnimTransition& when_less(std::string parameter, float threshold);
    AnimTransition& when_equals(std::string parameter, int value);
    AnimTransition& when_not_equals(std::string parameter, int value);
    AnimTransition& when_true(std::string parameter);
    AnimTransition& when_false(std::string parameter);
    AnimTransition& when_trigger(std::string parameter);
    AnimTransition& exit_time(float normalised_time);
    /// For a transition from any state: whether it may restart its destination while that is
    /// already the current state (off by default).
    AnimTransition& to_self(bool allowed);

    const std::string& from() const { return from_; }
    const std::string& to() const { return to_; }
    bool from_any_state() const { return from_.empty(); }
    const std::vector<AnimCondition>& conditions() const { return conditions_; }
    const std::optional<float>& exit_time() const { return exit_time_; }
    bool to_self() const { return to_self_; }

private:
    AnimTransition& add(ConditionMode mode, std::string parameter, float threshold);

    std::string from_;
    std::string to_;
    std::vector<AnimCondition> conditions_;
    std::optional<float> exit_time_;
    bool to_self_ = false;
};

}  // namespace engine
