// The head's turn towards the running event's next ring, node or gate.

#include "app/steering.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "game/results/time_bonus_gate.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/race_runner.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"

namespace app {

namespace {

bool IsCheckpointRace(int mode) { return mode == GameMode::CheckpointRace || mode == GameMode::CheckpointRaceReversed; }
bool IsRace(int mode) {
    return mode == GameMode::ObstacleRace || mode == GameMode::Race || mode == GameMode::ObstacleRaceReversed ||
           mode == GameMode::RaceReversed;
}
bool IsChallenge(int mode) { return mode >= GameMode::PlatformStages && mode <= GameMode::PendulumChallenge; }

std::optional<engine::Vec3> PlaceOf(const engine::Ref<engine::Object>& o) {
    if (!o || !o->active_in_hierarchy()) return std::nullopt;
    return o->transform().position();
}

template <typename List>
std::optional<engine::Vec3> Entry(const List& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return PlaceOf(list[static_cast<std::size_t>(index)]);
}

/// The first gate still open in the course's shown layout: a gate passed switches its collider off.
std::optional<engine::Vec3> NextGate(const EventCourse& course) {
    for (engine::Object* layout : course.object().children()) {
        if (!layout->active_in_hierarchy()) continue;
        for (TimeBonusGate* gate : layout->get_components_in_children<TimeBonusGate>()) {
            auto collider = gate->get_component<engine::Collider>();
            if (collider && collider->is_active_and_enabled()) return gate->transform().position();
        }
    }
    return std::nullopt;
}

/// The yaw of a direction on the ground, in degrees (0 along +z, 90 along +x).
float YawOf(const engine::Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

/// The avatar that plays the running event and where the event leads it.
struct Lead {
    engine::Object* avatar = nullptr;
    engine::Vec3 target{0.0f};
};

// The active object of this name: the one kept from the last look while it is still in play
// under that name, else found anew (a lookup by name walks every object of the world).
engine::Ref<engine::Object> Named(const engine::World& world, std::string_view name, engine::Ref<engine::Object>* kept) {
    if (kept && *kept && !(*kept)->pending_destroy() && (*kept)->active_in_hierarchy() && (*kept)->name() == name)
        return *kept;
    auto found = world.find(name);
    if (kept) *kept = found;
    return found;
}

std::optional<Lead> FindLead(const engine::World& world, engine::Ref<engine::Object>* kept = nullptr) {
    auto stateObject = world.find_with_tag(SceneNames::gameStateTag);
    auto state = stateObject ? stateObject->get_component<GameState>() : engine::Ref<GameState>();
    if (!state) return std::nullopt;
    const int mode = state->gameMode;
    auto avatar = Named(world, GameMode::IsBirdMode(mode) ? SceneNames::birdAvatarName : SceneNames::runnerAvatarName, kept);
    auto controller = avatar ? avatar->get_component<EventController>() : engine::Ref<EventController>();
    if (!controller || !controller->eventRunning || controller->paused) return std::nullopt;
    auto courseObject = world.find_with_tag(SceneNames::eventCourseTag);
    auto course = courseObject ? courseObject->get_component<EventCourse>() : engine::Ref<EventCourse>();
    if (!course) return std::nullopt;

    std::optional<engine::Vec3> target;
    if (mode == GameMode::RingFlight || mode == GameMode::RingFlightB) {
        target = Entry(course->pointRings, course->pointRingIndex);
    } else if (IsCheckpointRace(mode)) {
        target = Entry(course->checkpointRings, course->checkpointIndex);
    } else if (IsRace(mode)) {
        auto runner = avatar->get_component<RaceRunner>();
        if (runner && runner->path) target = Entry(runner->path->nodes, runner->nodeIndex);
    } else if (IsChallenge(mode)) {
        target = NextGate(*course);
    }
    if (!target) return std::nullopt;
    return Lead{avatar.get(), *target};
}

}  // namespace

std::optional<engine::Vec3> steering_target(const engine::World& world) {
    const auto lead = FindLead(world);
    if (!lead) return std::nullopt;
    return lead->target;
}

void Steering::before_frame(double seconds) {
    if (!on_) return;
    const auto lead = FindLead(world_, &avatar_);
    auto rig = world_.find_with_tag(SceneNames::hudTag);
    if (!lead || !rig) return;

    engine::Vec3 to = lead->target - lead->avatar->transform().position();
    engine::Vec3 facing = rig->transform().forward();
    to.y = facing.y = 0.0f;
    if (glm::dot(to, to) < 1e-6f || glm::dot(facing, facing) < 1e-6f) return;
    const float most = kTurnRate * static_cast<float>(seconds);
    const float turn = std::clamp(std::remainder(YawOf(to) - YawOf(facing), 360.0f), -most, most);
    engine::ScriptedDevice& device = world_.input().device();
    // A turn about the world's up before the head's own pitch: the head looks as far up or down.
    device.set_head_orientation(glm::normalize(engine::angle_axis(turn, engine::kUp) * device.head_orientation()));
}

}  // namespace app
