#pragma once
// A group of characters on show. Every 3 s one of the first ten is picked at random and, if its
// animator is in the ready state, given the action trigger. On request from the scene each
// character shows one chosen variant piece and three flashing materials take the colours of the
// first three characters' pieces; once the scene has started it, a random strobe switches those
// materials on and off in patterns drawn anew each cycle. The daytime set-ups re-shade every
// character of the line-up through its ground probe.
//
// The strobe's waits are real lengths of at least minStrobeWait, so that no material flashes
// more than three times in any second; a strobe never changes every frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "game/state/anim_names.h"

namespace engine {
class Renderer;
}

/// Animator texts of the line-up's characters.
struct LineupAnimNames {
    static constexpr std::string_view readyState = AnimNames::idleState;
    static constexpr std::string_view actionTrigger = "Greet";
};

class CharacterLineup : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static constexpr float minStrobeWait = 0.35f;
    /// The first pick comes this long after the start, and the next ones as far apart.
    static constexpr float pickPeriod = 3.0f;
    /// Only the first ten characters are picked.
    static constexpr int pickedCharacters = 10;

    /// Each with an animator; its child 1's first child (the variant group) holds at least four
    /// variants, each with a renderer.
    std::vector<ObjectRef> characters;
    /// The variant each character shows.
    std::vector<int> variantIndices;
    /// Filled by the set-up step: the renderer of each character's shown variant.
    std::vector<engine::Ref<engine::Renderer>> variantRenderers;
    std::vector<engine::MaterialRef> flashMaterials;
    engine::Color flashColor0, flashColor1, flashColor2;
    bool holdTriggers = false;
    bool holdTriggersB = false;
    float stepWaitA = 2.0f;
    float stepWaitB = 2.3f;
    float stepWaitC = 2.4f;
    float stepWaitD = 2.8f;
    std::string readyStateName{LineupAnimNames::readyState};
    std::string actionTriggerName{LineupAnimNames::actionTrigger};

    void on_start() override;
    /// The periodic pick: a random one of the first ten, triggered when ready.
    void ManualUpdate();
    /// The same pick and trigger without looking at the switches.
    void ToggleEmission();
    void ToggleEmissionb();
    /// The set-up step: variants shown, flash colours taken.
    engine::Routine Waits();
    // The flash steps (see the pattern table in the source).
    engine::Routine Waits1();
    engine::Routine Waits11();
    engine::Routine Waits111();
    engine::Routine Waits2();
    engine::Routine Waits22();
    engine::Routine Waits222();
    engine::Routine Waits3();
    engine::Routine Waits33();
    engine::Routine Waits333();
    engine::Routine WaitsA();
    engine::Routine WaitsB();
    engine::Routine WaitsC();

    const engine::HandlerTable* handlers() const override;

private:
    void PickAndTrigger();
    void PlayRandomFlashPattern();
    /// Flash material k on (alpha 1) or off (alpha 0), keeping its colour.
    void Flash(int k, bool on);
    /// A wait of the strobe: never shorter than minStrobeWait.
    static double StrobeWait(float wait);
    engine::Routine LightStep(float wait, int material, bool chain);
};
