/*
 * Runs two independent strands over a line-up: a repeating timer that triggers one random ready
 * character at a time, and a strobe that switches three materials on and off. The strobe is a
 * chain of routines: PlayRandomFlashPattern starts three timed steps, one of which starts WaitsA,
 * which puts everything out and draws the next pattern. WaitsB or WaitsC sets the chain going, and
 * no step of it ends it. Waits belongs before the strobe, because Flash writes back the colours
 * that Waits stores.
 */
#include "game/player/character_lineup.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kVariants = 4;
/// WaitsB and WaitsC put one material out this long after they start.
constexpr double kSceneStartWait = 0.3;

}  // namespace

void CharacterLineup::on_start() { invoke_repeating("ManualUpdate", pickPeriod, pickPeriod); }

void CharacterLineup::ManualUpdate() {
    // Either switch alone holds back the pick, but the timer keeps ticking, so picks resume at the
    // first tick after both are cleared.
    if (holdTriggers || holdTriggersB) return;
    PickAndTrigger();
}

void CharacterLineup::ToggleEmission() { PickAndTrigger(); }
void CharacterLineup::ToggleEmissionb() { PickAndTrigger(); }

void CharacterLineup::PickAndTrigger() {
    // A line-up of fewer than ten is picked from whole.
    const int n = std::min(pickedCharacters, static_cast<int>(characters.size()));
    engine::Animator& animator = *engine::at(characters, world().random().range(0, n))->get_component<engine::Animator>();
    // A character in another state is left alone and no other is drawn in its place, so a round
    // can pass without a trigger.
    if (animator.state_name(0) == readyStateName) animator.set_trigger(actionTriggerName);
}

// The floor applies to each wait separately: 0.1 becomes 0.35, while the default 2.0 to 2.8 pass
// unchanged. A cycle has two waits in a row, the chained step's and that of WaitsA, so it takes at
// least 0.7 s.
double CharacterLineup::StrobeWait(float wait) { return std::max(static_cast<double>(wait), double{minStrobeWait}); }

engine::Routine CharacterLineup::Waits() {
    co_await engine::wait(StrobeWait(stepWaitB));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        engine::Object& group = characters[i]->child(1).child(0);
        group.set_active(true);
        // Hiding comes before showing because the chosen variant is one of these four.
        for (int v = 0; v < kVariants; ++v) group.child(v).set_active(false);
        engine::Object& shown = group.child(engine::at(variantIndices, static_cast<std::ptrdiff_t>(i)));
        shown.set_active(true);
        // Stored by index, not appended, so variantRenderers needs a slot for each character
        // beforehand.
        engine::at(variantRenderers, static_cast<std::ptrdiff_t>(i)) = shown.get_component<engine::Renderer>();
    }
    engine::Color* colors[3] = {&flashColor0, &flashColor1, &flashColor2};
    // Reads the first three renderers stored by the loop above, so it has to come after it.
    for (int k = 0; k < 3; ++k) *colors[k] = engine::need(engine::at(variantRenderers, k)->shared_material().get()).main_color();
}

void CharacterLineup::Flash(int k, bool on) {
    engine::Color& color = k == 0 ? flashColor0 : k == 1 ? flashColor1 : flashColor2;
    // Only the alpha changes in the stored colour, but the material receives all of it, so its own
    // previous colour is lost.
    color.a = on ? 1.0f : 0.0f;
    engine::need(engine::at(flashMaterials, k).get(), "flash material").set_main_color(color);
}

void CharacterLineup::PlayRandomFlashPattern() {
    // Three steps per pattern: one of them lights material 0 and then puts everything out and
    // draws the next pattern; patterns 2 and 3 leave material 2 dark.
    switch (world().random().range(0, 4)) {
        // With the default waits material 2 lights at 2.3 s, material 1 at 2.4 s and material 0 at
        // 2.8 s; WaitsA puts all three out 2.0 s later, at 4.8 s.
        case 0:
            start_routine(Waits111());
            start_routine(Waits22());
            start_routine(Waits333());
            break;
        case 1:
            start_routine(Waits1());
            start_routine(Waits222());
            start_routine(Waits33());
            break;
        case 2:
            start_routine(Waits11());
            start_routine(Waits2());
            start_routine(Waits3());
            break;
        default:
            start_routine(Waits111());
            start_routine(Waits22());
            start_routine(Waits3());
            break;
    }
}

engine::Routine CharacterLineup::LightStep(float wait, int material, bool chain) {
    co_await engine::wait(StrobeWait(wait));
    if (material >= 0) Flash(material, true);
    // Exactly one step of a pattern chains: with none the strobe would stop, with two every cycle
    // would start two further patterns. A step that waits longer than the chained step plus
    // stepWaitA would light its material after the others went out.
    if (chain) start_routine(WaitsA());
}

engine::Routine CharacterLineup::Waits1() { return LightStep(stepWaitC, 0, true); }
engine::Routine CharacterLineup::Waits11() { return LightStep(stepWaitB, 0, true); }
engine::Routine CharacterLineup::Waits111() { return LightStep(stepWaitD, 0, true); }
engine::Routine CharacterLineup::Waits2() { return LightStep(stepWaitD, 1, false); }
engine::Routine CharacterLineup::Waits22() { return LightStep(stepWaitC, 1, false); }
engine::Routine CharacterLineup::Waits222() { return LightStep(stepWaitB, 1, false); }
// Material -1 lights nothing and the step does not chain, so it only fills the third place of a
// pattern.
engine::Routine CharacterLineup::Waits3() { return LightStep(stepWaitA, -1, false); }
engine::Routine CharacterLineup::Waits33() { return LightStep(stepWaitB, 2, false); }
engine::Routine CharacterLineup::Waits333() { return LightStep(stepWaitB, 2, false); }

engine::Routine CharacterLineup::WaitsA() {
    co_await engine::wait(StrobeWait(stepWaitA));
    for (int k = 0; k < 3; ++k) Flash(k, false);
    PlayRandomFlashPattern();
}

engine::Routine CharacterLineup::WaitsB() {
    co_await engine::wait(kSceneStartWait);
    // The other two materials keep their state until a step lights them or WaitsA puts them out.
    Flash(1, false);
    PlayRandomFlashPattern();
}

engine::Routine CharacterLineup::WaitsC() {
    co_await engine::wait(kSceneStartWait);
    Flash(2, false);
    PlayRandomFlashPattern();
}

const engine::HandlerTable* CharacterLineup::handlers() const {
    using L = CharacterLineup;
    static const auto table = engine::HandlerTable()
                                  .add("ManualUpdate", &L::ManualUpdate)
                                  .add("ToggleEmission", &L::ToggleEmission)
                                  .add("ToggleEmissionb", &L::ToggleEmissionb)
                                  .add("Waits", &L::Waits)
                                  .add("Waits1", &L::Waits1)
                                  .add("Waits11", &L::Waits11)
                                  .add("Waits111", &L::Waits111)
                                  .add("Waits2", &L::Waits2)
                                  .add("Waits22", &L::Waits22)
                                  .add("Waits222", &L::Waits222)
                                  .add("Waits3", &L::Waits3)
                                  .add("Waits33", &L::Waits33)
                                  .add("Waits333", &L::Waits333)
                                  .add("WaitsA", &L::WaitsA)
                                  .add("WaitsB", &L::WaitsB)
                                  .add("WaitsC", &L::WaitsC);
    return &table;
}
