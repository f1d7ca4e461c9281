/*
 * Shows one cell of a face texture, chosen from the animator's state tag and the body variant, by
 * moving the texture offset. The start step has to run first, because it finds the renderer and
 * fills the offset table that the pick reads. The picks are then started by name through the
 * handler table.
 */
#include "game/player/face_texture_animator.h"

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "game/player/face_sheet.h"

namespace {

/// The character a face belongs to: the nearest object up the hierarchy that carries a look
/// builder (the whole hierarchy's top when none does).
engine::Object& CharacterRoot(engine::Object& face) {
    if (auto combiner = face.get_component_in_parent<CharacterCombiner>()) return combiner->object();
    return face.root();
}

engine::Material& FirstSharedMaterial(const engine::Renderer& renderer) {
    return engine::need(engine::at(renderer.shared_materials(), 0).get(), "face material");
}

}  // namespace

void FaceTextureAnimator::on_start() {
    faceRenderer = get_component<engine::Renderer>();
    cellSize = {1.0f / columns, 1.0f / rows};
    for (int k = 0; k < columns * rows; ++k) cellOffsets[static_cast<std::size_t>(k)] = FaceSheet::Offset(k);
    engine::Material& material = FirstSharedMaterial(*faceRenderer);
    material.set_texture_offset(textureProperty, cellOffsets[0]);
    material.set_texture_scale(textureProperty, cellSize);
    // Both bounds are ints and the upper one is left out, so the first pick comes after 2, 3, 4 or
    // 5 seconds.
    invoke(startRoutineName, world().random().range(2, 6));
}

void FaceTextureAnimator::Pick() {
    engine::Object& root = CharacterRoot(object());
    // The root needs both an animator and a look builder, even when it is the fallback top of the
    // hierarchy.
    const engine::Animator& animator = *root.get_component<engine::Animator>();
    tagA_ = animator.has_tag(stateTagA);
    tagB_ = animator.has_tag(stateTagB);
    tagC_ = animator.has_tag(stateTagC);
    lastBodyVariant = root.get_component<CharacterCombiner>()->bodyVariant;
    // The first matching tag wins, in the order A, B, C; no match gives 4. Tag B with a non-zero
    // variant gives 2 + 8 = 10, which is column 2 of row 2, offset (0.5, 0.25). The largest result
    // is 14, inside the 16 offsets.
    const int base = tagA_ ? 0 : tagB_ ? 2 : tagC_ ? 6 : 4;
    currentCell = base + (lastBodyVariant == 0 ? 0 : 8);
    currentOffset = cellOffsets[static_cast<std::size_t>(currentCell)];
    FirstSharedMaterial(*faceRenderer).set_texture_offset(textureProperty, currentOffset);
}

void FaceTextureAnimator::YourMethodCC() {
    nextDelay = static_cast<float>(world().random().range(minDelay, maxDelay));
    Pick();
    invoke(repeatRoutineName, nextDelay);
}

void FaceTextureAnimator::YourMethod() { Pick(); }

const engine::HandlerTable* FaceTextureAnimator::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("YourMethodCC", &FaceTextureAnimator::YourMethodCC)
                                  .add("YourMethod", &FaceTextureAnimator::YourMethod);
    return &table;
}
