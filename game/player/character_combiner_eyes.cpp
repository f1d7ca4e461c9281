// The look builder's eyes: which cell of the face sheet shows, by the body variant, the face
// state the animator is in and whether the eyes are open, and the blink loop that keeps switching
// between open and closed with random pauses.

#include <array>

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/results/event_host.h"

namespace {

/// Open-eye cells by face state (neutral, 1, 2, 3) and body variant; each closed one is the
/// cell to its right.
constexpr std::array<std::array<int, 2>, 4> kOpenCells = {{{4, 12}, {0, 8}, {2, 10}, {6, 14}}};
constexpr int kNeutral = 0;

}  // namespace

int CharacterCombiner::Cell(int state, bool closed) const {
    return kOpenCells[static_cast<std::size_t>(state)][bodyVariant != 0 ? 1 : 0] + (closed ? 1 : 0);
}

int CharacterCombiner::FaceState() {
    const engine::Animator& faces = *get_component<engine::Animator>();
    inFaceState1 = faces.has_tag(faceStateTag1);
    inFaceState2 = faces.has_tag(faceStateTag2);
    inFaceState3 = faces.has_tag(faceStateTag3);
    if (inFaceState1) return 1;
    if (inFaceState2) return 2;
    if (inFaceState3) return 3;
    return kNeutral;
}

void CharacterCombiner::ShowCell(int cell, const engine::Ref<engine::SkinnedMeshRenderer>& on) {
    facePropertyBlock.set_vector(atlasRectProperty, FaceSheet::Rect(cell));
    if (on) on->set_property_block(facePropertyBlock);
}

void CharacterCombiner::GiveToMerged() {
    // The player's merged mesh carries the face overrides too, once a build has made it.
    if (IsPlayer() && mergedRenderer) mergedRenderer->set_property_block(facePropertyBlock);
}

bool CharacterCombiner::AnimatorRuns() const { return animator && animator->is_active_and_enabled(); }

void CharacterCombiner::Schedule(EyeStep step, double delay) {
    const unsigned loop = eyeLoop_;
    invoke(
        [this, loop, step] {
            if (loop == eyeLoop_) RunEye(step);
        },
        delay, "eyes");
}

void CharacterCombiner::RunEye(EyeStep step) {
    engine::Random& random = world().random();
    switch (step) {
        case EyeStep::SECL:
        case EyeStep::SEOP: {
            const bool closed = step == EyeStep::SECL;
            Schedule(closed ? EyeStep::SEOP : EyeStep::ECL, 0.0);
            ShowCell(Cell(FaceState(), closed), faceRenderer);
            GiveToMerged();
            break;
        }
        case EyeStep::ECL:
        case EyeStep::EOP: {
            const bool closed = step == EyeStep::ECL;
            if (AnimatorRuns()) {
                // Closed for 1 or 2 s, open for 0 to 9 s.
                nextEyeDelay = closed ? random.range(1, 3) : random.range(0, 10);
                Schedule(closed ? EyeStep::EOP : EyeStep::ECL, nextEyeDelay);
                ShowCell(Cell(FaceState(), closed), faceRenderer);
            }
            GiveToMerged();
            break;
        }
        case EyeStep::ZSECL: ZStep(true); break;
        case EyeStep::ZSEOP: ZStep(false); break;
    }
}

void CharacterCombiner::ZStep(bool closed) {
    Schedule(closed ? EyeStep::ZSEOP : EyeStep::ZSECL, 0.0);
    if (get_component<engine::Animator>()->has_tag(faceStateTag1)) {
        ShowCell(Cell(1, closed), get_component<engine::SkinnedMeshRenderer>());
    } else {
        facePropertyBlock.set_vector(atlasRectProperty, FaceSheet::Rect(Cell(2, closed)));
        const CharacterCustomizer& look = *customizerObject->get_component<CharacterCustomizer>();
        const bool second = bodyVariant != 0;
        engine::Object& head =
            *engine::at(second ? variant1Heads : variant0Heads, second ? look.variant1HeadIndex : look.variant0HeadIndex);
        if (auto face = head.child(0).get_component<engine::SkinnedMeshRenderer>())
            face->set_property_block(facePropertyBlock);
    }
    if (!closed) GiveToMerged();
}

// Each entry from outside starts a loop of its own and ends the one before.

void CharacterCombiner::StartLoop(EyeStep step) {
    ++eyeLoop_;
    RunEye(step);
}

void CharacterCombiner::SECL() { StartLoop(EyeStep::SECL); }
void CharacterCombiner::SEOP() { StartLoop(EyeStep::SEOP); }
void CharacterCombiner::ECL() { StartLoop(EyeStep::ECL); }
void CharacterCombiner::EOP() { StartLoop(EyeStep::EOP); }
void CharacterCombiner::ZSECL() { StartLoop(EyeStep::ZSECL); }
void CharacterCombiner::ZSEOP() { StartLoop(EyeStep::ZSEOP); }

void CharacterCombiner::Reseteyes(float unused, int unusedToo) {
    ShowCell(Cell(kNeutral, true), faceRenderer);
    EOP();
}

engine::Routine CharacterCombiner::Closeyes(float seconds, int unused) {
    co_await engine::wait(seconds);
    const int state = FaceState();
    ShowCell(Cell(state, true), get_component<engine::SkinnedMeshRenderer>());
}

engine::Routine CharacterCombiner::Openeyes(float seconds, int unused) {
    co_await engine::wait(seconds);
    const int state = FaceState();
    ShowCell(Cell(state, false), get_component<engine::SkinnedMeshRenderer>());
    if (get_component<engine::Animator>()->get_bool(faceBoolParameter))
        transform().look_at(get_component<EventHost>()->player->transform().position());
}
