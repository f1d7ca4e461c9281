#pragma once
// A small free-roam scene: the game state, the avatar (its collider named as the collector, a
// child collider tagged as the player, a kinematic body so that trigger volumes hear it, and a
// quiet event controller), the sound effects, the pickup sparkle and the collection pop-up with
// its count label. Tests add the gems, butterflies, animals and the lift they need and move the
// avatar about.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/results/sound_effects.h"
#include "game/state/butterfly.h"
#include "game/state/coin_spinner.h"
#include "game/state/collectible.h"
#include "game/state/collection_popup.h"
#include "game/state/creature_sensor.h"
#include "game/state/proximity_activator.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "tests/game/state/game_state_scene.h"
#include "tests/support/quiet_controller.h"

namespace freeroamtest {

using engine::Object;
using engine::Vec3;

/// Far from everything the tests place.
inline const Vec3 kAway{0.0f, 0.0f, -500.0f};

inline int StoredFlag(engine::World& w, std::string_view prefix, int n) {
    return w.store().get_int(StoreKeys::ItemKey(prefix, n), 0);
}

struct FreeRoamScene {
    engine::World world;
    GameState* state = nullptr;
    Object* avatar = nullptr;
    Object* player = nullptr;
    testsupport::QuietController* controller = nullptr;
    SoundEffects* sounds = nullptr;
    Object* sparkle = nullptr;
    Object* popupPanel = nullptr;
    CollectionPopup* popup = nullptr;
    engine::Text* count = nullptr;

    explicit FreeRoamScene(int mode = 1, int area = 0) {
        world.build([&] {
            state = gametest::MakeGameState(world, mode, area).get_component<GameState>().get();
            avatar = &world.create(std::string(SceneNames::collectorName));
            avatar->set_tag(std::string(SceneNames::avatarTag));
            avatar->transform().set_position(kAway);
            avatar->add<engine::RigidBody>().set_kinematic(true);
            avatar->add<engine::CapsuleCollider>();
            controller = &avatar->add<testsupport::QuietController>();
            controller->fader = world.create("Fader");
            player = &world.create("Player collider", avatar);
            player->set_tag(std::string(SceneNames::playerTag));
            player->add<engine::SphereCollider>().set_radius(0.5f);

            Object& effects = world.create("Sounds");
            effects.add<engine::AudioSource>();
            sounds = &effects.add<SoundEffects>();
            sounds->collectClip = std::make_shared<engine::AudioClip>("collect", 0.3f);
            sounds->butterflyClip = std::make_shared<engine::AudioClip>("butterfly", 0.5f);
            sparkle = &world.create("Sparkle");
            sparkle->add<engine::ParticleSystem>().play_on_awake = false;

            popupPanel = &world.create("Popup");
            popup = &popupPanel->add<CollectionPopup>();
            count = &world.create("Count", popupPanel).add<engine::Text>();
            popup->countLabel = count;
            popupPanel->set_active(false);
        });
    }
    ~FreeRoamScene() { gametest::ExpectNoProblems(world); }

    void Step() { world.step(0.02, 1); }
    void Run(double seconds) { world.run_for(seconds, 0.02); }
    /// Moves the avatar and lets the volumes hear it.
    void MoveAvatar(const Vec3& at) {
        avatar->transform().set_position(at);
        Step();
    }

    /// A trigger sphere at `at` under `parent`.
    Object& Volume(const std::string& name, Object* parent, const Vec3& at, float radius) {
        Object& o = world.create(name, parent);
        o.transform().set_position(at);
        auto& sphere = o.add<engine::SphereCollider>();
        sphere.set_radius(radius);
        sphere.set_trigger(true);
        return o;
    }
    void Wire(Collectible& item) {
        item.pickupEffect = sparkle;
        item.popupObject = popupPanel;
        item.soundEffects = sounds;
    }

    /// A gem holder at `at`: the holder takes the avatar's touch, child 0 the stone (renderer
    /// and spinner), child 1 its activator (reach 5). It is added to the pop-up's list.
    Object& Gem(int number, const Vec3& at) {
        Object* made = nullptr;
        world.build([&] {
            Object& holder = Volume("Gem " + std::to_string(number), nullptr, at, 1.0f);
            Wire(holder.add<Collectible>([&](Collectible& c) { c.itemNumber = number; }));
            Object& stone = world.create("Stone", &holder);
            stone.add<engine::MeshRenderer>();
            stone.add<CoinSpinner>().set_enabled(false);
            Volume("Near", &holder, at, 5.0f).add<ProximityActivator>();
            made = &holder;
        });
        popup->collectibleObjects.emplace_back(made);
        return *made;
    }

    /// A butterfly holder at `at`: children 0 and 1 its parts, 2 its sensor (reach 6), 3 its
    /// activator (reach 4), 4 the catch sparkle; a flower group with its flower 10 north.
    Object& ButterflyAt(int number, const Vec3& at) {
        Object* made = nullptr;
        world.build([&] {
            Object& flowers = world.create("Flowers");
            world.create("Leaves", &flowers);
            Object& bloom = world.create("Bloom", &flowers);
            bloom.set_layer(Butterfly::flowerLayer);
            bloom.transform().set_position(at + Vec3(0.0f, 0.0f, 10.0f));

            Object& holder = world.create("Butterfly " + std::to_string(number));
            holder.transform().set_position(at);
            auto& body = holder.add<engine::RigidBody>();
            body.set_use_gravity(false);
            body.set_constraints(engine::Constraints::FreezeRotation);
            holder.add<engine::SphereCollider>().set_radius(0.2f);
            world.create("Body", &holder);
            world.create("Wings", &holder).add<engine::ParticleSystem>().play_on_awake = false;
            Object& sensor = Volume("Sensor", &holder, at, 6.0f);
            sensor.set_tag(std::string(SceneNames::butterflySensorTag));
            sensor.add<CreatureSensor>();
            Object& near = Volume("Near", &holder, at, 4.0f);
            near.set_tag(std::string(SceneNames::butterflySensorTag));
            near.add<ProximityActivator>().type = ProximityActivator::ButterflyPart;
            Object& catchSparkle = world.create("Catch sparkle", &holder);
            catchSparkle.add<engine::ParticleSystem>().play_on_awake = false;

            holder.add<Butterfly>([&](Butterfly& b) {
                b.player = player;
                b.flowerGroup = flowers;
                b.catchEffect = catchSparkle;
                b.caughtDisplay = holder;
            });
            Wire(holder.add<Collectible>([&](Collectible& c) {
                c.butterflyNumber = number;
                c.touchDisabled = 1;
            }));
            made = &holder;
        });
        popup->butterflyObjects.emplace_back(made);
        return *made;
    }
};

}  // namespace freeroamtest
