// The courses of the events that are more than a path: the jump-and-duck course's two rotating
// bars, the pyramid of rising platforms, and what ends a run early on the courses that have it:
// the bars' and pendulums' hazards and the lost-contact watch of the platform courses. Also the
// race zones before the obstacles, where a racer keeps its heading through its jump.

#include <string>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/hazard_collider.h"
#include "game/state/race_runner.h"
#include "game/state/racer_jump_trigger.h"
#include "game/state/race_zone_trigger.h"
#include "game/state/rising_platform.h"
#include "game/state/rising_platform_trigger.h"
#include "game/state/scene_names.h"
#include "game/state/wait_end_trigger.h"
#include "game/world/axis_rotator.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;
using Ref = engine::Ref<engine::Object>;

/// What a layout of `mode` in `area` holds: the child 0 of the course's layout.
engine::Object& LayoutObjects(Area& a, int mode) {
    return a.course->object().child(EventCourse::LayoutIndex(mode)).child(0);
}

/// Where the avatar starts `mode`, in its area's own coordinates.
Vec3 StartPlace(Area& a, int mode) {
    const engine::Object& start = *engine::at(a.course->startMarkers, mode - 1);
    return start.transform().position() - a.origin;
}

// --- The jump-and-duck course -------------------------------------------------------------------

/// The avatar stays on its place; two bars on pivots either side of it sweep level circles that
/// cross the place: a low one to jump over, a high one to duck under. They turn a quarter circle
/// a second, the low bar crossing the place first, the high bar half a turn later, so a player
/// has two seconds between a jump and a duck. A pivot's own z axis points up, so its rotator's z
/// spin turns the bar by time whatever the frame rate.
constexpr float kBarReach = 6.0f;
constexpr float kPivotSide = 3.0f;
constexpr float kLowBar = 0.15f;
constexpr float kHighBar = 1.8f;
constexpr float kBarThickness = 0.2f;
/// The rotator's z spin: twice this in degrees per second.
constexpr float kBarSpin = 45.0f;
constexpr float kBarDegreesPerSecond = 2.0f * kBarSpin;
constexpr float kLowBarFirstCrossing = 2.0f;
constexpr float kHighBarFirstCrossing = 4.0f;

/// A bar whose arm reaches from `pivot` across `place`, which it first crosses `crossing`
/// seconds after it starts turning.
engine::Object& Bar(WorldBuild& b, engine::Object& parent, const std::string& name, Vec3 pivot, Vec3 place,
                    float crossing) {
    engine::Object& p = Make(b.world, name, &parent, pivot);
    // The arm lies along the pivot's −x: point it at the place, then wind it back by the sweep
    // it makes before it gets there.
    const Vec3 toPlace = engine::normalized(Vec3(place.x - pivot.x, 0.0f, place.z - pivot.z));
    p.transform().set_rotation(engine::look_rotation(engine::kUp, Vec3(-toPlace.z, 0.0f, toPlace.x)));
    p.transform().rotate(Vec3(0.0f, 0.0f, -kBarDegreesPerSecond * crossing));
    p.add<AxisRotator>().spinZ = kBarSpin;
    p.get_component<AxisRotator>()->set_enabled(false);
    engine::Object& arm = StaticBox(b.world, name + " arm", &p, Vec3(-kBarReach / 2, 0.0f, 0.0f),
                                    Vec3(kBarReach, kBarThickness, kBarThickness));
    arm.add<engine::MeshRenderer>();
    arm.add<HazardCollider>();
    return p;
}

void JumpDuckCourse(WorldBuild& b, Area& a) {
    engine::Object& course = LayoutObjects(a, GameMode::JumpDuckCourse);
    const Vec3 place = StartPlace(a, GameMode::JumpDuckCourse);
    engine::Object& low = Bar(b, course, "Jump bar", place + Vec3(kPivotSide, kLowBar, 0.0f), place,
                              kLowBarFirstCrossing);
    engine::Object& high = Bar(b, course, "Duck bar", place + Vec3(-kPivotSide, kHighBar, 0.0f), place,
                               kHighBarFirstCrossing);
    auto& runner = *b.runner->get_component<EventController>();
    runner.rotatingPropA = low;
    runner.rotatingPropB = high;
}

// --- The pyramid -----------------------------------------------------------------------------

/// Tiers of the pyramid, each this much higher than the one before; a rising platform at the
/// foot of each lifts the player as far as they exercise, up to the next tier. The last
/// platform is the summit: stepping off it ends the course.
constexpr int kPyramidPlatforms = 5;
constexpr float kTierHeight = 1.0f;
constexpr float kPlatformSize = 4.0f;
constexpr float kPlatformDepth = 0.5f;
constexpr float kTierLength = 4.0f;
constexpr float kFirstPlatform = 6.0f;
constexpr int kFinishingPlatform = 5;

