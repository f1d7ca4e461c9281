// The props of the platform and pendulum challenges set in motion: the platforms glide along the
// path beside it, a ferry on the path carries the player a stretch and turns back for the next
// rider once they have run off, the platforms' wakes die down at the finish, and the pendulums
// swing their bobs at the path's edge.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/scene_names.h"
#include "game/world/moving_platform.h"
#include "game/world/pendulum.h"
#include "game/world/physics_event_trigger.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;

engine::Object& Layout(Area& a, int mode) { return a.course->object().child(EventCourse::LayoutIndex(mode)).child(0); }

/// Platforms glide this far either way along the path, a leg in 1 / speed seconds.
constexpr float kPlatformReach = 2.0f;
constexpr float kPlatformSpeed = 0.25f;
/// The volume over a platform's deck in which a player rides.
constexpr Vec3 kRideVolume{3.0f, 2.0f, 3.0f};
/// The ferry on the path: a flat deck the player runs onto, which carries them to and fro
/// along the path a little way before they run off its far end.
constexpr Vec3 kFerryDeck{4.0f, 0.05f, 5.0f};
constexpr float kFerryReach = 1.0f;
constexpr float kFerrySpeed = 0.5f;
/// A pendulum's bob starts this far out from below its pivot, away from the path, and swings
/// out over the path's edge.
constexpr float kPendulumStartAngle = 60.0f;

void RideVolume(engine::Object& platform, Vec3 size, float above) {
    auto& volume = platform.add<engine::BoxCollider>();
    volume.set_size(size);
    volume.set_centre(Vec3(0.0f, above, 0.0f));
    volume.set_trigger(true);
}

MovingPlatform& GlideAlongZ(WorldBuild& b, engine::Object& platform, float reach, float speed) {
    auto& mover = *platform.get_component<MovingPlatform>();
    mover.primaryAvatar = b.runner;
    mover.fallbackAvatar = b.bird;
    mover.captureStartPoint = true;
    mover.moveAlongZ = true;
    mover.distancePlusZ = reach;
    mover.distanceMinusZ = reach;
    mover.speed = speed;
    mover.pingPong = true;
    return mover;
}

/// The ferry waits this long after its rider has run off, then turns back for the next one.
constexpr float kFerryTurnBack = 0.5f;
/// At the finish the platforms' wakes die down after this long, and each starts its next leg
/// afresh at its from end.
constexpr float kWakeStop = 1.0f;

/// `then` runs when a collider tagged `tag` enters (or leaves) `o`'s trigger volume.
void OnTagged(engine::Object& o, std::string_view tag, PhysicsEventType kind, std::function<void()> then) {
    PhysicsEventTrigger::Entry entry;
    entry.eventID = kind;
    entry.colliderCallback.add([tag = std::string(tag), then = std::move(then)](engine::Collider& c) {
        if (c.object().compare_tag(tag)) then();
    });
    o.add<PhysicsEventTrigger>().triggers().push_back(std::move(entry));
}

void Platforms(WorldBuild& b, Area& a, int mode) {
    const std::string_view tag = mode == GameMode::PlatformStages ? SceneNames::stagePlatformTag
                                                                  : SceneNames::challengePlatformTag;
    engine::Object& layout = Layout(a, mode);
    Vec3 firstGate{0.0f};
    for (engine::Object* prop : layout.children()) {
        if (prop->compare_tag(tag)) {
            GlideAlongZ(b, *prop, kPlatformReach, kPlatformSpeed);
            RideVolume(*prop, kRideVolume, kRideVolume.y / 2);
            prop->add<engine::ParticleSystem>();
        }
    }
    // The ferry lies on the path half way to the first gate.
    const Vec3 start = engine::at(a.course->startMarkers, mode - 1)->transform().position();
    for (engine::Object* o : layout.children())
        if (o->name().find("challenge gate 0") != std::string::npos) firstGate = o->transform().position();
    engine::Object& ferry = Make(b.world, "Ferry " + std::to_string(a.index), &layout);
    ferry.transform().set_position(Vec3(start.x, start.y + kFerryDeck.y / 2, (start.z + firstGate.z) / 2));
    ferry.set_tag(std::string(tag));
    ferry.add<engine::MeshRenderer>();
    ferry.add<MovingPlatform>().set_enabled(false);
    ferry.add<engine::ParticleSystem>();
    MovingPlatform& ferryMover = GlideAlongZ(b, ferry, kFerryReach, kFerrySpeed);
    ferryMover.stayDelay = kFerryTurnBack;
    RideVolume(ferry, Vec3(kFerryDeck.x, 2.0f, kFerryDeck.z), 1.0f);
    const engine::Ref<MovingPlatform> ferryRef(&ferryMover);
    OnTagged(ferry, ferryMover.carriedTag, PhysicsEventType::TriggerExit, [ferryRef] { ferryRef->start_routine(ferryRef->Stay()); });

    std::vector<engine::Ref<MovingPlatform>> all;
    for (engine::Object* o : layout.children())
        if (o->compare_tag(tag)) {
            auto& mover = *o->get_component<MovingPlatform>();
            mover.stopDelay = kWakeStop;
            all.emplace_back(&mover);
        }
    engine::Object& finish = engine::need(layout.find_child(std::string(SceneNames::endGateNameA)), "finish gate");
    // The finish answers the player's own collider, as its gate does.
    OnTagged(finish, SceneNames::playerTag, PhysicsEventType::TriggerEnter, [all] {
        for (const engine::Ref<MovingPlatform>& p : all) p->start_routine(p->Staybb());
    });
}

void Pendulums(Area& a) {
    for (engine::Object* prop : Layout(a, GameMode::PendulumChallenge).children()) {
        if (!prop->compare_tag(SceneNames::pendulumTag)) continue;
        auto& pendulum = *prop->get_component<Pendulum>();
        engine::Object& bob = engine::need(prop->find_child(prop->name() + " bob"), "pendulum bob");
        const float rope = glm::length(bob.transform().local_position());
        const float angle = glm::radians(kPendulumStartAngle);
        bob.transform().set_local_position(Vec3(std::sin(angle), -std::cos(angle), 0.0f) * rope);
        pendulum.pivot = prop;
        pendulum.bob = bob;
        prop->add<engine::LineRenderer>();
    }
}

}  // namespace

void BuildCourseProps(WorldBuild& b) {
    for (Area& a : b.areas) {
        switch (a.index) {
            case 1: Platforms(b, a, GameMode::PlatformStages); break;
            case 2: Pendulums(a); break;
            case 6: Platforms(b, a, GameMode::PlatformChallenge); break;
            default: break;
        }
    }
    BuildObstacleProps(b);
    BuildAreaProps(b);
}

}  // namespace scenes::world
