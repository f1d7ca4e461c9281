// The moving things of the areas a player passes in free roam: the Old Mill's wheel and its
// sluice gate; the boat that
// crosses the harbour once and moors, and the gull that circles over it; driftwood that floats
// down the forest stream. The bird, the fastest avatar, keeps its guard against thin colliders.
// None of them has a collider of its own: they move, nothing runs into them.

#include <string>

#include "engine/core/layers.h"
#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/event_course.h"
#include "game/world/constant_rotator.h"
#include "game/world/diagonal_spinner.h"
#include "game/world/looping_mover.h"
#include "game/world/orbiter.h"
#include "game/world/ping_pong_slider.h"
#include "game/world/pull_zone.h"
#include "game/world/tunneling_guard.h"
#include "game/world/waypoint_mover.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;
using Ref = engine::Ref<engine::Object>;

engine::Object& Shown(WorldBuild& b, const std::string& name, engine::Object& parent, Vec3 at) {
    engine::Object& o = Make(b.world, name, &parent, at);
    o.add<engine::MeshRenderer>();
    return o;
}

// --- The Old Mill (area 2): its pond lies south of the mill floor --------------------------------

const Vec3 kWheel{0.0f, 2.0f, -71.0f};
constexpr float kWheelDegreesPerSecond = 30.0f;
const Vec3 kSluice{6.0f, 0.5f, -72.0f};
constexpr float kSluiceTravel = 1.0f;
constexpr float kSluiceSpeed = 0.5f;

void Mill(WorldBuild& b, Area& a) {
    engine::Object& wheel = Shown(b, "Area 2 mill wheel", *a.scenery, kWheel);
    wheel.add<ConstantRotator>().eulerSpeed = Vec3(kWheelDegreesPerSecond, 0.0f, 0.0f);
    engine::Object& sluice = Make(b.world, "Area 2 sluice", a.scenery, kSluice);
    auto& gate = Shown(b, "Area 2 sluice gate", sluice, Vec3(0.0f)).add<PingPongSlider>();
    gate.limit = kSluiceTravel;
    gate.slideSpeed = kSluiceSpeed;
}

// --- The harbour (area 1): the water lies south of the boardwalk ---------------------------------

const Vec3 kBoatWay[] = {{-24.0f, 0.3f, -92.0f}, {-6.0f, 0.3f, -86.0f}, {4.0f, 0.3f, -83.0f}};
constexpr float kBoatSpeed = 2.0f;
const Vec3 kGullCentre{0.0f, 9.0f, -88.0f};
constexpr float kGullRadius = 12.0f;
constexpr float kGullDegreesPerSecond = 20.0f;

void Harbour(WorldBuild& b, Area& a) {
    engine::Object& boat = Shown(b, "Area 1 boat", *a.scenery, kBoatWay[0]);
    auto& way = boat.add<WaypointMover>();
    way.speed = kBoatSpeed;
    int k = 0;
    for (const Vec3& at : kBoatWay)
        way.waypoints.emplace_back(&Make(b.world, "Area 1 boat way " + std::to_string(k++), a.scenery, at));
    engine::Object& centre = Make(b.world, "Area 1 gull centre", a.scenery, kGullCentre);
    auto& gull = Shown(b, "Area 1 gull", *a.scenery, kGullCentre + Vec3(kGullRadius, 0.0f, 0.0f)).add<Orbiter>();
    gull.center = centre;
    gull.radius = kGullRadius;
    gull.degreesPerSecond = kGullDegreesPerSecond;
}

// --- The forest (area 3): the stream runs east under the footbridge ------------------------------

const Vec3 kDriftwoodStart{-36.0f, 0.1f, -75.0f};
constexpr float kStreamSpeed = 1.5f;
/// Seconds from the stream's west end to its east end.
constexpr float kDriftTime = 48.0f;

void Forest(WorldBuild& b, Area& a) {
    engine::Object& wood = Shown(b, "Area 3 driftwood", *a.scenery, kDriftwoodStart);
    auto& drift = wood.add<LoopingMover>();
    drift.movedObject = wood;
    drift.speed = kStreamSpeed;
    drift.moveX = true;
    drift.lifetime = kDriftTime;
}

// --- The Night Bazaar (area 8): its stalls stand in a row from (-30, -60) ----------------------

/// Over the way into the bazaar, its sign tumbles slowly about its slanted axle.
const Vec3 kBazaarSign{-30.0f, 5.0f, -54.0f};

void Bazaar(WorldBuild& b, Area& a) {
    Shown(b, "Area 8 bazaar sign", *a.scenery, kBazaarSign).add<DiagonalSpinner>();
}

// --- The thermal over free flight's take-off -----------------------------------------------------

/// Free flight takes off from the start place of the reversed race; the thermal rises a little
/// north of it, the way the bird first flies with the player looking ahead. An avatar's walk or flight sets its pace across the
/// ground, so the thermal's pull tells only upward: at sixty frames a second the bird of a
/// kilogram gains twenty metres a second each second, until its wing beats and drag take it.
constexpr int kTakeOffPlace = 18;
constexpr float kThermalAhead = 14.0f;
const Vec3 kThermalSize{10.0f, 16.0f, 12.0f};
constexpr float kThermalTop = 30.0f;
constexpr float kThermalPull = 1200.0f;

void Thermal(WorldBuild& b, Area& a) {
    const engine::Transform& takeOff = engine::at(a.course->startMarkers, kTakeOffPlace)->transform();
    const Vec3 ahead = takeOff.position() - a.origin + engine::kForward * kThermalAhead;
    const std::string name = "Area " + std::to_string(a.index) + " thermal";
    engine::Object& thermal =
        TriggerBox(b.world, name, a.scenery, ahead + Vec3(0.0f, kThermalSize.y / 2, 0.0f), kThermalSize);
    // Air to the eye: the gaze and the racers' rays pass through it.
    thermal.set_layer(engine::Layers::kIgnoreRays);
    auto& pull = thermal.add<PullZone>();
    pull.pullTarget = Make(b.world, name + " top", a.scenery, ahead + Vec3(0.0f, kThermalTop, 0.0f));
    pull.pullForce = kThermalPull;
}

}  // namespace

void BuildAreaProps(WorldBuild& b) {
    Harbour(b, b.areas[1]);
    Mill(b, b.areas[2]);
    Forest(b, b.areas[3]);
    Bazaar(b, b.areas[8]);
    for (Area& a : b.areas) Thermal(b, a);
    // The bird flies through hoops a metre deep.
    b.bird->add<TunnelingGuard>();
}

}  // namespace scenes::world
