/*
 * Adds looks and greetings to a controller that its caller has already begun. States and
 * parameters are looked up before they are added, so names the controller already has do no harm;
 * the greetings layer is added without such a test, so `AddGreetings` belongs once on each
 * controller.
 */
#include "scenes/animators/look_states.h"

#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/character_lineup.h"
#include "game/player/random_anims.h"

namespace scenes {

void AddLookStates(engine::AnimatorController& c) {
    if (!c.base().find_state(LookAnimNames::tposeState))
        c.add_state(std::string(LookAnimNames::tposeState)).clip_length(1.0f).loop(true);
    if (c.parameter_index(LookAnimNames::faceBoolParameter) < 0)
        c.add_bool(std::string(LookAnimNames::faceBoolParameter));
}

void AddGreetings(engine::AnimatorController& c) {
    using G = GreetingNames;
    const std::string trigger(LineupAnimNames::actionTrigger), pick(G::pickParam), group(G::group);
    if (c.parameter_index(trigger) < 0) c.add_trigger(trigger);
    if (c.parameter_index(pick) < 0) c.add_int(pick);
    engine::ControllerLayer& layer = c.add_layer(std::string(G::layer));
    const std::string still(G::stillState), start(G::startState);
    layer.add_state(still).clip_length(1.0f).loop(true);
    layer.set_entry(still);
    // The start state is in the group too, so the pick is drawn on entering it, before the
    // transitions out of it compare the pick.
    layer.add_state(start).clip_length(0.1f).group(group);
    layer.add_transition(still, start).when_trigger(trigger);
    const struct {
        const char* state;
        float seconds;
    } greetings[] = {{"Wave", 1.5f}, {"Bow", 1.2f}, {"Jump for joy", 1.0f}};
    auto draw = std::make_shared<Randomanims>();
    draw->paramn = pick;
    // Only 0, 1 and 2 may be drawn: another number would match no transition and leave the
    // character in the start state, which has no other way out. A draw of 1 leads to "Bow".
    draw->paramsa.clear();
    for (int i = 0; i < 3; ++i) {
        layer.add_state(greetings[i].state).clip_length(greetings[i].seconds).group(group);
        layer.add_transition(start, greetings[i].state).when_equals(pick, i);
        layer.add_transition(greetings[i].state, still).exit_time(1.0f);
        draw->paramsa.push_back(i);
    }
    layer.add_group_behaviour(group, draw);
}

}  // namespace scenes
