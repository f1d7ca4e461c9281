#pragma once
// One layer of an animator controller: its states, transitions, entry state and the behaviours
// of its groups of states. The first state added is the entry state unless set_entry names one.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_state.h"
#include "engine/anim/anim_transition.h"

namespace engine {

class StateBehaviour;

class ControllerLayer {
public:
    explicit ControllerLayer(std::string name);

    /// A new state; a name already used in this layer throws std::invalid_argument.
    AnimState& add_state(std::string name);
    AnimTransition& add_transition(std::string from, std::string to);
    AnimTransition& from_any_state(std::string to);
    ControllerLayer& set_entry(std::string state);
    /// `behaviour` hears when a state of `group` (a group path, see AnimState::group) is entered.
    ControllerLayer& add_group_behaviour(std::string group, std::shared_ptr<StateBehaviour> behaviour);

    const std::string& name() const { return name_; }
    /// The states in the order added (references stay valid while more are added).
    const std::deque<AnimState>& states() const { return states_; }
    /// Every transition in the order added, those from any state included.
    const std::deque<AnimTransition>& transitions() const { return transitions_; }
    /// The entry state's name ("" while the layer has no state).
    const std::string& entry() const;
    const AnimState* find_state(std::string_view name) const;
    /// The behaviours of one group path (empty when it has none).
    const std::vector<std::shared_ptr<StateBehaviour>>& group_behaviours(std::string_view group) const;

private:
    std::string name_;
    std::deque<AnimState> states_;
    std::deque<AnimTransition> transitions_;
    std::string entry_;
    std::map<std::string, std::vector<std::shared_ptr<StateBehaviour>>, std::less<>> group_behaviours_;
};

}  // namespace engine
