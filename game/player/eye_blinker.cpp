/*
 * Keeps a face blinking through two methods that hand over to each other: SECL shows closed eyes
 * and starts Openeyes, which after a pause calls SEOP, which shows open eyes and starts Closeeyes,
 * which leads back to SECL. The routines compare cycle numbers after their pause, so a chain left
 * over from an earlier enable dies out.
 */
#include "game/player/eye_blinker.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/character_customizer.h"

namespace {

/// The one face of each body type: open eyes, and closed to their right.
constexpr int kOpenCell[2] = {4, 8};

}  // namespace

void EyeBlinker::on_enable() {
    facePropertyBlock = {};
    // Must change before SECL, so that the new chain carries the new number and older waiting
    // steps no longer match.
    ++cycle_;
    SECL();
}

void EyeBlinker::Switch(bool closed) {
    const CharacterCustomizer& look = *customizer;
    facePropertyBlock.set_texture(faceTextureProperty, engine::at(faceTextures, look.skinColorIndex));
    // Body type 1 with closed eyes gives 8 + 1 = 9; any body type other than 0 uses the second
    // entry.
    const int cell = kOpenCell[look.bodyType == 0 ? 0 : 1] + (closed ? 1 : 0);
    facePropertyBlock.set_vector(atlasRectProperty, FaceSheet::Rect(cell));
    if (auto face = get_component<engine::SkinnedMeshRenderer>()) face->set_property_block(facePropertyBlock);
}

void EyeBlinker::SECL() {
    Switch(true);
    start_routine(Openeyes());
}

void EyeBlinker::SEOP() {
    Switch(false);
    start_routine(Closeeyes());
}

engine::Routine EyeBlinker::Openeyes() {
    // Taken before the wait; read afterwards it would always match.
    const unsigned cycle = cycle_;
    co_await engine::wait(world().random().range(closedMin, closedMax));
    if (cycle == cycle_) SEOP();
}

engine::Routine EyeBlinker::Closeeyes() {
    const unsigned cycle = cycle_;
    co_await engine::wait(world().random().range(openMin, openMax));
    if (cycle == cycle_) SECL();
}

const engine::HandlerTable* EyeBlinker::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("SECL", &EyeBlinker::SECL)
                                  .add("SEOP", &EyeBlinker::SEOP)
                                  .add("Openeyes", &EyeBlinker::Openeyes)
                                  .add("Closeeyes", &EyeBlinker::Closeeyes);
    return &table;
}
