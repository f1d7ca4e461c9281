#include <gtest/gtest.h>

#include "game/state/scene_names.h"
#include "game/world/pull_zone.h"
#include "tests/game/world/props_fixture.h"

namespace propstest {
namespace {

const std::string kAvatarTag{SceneNames::avatarTag};

/// A zone 6 wide at the origin pulling toward a point 10 to the east.
struct ZoneScene : PropScene {
    PullZone* zone = nullptr;
    ZoneScene() {
        world.build([&] {
            Object& target = Place("Target", Vec3(10.0f, 0.0f, 0.0f));
            zone = &Trigger("Zone", Vec3(0.0f), Vec3(6.0f)).add<PullZone>([&](PullZone& z) {
                z.pullTarget = target;
                z.pullForce = 600.0f;
            });
        });
    }
};

// The avatar inside is listed and pulled toward the target; once it has left its pull ends and
// it coasts. Another body is neither listed nor pulled.
TEST(PullZone, PullsTheAvatarWhileItIsInsideAndTheForceEndsOnExit) {
    ZoneScene s;
    Object& avatar = s.Ball("Avatar", Vec3(0.0f, 0.0f, -10.0f), kAvatarTag);
    Object& other = s.Ball("Other", Vec3(0.0f, 1.0f, 0.0f), "Untagged");
    s.Run(0.2);
    EXPECT_TRUE(s.zone->bodiesInside.empty());
    EXPECT_NEAR(glm::length(other.get_component<engine::RigidBody>()->velocity()), 0.0f, 1e-4f);

    avatar.transform().set_position(Vec3(0.0f, -1.0f, 0.0f));
    s.Run(0.3);
    ASSERT_EQ(s.zone->bodiesInside.size(), 1u);
    const Vec3 v = avatar.get_component<engine::RigidBody>()->velocity();
    EXPECT_GT(v.x, 0.5f);
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);

    s.Run(2.0);  // pulled out of the zone's east side
    EXPECT_TRUE(s.zone->bodiesInside.empty());
    const float coasting = avatar.get_component<engine::RigidBody>()->velocity().x;
    s.Run(0.5);
    EXPECT_NEAR(avatar.get_component<engine::RigidBody>()->velocity().x, coasting, 1e-3f);
}

}  // namespace
}  // namespace propstest
