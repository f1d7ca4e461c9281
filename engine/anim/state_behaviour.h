#pragma once
// Game code attached to a state or a group of states of a controller, told when it is entered.
//
// One behaviour object serves every animator that runs the controller: keep per-character state
// in the animator's parameters or the character's components, not in the behaviour.

#include <string_view>

namespace engine {

class Animator;
class AnimState;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// `state` (carrying this behaviour) became the current state of `layer`.
    virtual void on_state_enter(Animator& animator, const AnimState& state, int layer) {}
    /// A state inside `group` (carrying this behaviour) became current, coming from outside it.
    virtual void on_group_enter(Animator& animator, std::string_view group, int layer) {}
};

}  // namespace engine
