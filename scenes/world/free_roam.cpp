// Free roam's life: the gems along the paths of every area and the pop-up that counts them, the
// butterflies with their flowers, the animals of each area, the chasing characters of areas 1
// and 8, and the lift of area 2 up to the summit deck.
//
// The paths, in each area's own coordinates (metres, +z north): the trail from area to area
// along z = -45 (the player's first spawn stands on it) and the way north from the spawn along
// x = 0 to the north wall. The lift stands at the west end of area 2 against its north wall; at
// the top of its shaft it meets the summit deck, which belongs to area 9.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/menus/game_manager.h"
#include "game/menus/ui_fader.h"
#include "game/player/body_motion_controller.h"
#include "game/results/event_dialog.h"
#include "game/results/sound_effects.h"
#include "game/state/butterfly.h"
#include "game/state/chaser_npc.h"
#include "game/state/coin_field.h"
#include "game/state/coin_spinner.h"
#include "game/state/collectible.h"
#include "game/state/collection_popup.h"
#include "game/state/creature_sensor.h"
#include "game/state/lifter.h"
#include "game/state/lifter_ride_zone.h"
#include "game/state/proximity_activator.h"
#include "game/state/scene_names.h"
#include "game/state/wandering_animal.h"
#include "game/state/zone_ambience.h"
#include "scenes/animators/animal_animator.h"
#include "scenes/world/scene_components.h"
#include "scenes/world/world_build.h"
#include "scenes/world/world_scene.h"

namespace scenes::world {

namespace {

using engine::Vec3;
using Ref = engine::Ref<engine::Object>;
using N = scenes::WorldNames;

// --- Where things stand ----------------------------------------------------------------------

constexpr float kTrailZ = -45.0f;
constexpr float kTrailEnd = 92.0f;
constexpr float kTrailStep = 8.0f;
/// The way north starts past the hosts' row.
constexpr float kNorthFirst = -15.0f;
constexpr float kNorthLast = 85.0f;
constexpr float kNorthStep = 10.0f;
/// A gem floats this high; the avatar takes it by running through it.
constexpr float kGemHeight = 1.0f;
constexpr float kGemReach = 1.0f;
/// The player this near shows a gem, or a butterfly.
constexpr float kGemNear = 8.0f;
constexpr float kButterflyNear = 8.0f;
/// A butterfly senses the player from further off than it shows itself: it flies off only once
/// the player is close, and a player jogging hard after it (it flies a little faster) stays
/// inside its sensor for the catch time.
constexpr float kButterflySense = 16.0f;
constexpr float kAnimalSense = 6.0f;
constexpr float kCreatureSenseHeight = 3.0f;

/// Each area's butterflies: where each rests and where its flower grows.
struct ButterflyPlace {
    Vec3 at, flower;
};
const ButterflyPlace kButterflies[] = {
    {{4.0f, 1.5f, 20.0f}, {10.0f, 0.3f, 30.0f}},
    {{40.0f, 1.5f, -75.0f}, {46.0f, 0.3f, -85.0f}},
};
const char* const kAnimalKinds[] = {"Sheep"};
const Vec3 kAnimalHomes[] = {{70.0f, 0.0f, 40.0f}};

/// The chasers' homes, south-east of the spawn.
const Vec3 kChaserHome{25.0f, 0.0f, -60.0f};
constexpr float kChaserSpeed = 3.5f;
/// Quick enough on its feet to close in rather than circle the player.
constexpr float kChaserTurn = 5.0f;

/// The lift: its place in area 2, the size of its deck and how far its deck stands above its own
/// height (so that the deck is at the ground of area 2 at the bottom and at the summit at the top).
const Vec3 kLiftPlace{-80.0f, 0.0f, 93.5f};
constexpr float kDeckSize = 10.0f;
constexpr float kDeckThickness = 0.5f;
constexpr float kDeckRise = -Lifter::bottomHeight + 0.05f;
constexpr float kSummitSize = 24.0f;
/// The summit's gems: rows across its deck east of the lift, so that a rider walking off the lift
/// anywhere along it meets a row.
constexpr int kSummitRows = 3;
constexpr int kSummitRowGems = 4;
constexpr float kSummitRowGap = 3.0f;
constexpr float kLiftNear = 12.0f;
/// The help id of the lift's sign: the dialog offers the ride.
constexpr int kLiftHelpId = 100;

engine::AudioClipPtr Clip(const std::string& role, float seconds) {
    return std::make_shared<engine::AudioClip>(role, seconds);
}

engine::ParticleSystem& Particles(engine::Object& o) {
    auto& p = o.add<engine::ParticleSystem>();
    p.play_on_awake = false;
    return p;
}

/// A trigger box that floats `lift` above the ground its owner stands on, so that it meets what
/// comes near and not the ground.
engine::Object& FloatingBox(engine::World& w, const std::string& name, engine::Object& owner, float ownerHeight,
                            float reach, float height) {
    constexpr float lift = 0.2f;
    return TriggerBox(w, name, &owner, {0.0f, lift + height / 2 - ownerHeight, 0.0f}, {2 * reach, height, 2 * reach});
}

engine::Object& TriggerSphere(engine::World& w, const std::string& name, engine::Object* parent, Vec3 at, float radius) {
    engine::Object& o = Make(w, name, parent, at);
    auto& sphere = o.add<engine::SphereCollider>();
    sphere.set_radius(radius);
    sphere.set_trigger(true);
    return o;
}

/// What the free-roam builders share.
struct FreeRoam {
    WorldBuild& b;
    CoinField& field;
    engine::Object* popup = nullptr;
    engine::Object* pickupEffect = nullptr;
    /// The layer of the pickups and creatures' volumes, which do not meet each other.
    int pickupLayer = 0;

