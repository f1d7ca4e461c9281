// The looks of the world's characters: the player's avatar in the look stored with the
// customiser (which stands on the game manager's object), the event characters drawn anew at
// every build, and the line-up of those characters beside the game manager.

#include <string>

#include "engine/core/world.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/player/character_lineup.h"
#include "scenes/avatar_parts.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

const LookKit& Kit(WorldBuild& b) {
    if (!b.looks) b.looks = MakeLookKit(b.world);
    return *b.looks;
}

}  // namespace

void DressRunner(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& runner = *b.runner;
    // Every build shows the first child of the head and the board anchor.
    Make(w, "Runner head look", &runner.child(0));
    Make(w, "Runner board look", &runner.child(1));
    auto& look = b.gameManager->add<CharacterCustomizer>();
    auto& combiner = *runner.get_component<CharacterCombiner>();
    AddAvatarLook(w, runner.child(2), Kit(b), look, &combiner);
    combiner.customizerObject = b.gameManager;
    // The course turns the avatar to its start before the build; the build keeps that.
    combiner.restoreEnableRotation = true;
}

void DressCharacter(WorldBuild& b, engine::Object& character) {
    const LookKit& kit = Kit(b);
    AddBibs(b.world, character.child(1), kit);
    AddDrawnLook(b.world, character, character.child(0), kit, *character.get_component<CharacterCombiner>());
}

void BuildLineup(WorldBuild& b) {
    auto& lineup = b.gameManager->add<CharacterLineup>();
    int i = 0;
    for (engine::Object* c : b.characters) {
        lineup.characters.emplace_back(c);
        lineup.variantIndices.push_back(i++ % 4);
    }
    lineup.variantRenderers.resize(lineup.characters.size());
    const auto& lights = Kit(b).materials.lights;
    lineup.flashMaterials.assign(lights.begin(), lights.end());
}

}  // namespace scenes::world
