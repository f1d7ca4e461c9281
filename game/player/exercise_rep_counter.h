#pragma once
// Counts the repetitions of a duel exercise. On a duel rival the exercise is an animation that
// calls Situp at each repetition: the rival counts it and draws the pace of the next one within
// a band of the duel. When the countdown of a duel ends the event run calls SitupB on the rival
// for its first pace. On the player's avatar, which carries a body-motion controller, both add
// one repetition to that controller's count instead.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/player/animator_names.h"
#include "game/state/scene_names.h"

namespace engine {
class Animator;
}

class ExerciseRepCounter : public engine::Component {
public:
    /// The rival's repetitions in the running duel.
    int repCount = 0;
    engine::Ref<engine::Animator> animator;
    std::string gameStateTag{SceneNames::gameStateTag};
    int gameMode = 0;
    std::string repSpeedParam{RivalAnimatorNames::repSpeedParam};

    void Situp();
    virtual void SitupB();

    const engine::HandlerTable* handlers() const override;

private:
    struct Band {
        float low, high;
    };
    /// Steps 1 to 3 of both calls; false when the call went to the player's controller.
    bool CountOnPlayer();
    void DrawPace(const Band (&bands)[5]);
};
