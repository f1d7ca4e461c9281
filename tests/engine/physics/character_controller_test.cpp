/*
 * Drives a walker through a small world with a floor and a wall, and checks where gravity and
 * simple_move leave it. Walk builds the scene in its constructor and keeps pointers into its
 * world, so they are usable only while that Walk lives. Its Move advances world and controller
 * together.
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr double kFrame = 0.02;

struct Walk {
    engine::World world;
    engine::Object* walker = nullptr;
    engine::CharacterController* controller = nullptr;

    Walk() {
        world.build([&] {
            world.create("Floor").add<engine::BoxCollider>().set_size({40.0f, 1.0f, 40.0f});
            engine::Object& wall = world.create("Wall");
            wall.transform().set_position({0.0f, 1.0f, 5.0f});
            wall.add<engine::BoxCollider>().set_size({10.0f, 2.0f, 1.0f});
            walker = &world.create("Walker");
            walker->transform().set_position({0.0f, 4.0f, 0.0f});
            // Raising the capsule by 1 puts its lower end at the walker's origin, so y reads 0.5
            // on the floor's top.
            walker->add<engine::CapsuleCollider>().set_centre({0.0f, 1.0f, 0.0f});
            controller = &walker->add<engine::CharacterController>();
        });
    }
    void Move(engine::Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.step(kFrame);
            controller->simple_move(velocity);
        }
    }
};

TEST(CharacterController, FallsUntilItStandsOnTheGround) {
    Walk w;
    // Five frames are 0.1 s, a few centimetres of the 3.5 m drop; the next hundred give ample time
    // to land.
    w.Move({0.0f, 0.0f, 0.0f}, 5);
    EXPECT_FALSE(w.controller->is_grounded());
    EXPECT_LT(w.walker->transform().position().y, 4.0f);
    w.Move({0.0f, 0.0f, 0.0f}, 100);
    EXPECT_TRUE(w.controller->is_grounded());
    EXPECT_NEAR(w.walker->transform().position().y, 0.5f, 1e-3f);
}

TEST(CharacterController, WalksUntilSomethingIsInItsWayAndIgnoresItsOwnCollider) {
    Walk w;
    w.Move({0.0f, 0.0f, 0.0f}, 100);
    w.Move({0.0f, 5.0f, 2.0f}, 50);  // one second at 2 m/s; the upward part is ignored
    EXPECT_NEAR(w.walker->transform().position().z, 2.0f, 0.05f);
    EXPECT_NEAR(w.walker->transform().position().y, 0.5f, 1e-3f);
    // Unhindered, 200 frames would carry the walker 8 m, far past the wall.
    w.Move({0.0f, 0.0f, 2.0f}, 200);
    // The wall's face is at 4.5: the capsule's radius keeps the walker off it.
    EXPECT_NEAR(w.walker->transform().position().z, 4.0f, 0.05f);
}

}  // namespace
