/*
 * Checks how PlatformBridge reaches platform classes, static fields and static methods by name.
 * Handles flow from find_class through static_object into call_static, and an unknown name at each
 * of these steps throws Missing. The last part swaps the head provider and reads the orientation
 * the bridge derives from it.
 */
#include "engine/platform/head_orientation.h"

#include <gtest/gtest.h>

#include "engine/core/missing.h"
#include "engine/core/world.h"

namespace {

using engine::PlatformBridge;

TEST(PlatformBridge, ReachesClassesFieldsAndMethodsByNameAndRefusesUnknownOnes) {
    engine::World world;
    PlatformBridge& bridge = world.service<PlatformBridge>();
    const engine::PlatformHandle player = bridge.find_class(PlatformBridge::kPlayerClass);
    const engine::PlatformHandle activity = bridge.static_object(player, PlatformBridge::kActivityField);
    EXPECT_TRUE(activity.valid());
    const auto q = bridge.call_static(bridge.find_class(PlatformBridge::kHeadProviderClass),
                                      PlatformBridge::kOrientationMethod, activity);
    ASSERT_EQ(q.size(), 4u);
    // The two class lookups and the field read are not counted, only the method call.
    EXPECT_EQ(bridge.calls(), 1u);
    EXPECT_THROW(bridge.find_class("no.such.Class"), engine::Missing);
    EXPECT_THROW(bridge.static_object(player, "noSuchField"), engine::Missing);
    EXPECT_THROW(bridge.call_static(player, "noSuchMethod", activity), engine::Missing);

    // A device of another kind answers through its own provider.
    struct Fixed : engine::HeadOrientationProvider {
        std::array<float, 4> orientation() override { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    };
    bridge.set_head_provider(std::make_unique<Fixed>());
    const auto phone = bridge.head_orientation();
    // The provider reports no rotation (w last), so what remains is the phone's fixed placement in
    // the headset.
    const engine::Quat p = PlatformBridge::phone_in_headset();
    EXPECT_NEAR(phone[0], p.x, 1e-6f);
    EXPECT_NEAR(phone[3], p.w, 1e-6f);
}

}  // namespace
