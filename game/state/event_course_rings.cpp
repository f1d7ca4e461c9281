// The checkpoint rings of the checkpoint races and the point rings of the ring flights. In both
// sets two rings show ahead of the player: the current ring, which can be passed, and the next
// one as a preview with its collider off. The rings do not wrap: after the last one nothing is
// shown until the set is reset.

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/results/sound_effects.h"
#include "game/results/time_bonus_gate.h"
#include "game/state/event_course.h"

namespace {

enum Look { CurrentPoint = 0, PreviewPoint = 1, CurrentCheckpoint = 2, PreviewCheckpoint = 3 };

bool Exists(const std::vector<EventCourse::ObjectRef>& rings, int index) {
    return index >= 0 && index < static_cast<int>(rings.size());
}

}  // namespace

// Gives `part` (a ring, or a point ring's child 0) a look with its renderer on, and switches
// its collider.
void EventCourse::ShowRing(engine::Object& part, int look, bool colliderOn) {
    engine::Renderer& renderer = *part.get_component<engine::Renderer>();
    renderer.set_enabled(true);
    renderer.set_shared_material(engine::at(ringMaterials, look));
    if (colliderOn) part.get_component<engine::Collider>()->set_enabled(true);
    else if (auto collider = part.get_component<engine::Collider>()) collider->set_enabled(false);
    if (colliderOn) currentRingRenderer = engine::Ref<engine::Renderer>(&renderer);
    else nextRingRenderer = engine::Ref<engine::Renderer>(&renderer);
}

// --- Checkpoint rings --------------------------------------------------------------------------

void EventCourse::NextCheck() {
    if (!Exists(checkpointRings, checkpointIndex)) return;
    checkpointRings[checkpointIndex]->set_active(false);
    ++checkpointIndex;
    nextCheckpointIndex = checkpointIndex + 1;
    soundEffects->Checkpointsound();
    checkpointBurst->stop();
    checkpointBurst->play();
    if (Exists(checkpointRings, checkpointIndex)) {
        engine::Object& ring = *checkpointRings[checkpointIndex];
        ring.set_active(true);
        ShowRing(ring, CurrentCheckpoint, true);
    }
    if (Exists(checkpointRings, nextCheckpointIndex)) {
        engine::Object& ring = *checkpointRings[nextCheckpointIndex];
        ring.set_active(true);
        ShowRing(ring, PreviewCheckpoint, false);
    }
}

void EventCourse::PassCheck(const engine::Object& ring) {
    if (Exists(checkpointRings, checkpointIndex) && checkpointRings[checkpointIndex] == &ring) NextCheck();
}

void EventCourse::Resetchecks() {
    checkpointIndex = 0;
    nextCheckpointIndex = 0;
    ResetRings(checkpointRings, false);
}

// --- Point rings -------------------------------------------------------------------------------

void EventCourse::Nextpoint() {
    if (!Exists(pointRings, pointRingIndex)) return;
    pointRings[pointRingIndex]->set_active(false);
    ++pointRingIndex;
    nextPointRingIndex = pointRingIndex + 1;
    soundEffects->Checkpointsound();
    // The new current ring is already showing as the preview.
    if (Exists(pointRings, pointRingIndex)) ShowRing(pointRings[pointRingIndex]->child(0), CurrentPoint, true);
    if (Exists(pointRings, nextPointRingIndex)) {
        engine::Object& ring = *pointRings[nextPointRingIndex];
        ring.set_active(true);
        ShowRing(ring.child(0), PreviewPoint, false);
    }
}

void EventCourse::Resetpoint() {
    pointRingIndex = 0;
    nextPointRingIndex = 0;
    ResetRings(pointRings, true);
}

// Hides the whole set and shows ring 0 as the current ring and ring 1 as the preview: whatever
// the last run left on ring 1, it cannot be passed before ring 0.
void EventCourse::ResetRings(const std::vector<ObjectRef>& rings, bool pointRings) {
    for (const ObjectRef& ring : rings)
        if (ring) ring->set_active(false);
    for (int i : {0, 1}) {
        if (!Exists(rings, i)) continue;
        engine::Object& ring = *rings[i];
        ring.set_active(true);
        const bool current = i == 0;
        const int look = pointRings ? (current ? CurrentPoint : PreviewPoint)
                                    : (current ? CurrentCheckpoint : PreviewCheckpoint);
        ShowRing(pointRings ? ring.child(0) : ring, look, current);
        if (current) nextRingRenderer = currentRingRenderer;
    }
}

void EventCourse::Resetppoints() {
    if (!Exists(pointRings, pointRingIndex)) return;
    pointRings[pointRingIndex]->child(0).get_component<engine::Collider>()->set_enabled(false);
}

void EventCourse::Resetppointsb() {}

void EventCourse::Resetppointsc() { SwitchGates(gameMode, false); }

void EventCourse::SwitchGates(int mode, bool open) {
    engine::Object& layout = object().child(LayoutIndex(mode));
    for (TimeBonusGate* gate : layout.get_components_in_children<TimeBonusGate>(true)) {
        if (open)
            if (auto renderer = gate->get_component<engine::Renderer>()) renderer->set_enabled(true);
        if (auto collider = gate->get_component<engine::Collider>()) collider->set_enabled(open);
    }
}