    engine::World& w() { return b.world; }
};

// --- The pop-up and the gems -----------------------------------------------------------------

void Popup(FreeRoam& f) {
    engine::World& w = f.w();
    engine::Object& panel = Make(w, N::collectionPopup, f.b.canvas);
    auto& popup = panel.add<CollectionPopup>();
    popup.countLabel = WorldLabel(w, N::collectionCount, panel);
    panel.set_active(false);
    f.popup = &panel;
    f.field.popup = popup;
    f.pickupEffect = &Make(w, "Pickup sparkle", f.b.canvas);
    Particles(*f.pickupEffect);
}

/// A gem of `area`, at `at` in the area's own coordinates.
void Gem(FreeRoam& f, const Area& area, Vec3 at) {
    engine::World& w = f.w();
    const int number = static_cast<int>(f.field.collectibleObjects.size());
    const std::string name = "Gem " + std::to_string(number);
    // The holder is the item: the avatar takes it by running through it.
    engine::Object& holder = TriggerSphere(w, name, area.scenery, at, kGemReach);
    holder.get_component<engine::SphereCollider>()->set_centre({0.0f, kGemHeight, 0.0f});
    auto& item = holder.add<Collectible>();
    item.itemNumber = number;
    item.pickupEffect = f.pickupEffect;
    item.popupObject = f.popup;
    item.soundEffects = engine::Ref<SoundEffects>(f.b.sounds);

    // Children: 0 the stone, which spins only while its activator (1) sees the player near. It
    // has no sparkle of its own: the pick-up's sparkle plays when it is taken.
    engine::Object& stone = Make(w, name + " stone", &holder, {0.0f, kGemHeight, 0.0f});
    stone.add<engine::MeshRenderer>();
    stone.add<CoinSpinner>().set_enabled(false);
    TriggerSphere(w, name + " near", &holder, {0.0f, kGemHeight, 0.0f}, kGemNear).add<ProximityActivator>().type =
        ProximityActivator::Coin;
    holder.set_layer_recursive(f.pickupLayer);
    f.field.collectibleObjects.emplace_back(&holder);
}

void Gems(FreeRoam& f) {
    for (const Area& a : f.b.areas) {
        for (float x = -kTrailEnd; x <= kTrailEnd; x += kTrailStep) Gem(f, a, Vec3(x, 0.0f, kTrailZ));
        for (float z = kNorthFirst; z <= kNorthLast; z += kNorthStep) Gem(f, a, Vec3(0.0f, 0.0f, z));
    }
}

// --- Butterflies -----------------------------------------------------------------------------

void OneButterfly(FreeRoam& f, const Area& a, const ButterflyPlace& place) {
    engine::World& w = f.w();
    const int number = static_cast<int>(f.field.butterflyObjects.size());
    const std::string name = "Butterfly " + std::to_string(number);

    engine::Object& flowers = Make(w, name + " flowers", a.scenery, place.flower);
    Make(w, name + " leaves", &flowers);
    Make(w, name + " bloom", &flowers).set_layer(Butterfly::flowerLayer);

    engine::Object& holder = Make(w, name, a.scenery, place.at);
    auto& body = holder.add<engine::RigidBody>();
    body.set_mass(0.05f);
    body.set_use_gravity(false);
    body.set_constraints(engine::Constraints::FreezeRotation);
    holder.add<engine::SphereCollider>().set_radius(0.2f);

    // Children: 0 the body and 1 the wings (shown while the player is near), 2 the sensor, 3 the
    // activator, 4 the catch sparkle.
    Make(w, name + " body", &holder).add<engine::MeshRenderer>();
    engine::Object& wings = Make(w, name + " wings", &holder);
    wings.add<engine::MeshRenderer>();
    Particles(wings);
    engine::Object& sensor = FloatingBox(w, name + " sensor", holder, place.at.y, kButterflySense, kCreatureSenseHeight);
    sensor.set_tag(std::string(SceneNames::butterflySensorTag));
    sensor.add<CreatureSensor>();
    engine::Object& near = FloatingBox(w, name + " near", holder, place.at.y, kButterflyNear, kCreatureSenseHeight);
    near.set_tag(std::string(SceneNames::butterflySensorTag));
    near.add<ProximityActivator>().type = ProximityActivator::ButterflyPart;
    engine::Object& sparkle = Make(w, name + " catch sparkle", &holder);
    Particles(sparkle);

    // It flies only while the player is near enough to see it.
    auto& butterfly = holder.add<Butterfly>();
    butterfly.set_enabled(false);
    butterfly.player = f.b.runner;
    butterfly.flowerGroup = flowers;
    butterfly.catchEffect = sparkle;
    butterfly.caughtDisplay = holder;
    auto& item = holder.add<Collectible>();
    item.butterflyNumber = number;
    // Its sensor and activator belong to its body: the avatar running into them takes nothing.
    item.touchDisabled = 1;
    item.pickupEffect = f.pickupEffect;
    item.popupObject = f.popup;
    item.soundEffects = engine::Ref<SoundEffects>(f.b.sounds);
    holder.set_layer_recursive(f.pickupLayer);
    f.field.butterflyObjects.emplace_back(&holder);
}

void Butterflies(FreeRoam& f) {
    for (const Area& a : f.b.areas)
        for (const ButterflyPlace& place : kButterflies) OneButterfly(f, a, place);
}

// --- Animals ---------------------------------------------------------------------------------

void Animals(FreeRoam& f) {
    engine::World& w = f.w();
    for (const Area& a : f.b.areas) {
        engine::Object& herd = Make(w, "Area " + std::to_string(a.index) + " animals", a.scenery);
        for (std::size_t i = 0; i < std::size(kAnimalHomes); ++i) {
            engine::Object& animal = Make(w, herd.name() + " " + kAnimalKinds[i], &herd, kAnimalHomes[i]);
            animal.add<engine::Animator>().set_controller(WanderingAnimalAnimator());
            // Moved by the wander alone; the body carries its sensor along.
            animal.add<engine::RigidBody>().set_kinematic(true);
            auto& wander = animal.add<WanderingAnimal>();
            wander.walkSpeed = 1.2f;
            wander.walkDuration = 3.0f;
            wander.idleDuration = 4.0f;
            wander.player = f.b.runner;
            engine::Object& sensor = FloatingBox(w, animal.name() + " sensor", animal, 0.0f, kAnimalSense, kCreatureSenseHeight);
            sensor.set_tag(std::string(SceneNames::animalSensorTag));
            sensor.add<CreatureSensor>();
            animal.set_layer_recursive(f.pickupLayer);
        }
        // Hidden until the coin field shows the free-roam objects: in an event the animals are
        // never made and draw none of the event's random numbers.
        herd.set_active(false);
        f.field.freeRoamObjects.emplace_back(&herd);
    }
}

// --- The chasers -----------------------------------------------------------------------------

engine::Object& CaughtMessage(WorldBuild& b) {
    engine::Object& message = Make(b.world, N::caughtMessage, b.canvas);
    message.add<engine::Text>().set_raycast_target(false);
    message.add<UiFader>([](UiFader& f) {
        f.hideOnly = true;
        f.fadeTime = 4.0f;
    });
    message.set_active(false);
    return message;
}

/// A chaser and the two calls it makes: setting off after the player, and coming along beside them.
struct ChaserKind {
    const char* name;
    const char* chaseCall;
    const char* followCall;
};

ChaserNpc& Chaser(WorldBuild& b, const ChaserKind& kind, const Area& a, engine::Object& message) {
    const std::string name = kind.name;
    engine::World& w = b.world;
    // The chaser measures the catch from the top of its own hierarchy: it stands on its own.
    engine::Object& o = Make(w, name, nullptr, a.origin + kChaserHome);
    o.add<engine::AudioSource>();
    auto& animator = o.add<engine::Animator>();
    animator.set_controller(ChaserAnimator());
    auto& c = o.add<ChaserNpc>();
    c.target = b.runner;
    c.bodyMotion = b.runner->get_component<BodyMotionController>();
    c.animator = animator;
    c.caughtMessage = message;
    c.runSpeed = kChaserSpeed;
    c.turnRate = kChaserTurn;
    c.chaseStartSound = Clip(name + " " + kind.chaseCall, 0.4f);
    c.followSound = Clip(name + " " + kind.followCall, 0.3f);
    return c;
}

void Chasers(WorldBuild& b) {
    auto& ambience = *b.ambienceObject->get_component<ZoneAmbience>();
    engine::Object& message = CaughtMessage(b);
    ambience.areaOneChaser = Chaser(b, {"Chasing dog", "barks", "yaps"}, b.areas[1], message);
    ambience.areaEightChaser = Chaser(b, {"Chasing goat", "bleats", "bleats softly"}, b.areas[8], message);
}

// --- The lift --------------------------------------------------------------------------------

void Summit(FreeRoam& f, Vec3 liftAt) {
    engine::World& w = f.w();
    const Area& summit = f.b.areas[Lifter::summitArea];
    const float top = kDeckRise;
    // The deck east of the lift's top, walled on its other three sides.
    const Vec3 centre = liftAt + Vec3((kDeckSize + kSummitSize) / 2, top - kDeckThickness / 2, 0.0f);
    engine::Object& deck = StaticBox(w, "Summit deck", summit.scenery, centre - summit.origin,
                                     {kSummitSize, kDeckThickness, kSummitSize});
    deck.set_tag(std::string(SceneNames::zoneTags[Lifter::summitArea]));
    const float half = kSummitSize / 2;
    StaticBox(w, "Summit north rail", &deck, {0.0f, 1.0f, half}, {kSummitSize, 2.0f, 0.5f});
    StaticBox(w, "Summit south rail", &deck, {0.0f, 1.0f, -half}, {kSummitSize, 2.0f, 0.5f});
    StaticBox(w, "Summit east rail", &deck, {half, 1.0f, 0.0f}, {0.5f, 2.0f, kSummitSize});
    for (int row = 0; row < kSummitRows; ++row)
        for (int i = 0; i < kSummitRowGems; ++i) {
            const float z = centre.z + kSummitRowGap * static_cast<float>(row - (kSummitRows - 1) / 2);
            Gem(f, summit, Vec3(centre.x - half + 4.0f + 5.0f * static_cast<float>(i), top, z) - summit.origin);
        }
}

void Lift(FreeRoam& f) {
    engine::World& w = f.w();
    WorldBuild& b = f.b;
    const Vec3 at = b.areas[2].origin + kLiftPlace + Vec3(0.0f, Lifter::bottomHeight, 0.0f);
    // At the top of the hierarchy: its activator switches the lift on its root, and the area
    // switch hides every area's scenery but the current one while the lift is on its way. It has
    // no body: it carries its rider as the rider's parent, and at rest it costs the physics
    // nothing.
    engine::Object& lift = Make(w, "Lift", nullptr, at);
    lift.set_tag(std::string(SceneNames::liftLowerTag));
    auto& deck = lift.add<engine::BoxCollider>();
    deck.set_centre({0.0f, kDeckRise - kDeckThickness / 2, 0.0f});
    deck.set_size({kDeckSize, kDeckThickness, kDeckSize});
    auto& lifter = lift.add<Lifter>();
    lifter.set_enabled(false);
    lifter.avatar = b.runner;
    lifter.waitPanel = b.dialogPanel;

    // Children: 0 the lamp the activator lights, 1 the ride zone, 2 the activator, 3 the help sign.
    Particles(Make(w, "Lift lamp", &lift, {0.0f, kDeckRise + 3.0f, 0.0f}));
    engine::Object& ride =
        TriggerBox(w, "Lift ride zone", &lift, {0.0f, kDeckRise + 1.2f, 0.0f}, {kDeckSize - 1.0f, 2.4f, kDeckSize - 1.0f});
    ride.add<LifterRideZone>().lift = lifter;
    TriggerSphere(w, "Lift near", &lift, {0.0f, kDeckRise + 1.0f, 0.0f}, kLiftNear).add<ProximityActivator>().type =
        ProximityActivator::Lift;
    HelpSign(b, "Lift help", lift, {kDeckSize / 2 - 2.0f, kDeckRise, kDeckSize / 2 - 2.5f}, kLiftHelpId);

    // At the bottom the deck stands against the lift house's back wall, which keeps a player
    // coming east along the wall on the deck; the summit's deck lies beyond it, up above.
    const Area& bottom = b.areas[2];
    StaticBox(w, "Lift house wall", bottom.scenery, kLiftPlace + Vec3(kDeckSize / 2 + 0.5f, 1.5f, 0.0f),
              {1.0f, 3.0f, kDeckSize});
    b.gameManager->get_component<GameManager>()->lifter = lifter;
    b.dialogPanel->get_component<EventDialog>()->liftObject = lift;
    Summit(f, b.areas[2].origin + kLiftPlace);
}

}  // namespace

void BuildFreeRoam(WorldBuild& b) {
    FreeRoam f{b, *b.gameManager->get_component<CoinField>()};
    // The shadow set-up names the layer; its volumes meet the avatar and the ground, never each
    // other.
    f.pickupLayer = b.world.layers().index(SceneNames::pickupLayer);
    b.world.service<engine::PhysicsWorld>().set_layers_collide(f.pickupLayer, f.pickupLayer, false);
    Popup(f);
    Gems(f);
    Butterflies(f);
    Animals(f);
    Chasers(b);
    Lift(f);
}

}  // namespace scenes::world
