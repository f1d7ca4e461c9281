// Components come from the engine's component memory: blocks of any size a component has, each
// aligned as its type asks, and usable until the component goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/world.h"

namespace {

struct Small : engine::Component {
    std::uint8_t value = 1;
};
struct Large : engine::Component {
    char bytes[1500] = {};
};
struct alignas(64) Aligned : engine::Component {
    float lanes[16] = {};
};

TEST(ComponentMemory, EverySizeAndAlignmentHoldsItsComponent) {
    engine::World world;
    std::vector<engine::Ref<engine::Component>> made;
    // Made and destroyed in turn, so freed blocks are handed out again between the others.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i) {
            engine::Object& o = world.create("o");
            auto& s = o.add<Small>();
            auto& l = o.add<Large>();
            auto& a = o.add<Aligned>();
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&a) % 64, 0u);
            s.value = static_cast<std::uint8_t>(i);
            l.bytes[sizeof l.bytes - 1] = static_cast<char>(i);
            a.lanes[15] = static_cast<float>(i);
            made.push_back(engine::Ref<engine::Component>(&s));
            if (i % 2) world.destroy(o);
        }
        world.step(0.02, 0);
    }
    int alive = 0;
    for (auto& r : made) alive += r.alive() ? 1 : 0;
    EXPECT_EQ(alive, 75);
    for (Small* s : world.find_objects_of_type<Small>()) {
        const engine::Object& o = s->object();
        EXPECT_EQ(o.get_component<Large>()->bytes[sizeof(Large::bytes) - 1], static_cast<char>(s->value));
        EXPECT_EQ(o.get_component<Aligned>()->lanes[15], static_cast<float>(s->value));
    }
}

}  // namespace