void Pyramid(WorldBuild& b, Area& a) {
    engine::World& w = b.world;
    engine::Object& course = LayoutObjects(a, GameMode::PyramidCourse);
    const Vec3 start = StartPlace(a, GameMode::PyramidCourse);
    const float step = kPlatformSize + kTierLength;
    for (int k = 1; k <= kPyramidPlatforms; ++k) {
        const std::string name = "Pyramid platform " + std::to_string(k);
        const float z = kFirstPlatform + step * static_cast<float>(k - 1);
        const float base = kTierHeight * static_cast<float>(k - 1);
        // The platform's top is its place: it starts level with the tier below.
        engine::Object& platform = Make(w, name, &course, start + Vec3(0.0f, base, z));
        platform.set_tag(std::string(SceneNames::risingPlatformTag));
        auto& deck = platform.add<engine::BoxCollider>();
        deck.set_size(Vec3(kPlatformSize, kPlatformDepth, kPlatformSize));
        deck.set_centre(Vec3(0.0f, -kPlatformDepth / 2, 0.0f));
        auto& above = platform.add<engine::BoxCollider>();
        above.set_size(Vec3(kPlatformSize, 3.0f, kPlatformSize));
        above.set_centre(Vec3(0.0f, 1.5f, 0.0f));
        above.set_trigger(true);
        platform.add<engine::MeshRenderer>();
        engine::Object& lamp = Make(w, name + " lamp", &platform, Vec3(kPlatformSize / 2, 0.2f, 0.0f));
        lamp.add<engine::MeshRenderer>().set_shared_material(engine::Material::make(nullptr, name + " lamp"));
        auto& rising = platform.add<RisingPlatform>();
        rising.avatarObject = b.runner;
        rising.indicator = lamp;
        rising.maxHeight = base + kTierHeight;
        rising.set_enabled(false);

        // The summit starts itself and ends the course when the player steps off it.
        engine::Object& trigger = k == kFinishingPlatform
                                      ? platform
                                      : TriggerBox(w, name + " start", &course, start + Vec3(0.0f, base + 1.0f, z),
                                                   Vec3(kPlatformSize - 1.0f, 2.0f, kPlatformSize - 1.0f));
        auto& starts = trigger.add<RisingPlatformTrigger>();
        starts.platformNumber = k;
        starts.platform = platform;

        // The tier this platform lifts the player to, up to the next platform.
        if (k == kPyramidPlatforms) break;
        const float top = base + kTierHeight;
        StaticBox(w, "Pyramid tier " + std::to_string(k), &course,
                  start + Vec3(0.0f, top / 2, z + kPlatformSize / 2 + kTierLength / 2),
                  Vec3(kPlatformSize, top, kTierLength));
    }
}

// --- What ends a run early -----------------------------------------------------------------------

/// The pendulums' bobs: a swing that meets the player ends the challenge.
void PendulumHazards(WorldBuild& b, Area& a) {
    for (engine::Object* prop : LayoutObjects(a, GameMode::PendulumChallenge).children()) {
        if (!prop->compare_tag(SceneNames::pendulumTag)) continue;
        engine::Object& bob = Make(b.world, prop->name() + " bob", prop, Vec3(0.0f, -2.5f, 0.0f));
        bob.add<engine::SphereCollider>().set_radius(0.5f);
        bob.add<engine::MeshRenderer>();
        bob.add<HazardCollider>();
    }
}

/// The platforms of the platform courses are course ground: a player who falls off loses the run.
void PlatformDecks(WorldBuild& b, Area& a, int mode) {
    const std::string_view tag = mode == GameMode::PlatformStages ? SceneNames::stagePlatformTag
                                                                  : SceneNames::challengePlatformTag;
    for (engine::Object* prop : LayoutObjects(a, mode).children()) {
        if (!prop->compare_tag(tag)) continue;
        engine::Object& deck = StaticBox(b.world, prop->name() + " deck", prop, Vec3(0.0f), Vec3(3.0f, 0.3f, 3.0f));
        deck.set_tag(std::string(SceneNames::courseGroundTag));
    }
}

/// Before each obstacle of the obstacle races, a zone per racer: once a racer is in it, that
/// racer keeps its heading through its jump.
void RaceZones(WorldBuild& b, Area& a) {
    for (int mode : {GameMode::ObstacleRace, GameMode::ObstacleRaceReversed}) {
        for (engine::Object* volume : LayoutObjects(a, mode).children()) {
            if (!volume->has_component<RacerJumpTrigger>()) continue;
            const Vec3 size = volume->get_component<engine::BoxCollider>()->size();
            for (int slot = 1; slot <= RacerJumpTrigger::kRacers; ++slot) {
                engine::Object& zone = TriggerBox(b.world, volume->name() + " zone " + std::to_string(slot), volume,
                                                  Vec3(0.0f), size);
                zone.add<RaceZoneTrigger>().runner =
                    b.characters[static_cast<std::size_t>(slot - 1)]->get_component<RaceRunner>();
            }
        }
    }
}

}  // namespace

void BuildEventCourses(WorldBuild& b) {
    for (Area& a : b.areas) {
        switch (a.index) {
            case 1: PlatformDecks(b, a, GameMode::PlatformStages); break;
            case 2: PendulumHazards(b, a); break;
            case 3: JumpDuckCourse(b, a); break;
            case 4: Pyramid(b, a); break;
            case 6: PlatformDecks(b, a, GameMode::PlatformChallenge); break;
            default: break;
        }
        RaceZones(b, a);
    }
    // The lost-contact watch rides with the runner: leaving course ground during an event ends it.
    b.runner->add<WaitEndTrigger>();
}

}  // namespace scenes::world
