// The world's ambient life: a flock of birds in the sky over whichever area the player is in
// (the birds option shows or hides it with the world's ambient birds), and a runner who jogs a
// loop through the first area's park along its west edge, veering from the park's hedge and
// leaping the brook on its way round.

#include "scenes/world/ambient_life.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "game/state/scene_names.h"
#include "game/world/random_tint.h"
#include "game/world/texture_scroller.h"
#include "game/world/waypoint_flock.h"
#include "game/world/waypoint_runner.h"
#include "scenes/world/ambient_parts.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;

// --- The flock ---------------------------------------------------------------------------------

/// Height of the flock's centre over the ground.
constexpr float kFlockHeight = 30.0f;
constexpr int kBirds = 8;

void BirdFlock(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& birds = *b.ambientBirds;
    // The pattern every bird is copied from: a small body that takes a colour of its own.
    engine::Object& pattern =
        engine::create_primitive(w, engine::PrimitiveShape::Sphere, "Flock bird", &birds);
    pattern.transform().set_local_scale(Vec3(0.4f, 0.3f, 0.8f));
    pattern.get_component<engine::MeshRenderer>()->set_shared_material(
        engine::Material::make(nullptr, "bird feathers"));
    pattern.add<RandomTint>().tintColorProperty = std::string(engine::Material::kMainColor);
    pattern.set_active(false);

    engine::Object& flock =
        Make(w, "Bird flock", &birds, b.areas[0].origin + Vec3(0.0f, kFlockHeight, 0.0f));
    auto& over = flock.add<OverCurrentArea>();
    for (const Area& a : b.areas)
        over.areaPlaces.push_back(a.origin + Vec3(0.0f, kFlockHeight, 0.0f));
    flock.add<WaypointFlock>([&](WaypointFlock& f) {
        f.memberTemplate = pattern;
        f.memberCount = kBirds;
        f.waypointCount = 3;
        f.waypointRadius = 60;
        f.flySpeed = 2.0f;
        f.spreadRadius = 8;
        f.spreadHeightFactor = 0.5f;
        f.turnSpeed = 0.8f;
        f.bobAmplitude = 10.0f;
        f.clampPitch = true;
        f.maxPitch = 30.0f;
        f.scaleRange = {0.8f, 1.2f};
        // Birds that come down near the ground, the walls or the player hurry past.
        f.avoidObstacles = true;
        f.avoidRadius = 10.0f;
        f.avoidLayers = engine::Layers::bit(engine::Layers::kDefault) |
                        engine::Layers::bit(ShadowLayer(b.world, SceneNames::avatarLayer)) |
                        engine::Layers::bit(ShadowLayer(b.world, SceneNames::birdLayer));
    });
}

// --- The park runner ---------------------------------------------------------------------------

constexpr const char* kRunState = "Run";
constexpr const char* kLeapName = "Leap";

std::shared_ptr<const engine::AnimatorController> ParkRunnerAnimator() {
    static const auto controller = [] {
        const std::string run(InputManager::runButton), leap(kLeapName);
        auto c = std::make_shared<engine::AnimatorController>("park runner");
        c->add_bool(run, true).add_bool(leap);
        c->add_state(kRunState).loop(true).clip_length(0.7f);
        c->add_state(leap).clip_length(0.8f);
        c->set_entry(kRunState);
        c->add_transition(kRunState, leap).when_true(leap);
        c->add_transition(leap, kRunState).when_false(leap);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

/// The runner's centre stands this high over the ground.
constexpr float kRunnerHeight = 1.0f;
/// The loop, in the first area's own coordinates, in the park along the area's west edge (west
/// of the challenges, clear of every course): east along its south side, north, west to the
/// brook (whose far bank the leap aims high above), and back south.
const Vec3 kRoute[] = {
    {-88.0f, kRunnerHeight, -60.0f}, {-74.0f, kRunnerHeight, -60.0f},
    {-74.0f, kRunnerHeight, -25.0f}, {-82.0f, 5.0f, -25.0f},
    {-88.0f, kRunnerHeight, -25.0f},
};
constexpr int kLeapWaypoint = 3;
constexpr int kLandingWaypoint = 4;
/// The rays look this far to either side of the runner: the right one meets the hedge.
constexpr float kRaySide = 1.0f;

void ParkRunner(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& park = *b.areas[0].scenery;
    engine::Object& route = Make(w, "Park runner route", &park);
    for (std::size_t i = 0; i < std::size(kRoute); ++i)
        Make(w, "Park runner waypoint " + std::to_string(i), &route, kRoute[i]);

    // The hedge beside the way north: the runner veers from it.
    StaticBox(w, "Park hedge", &park, {-72.6f, 0.7f, -42.0f}, {2.0f, 1.4f, 0.6f})
        .set_tag(std::string(SceneNames::obstacleTag));
    // The brook across the way west, its water running south.
    engine::Object& brook =
        engine::create_primitive(w, engine::PrimitiveShape::Cube, "Park brook", &park);
    brook.transform().set_local_position({-78.5f, 0.01f, -25.0f});
    brook.transform().set_local_scale({3.0f, 0.02f, 12.0f});
    brook.get_component<engine::MeshRenderer>()->set_shared_material(
        engine::Material::make(nullptr, "brook water"));
    brook.add<TextureScroller>([](TextureScroller& t) {
        t.uvSpeed = {0.0f, -0.4f};
        t.scrolledTextureName = std::string(engine::Material::kMainTexture);
    });
    // The brook's banks, where the runner takes off and lands.
    auto bank = [&](const char* name, Vec3 at) {
        engine::Object& o = TriggerBox(w, name, &park, at, {4.0f, 2.0f, 4.0f});
        return engine::Ref<OccupancyTrigger>(&o.add<OccupancyTrigger>());
    };
    const auto takeOff = bank("Brook take-off bank", {-75.5f, 1.0f, -25.0f});
    const auto landing = bank("Brook landing bank", {-82.0f, 1.0f, -25.0f});

    engine::Object& runner = Make(w, "Park runner", &park, kRoute[0]);
    auto& capsule = runner.add<engine::CapsuleCollider>();
    capsule.set_radius(0.35f);
    // A little short of the ground, so that the runner glides over it until its first leap.
    capsule.set_height(2.0f * kRunnerHeight - 0.1f);
    // Shoes that grip: a landing slides only a few steps.
    capsule.set_friction(1.0f);
    auto& body = runner.add<engine::RigidBody>();
    body.set_kinematic(true);
    body.set_constraints(engine::Constraints::FreezeRotation);
    runner.add<engine::Animator>().set_controller(ParkRunnerAnimator());
    auto& r = runner.add<WaypointRunner>();
    r.path = route;
    r.runSpeed = 4.0f;
    r.turnSpeed = 6.0f;
    r.leapSpeed = 9.0f;
    r.leapWaypoint = kLeapWaypoint;
    r.landingWaypoint = kLandingWaypoint;
    r.raySideOffset = kRaySide;
    r.leapBool = kLeapName;
    r.leapStateName = kLeapName;
    r.occupancyTriggers = {takeOff, landing};
}

}  // namespace

void BuildAmbientLife(WorldBuild& b) {
    BirdFlock(b);
    ParkRunner(b);
    BuildAmbientEffects(b);
    BuildDiagnostics(b);
}

}  // namespace scenes::world
