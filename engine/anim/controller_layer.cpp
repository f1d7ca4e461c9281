/*
 * Stores a layer's states, transitions and group behaviours by name. Only a duplicate state name
 * is refused; the names given to add_transition and set_entry are kept unchecked, so they may
 * refer to states added later. Lookups add nothing to the layer.
 */
#include "engine/anim/controller_layer.h"

#include <stdexcept>

namespace engine {

ControllerLayer::ControllerLayer(std::string name) : name_(std::move(name)) {}

AnimState& ControllerLayer::add_state(std::string name) {
    if (find_state(name)) throw std::invalid_argument("layer " + name_ + " already has a state " + name);
    return states_.emplace_back(std::move(name));
}

AnimTransition& ControllerLayer::add_transition(std::string from, std::string to) {
    return transitions_.emplace_back(std::move(from), std::move(to));
}

// An empty source name stands for any state.
AnimTransition& ControllerLayer::from_any_state(std::string to) { return add_transition({}, std::move(to)); }

ControllerLayer& ControllerLayer::set_entry(std::string state) {
    entry_ = std::move(state);
    return *this;
}

ControllerLayer& ControllerLayer::add_group_behaviour(std::string group, std::shared_ptr<StateBehaviour> behaviour) {
    // A null behaviour is dropped before operator[] can create an empty group. The same behaviour
    // added twice is listed twice.
    if (behaviour) group_behaviours_[std::move(group)].push_back(std::move(behaviour));
    return *this;
}

const std::string& ControllerLayer::entry() const {
    // Static, so that a reference can be returned when there is neither a chosen entry nor a
    // state.
    static const std::string none;
    if (!entry_.empty()) return entry_;
    return states_.empty() ? none : states_.front().name();
}

const AnimState* ControllerLayer::find_state(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name() == name) return &s;
    return nullptr;
}

const std::vector<std::shared_ptr<StateBehaviour>>& ControllerLayer::group_behaviours(std::string_view group) const {
    static const std::vector<std::shared_ptr<StateBehaviour>> none;
    auto it = group_behaviours_.find(group);
    return it == group_behaviours_.end() ? none : it->second;
}

}  // namespace engine
