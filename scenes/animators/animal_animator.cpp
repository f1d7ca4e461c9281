/*
 * Builds star-shaped controllers around one resting state: a bool leads out to its own state and,
 * once false, back to rest, so the moving states have no direct way into one another. Each
 * controller is built on the first call of its function and then shared through a const pointer by
 * every later caller.
 */
#include "scenes/animators/animal_animator.h"

#include <string>
#include <utility>

#include "game/state/anim_names.h"

namespace scenes {

namespace {

std::string S(std::string_view text) { return std::string(text); }

/// A controller that rests in `rest` and plays each other state while its bool is set.
std::shared_ptr<engine::AnimatorController> ByBools(
    const char* name, std::string_view rest,
    std::initializer_list<std::pair<std::string_view, std::string_view>> states) {
    auto c = std::make_shared<engine::AnimatorController>(name);
    c->add_state(S(rest)).clip_length(1.0f).loop(true);
    for (const auto& [state, param] : states) {
        c->add_bool(S(param));
        c->add_state(S(state)).clip_length(1.0f).loop(true);
        c->add_transition(S(rest), S(state)).when_true(S(param));
        // With the walk and graze bools both true, an animal in Walk stays there; when the walk
        // bool falls it returns to Stand and goes on to Graze from there.
        c->add_transition(S(state), S(rest)).when_false(S(param));
    }
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ChaserAnimator() {
    using A = AnimNames;
    static const auto controller = [] {
        auto c = ByBools("chaser", "Stand", {{"Sniff", A::chaserPose}, {"Run", A::chaserRun}, {"Catch", A::chaserCatch}});
        c->add_bool(S(A::chaserIdle));
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> WanderingAnimalAnimator() {
    static const auto controller =
        ByBools("animal", "Stand", {{"Walk", AnimNames::animalWalk}, {"Graze", AnimNames::animalIdleAction}});
    return controller;
}

}  // namespace scenes
