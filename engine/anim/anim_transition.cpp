/*
 * Describes when one state may give way to another. The when_ setters funnel through add(), which
 * appends to a single list of conditions, while the exit time is kept apart as an optional value.
 * Nothing is evaluated here; the object only holds the rule.
 */
#include "engine/anim/anim_transition.h"

#include <cmath>

namespace engine {

AnimTransition::AnimTransition(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

// Conditions pile up in call order, and a repeated parameter adds a second test instead of
// replacing the first, so a range takes when_greater plus when_less.
AnimTransition& AnimTransition::add(ConditionMode mode, std::string parameter, float threshold) {
    conditions_.push_back(AnimCondition{mode, std::move(parameter), threshold});
    return *this;
}

AnimTransition& AnimTransition::when_greater(std::string parameter, float threshold) {
    return add(ConditionMode::Greater, std::move(parameter), threshold);
}
AnimTransition& AnimTransition::when_less(std::string parameter, float threshold) {
    return add(ConditionMode::Less, std::move(parameter), threshold);
}
AnimTransition& AnimTransition::when_equals(std::string parameter, int value) {
    // The threshold is a float, so integers beyond 16,777,216 may be rounded.
    return add(ConditionMode::Equals, std::move(parameter), static_cast<float>(value));
}
AnimTransition& AnimTransition::when_not_equals(std::string parameter, int value) {
    return add(ConditionMode::NotEquals, std::move(parameter), static_cast<float>(value));
}
AnimTransition& AnimTransition::when_true(std::string parameter) {
    return add(ConditionMode::True, std::move(parameter), 0.0f);
}
AnimTransition& AnimTransition::when_false(std::string parameter) {
    return add(ConditionMode::False, std::move(parameter), 0.0f);
}
AnimTransition& AnimTransition::when_trigger(std::string parameter) {
    return add(ConditionMode::Trigger, std::move(parameter), 0.0f);
}

AnimTransition& AnimTransition::exit_time(float normalised_time) {
    // A negative or non-finite time clears any exit time set before; values above 1 are kept as
    // given.
    if (std::isfinite(normalised_time) && normalised_time >= 0.0f) exit_time_ = normalised_time;
    else exit_time_.reset();
    return *this;
}

AnimTransition& AnimTransition::to_self(bool allowed) {
    to_self_ = allowed;
    return *this;
}

}  // namespace engine
