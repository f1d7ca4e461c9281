#pragma once
// What the characters' animator controllers hold for their looks: the pose a character stands
// in while its look is rebuilt, the bool that turns a character opening its eyes to the player,
// and the greetings layer of the line-up's characters.

#include <string_view>

namespace engine {
class AnimatorController;
}

namespace scenes {

struct GreetingNames {
    static constexpr std::string_view layer = "Greetings";
    static constexpr std::string_view group = "Greetings";
    static constexpr std::string_view stillState = "Still";
    static constexpr std::string_view startState = "Greeting";
    /// The greeting picked anew each time the group is entered.
    static constexpr std::string_view pickParam = "GreetingPick";
};

/// The T-pose state and the face-turn bool, added where the controller lacks them.
void AddLookStates(engine::AnimatorController& controller);
/// A layer of its own, so that a greeting never holds up what the base layer does: from
/// standing still the line-up's action trigger plays a wave, a bow or a jump for joy, picked at
/// random on entering the greetings.
void AddGreetings(engine::AnimatorController& controller);

}  // namespace scenes
