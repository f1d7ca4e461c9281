#include <gtest/gtest.h>

#include <set>

#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "game/world/obstacle_variant_switcher.h"
#include "game/world/random_spawn_placer.h"
#include "tests/game/world/props_fixture.h"
#include "tests/support/expect_near.h"

namespace propstest {
namespace {

/// Seven groups of four obstacles and the switcher's trigger volume.
struct SwitcherScene : PropScene {
    ObstacleVariantSwitcher* switcher = nullptr;

    explicit SwitcherScene(std::uint64_t start) {
        world.random().reset(start);
        world.build([&] {
            Object& o = Trigger("Switcher", Vec3(0.0f), Vec3(2.0f));
            switcher = &o.add<ObstacleVariantSwitcher>();
            for (int k = 1; k <= ObstacleVariantSwitcher::groupCount; ++k)
                for (int i = 0; i < 4; ++i)
                    switcher->GroupAt(k)[i] = Place("Group " + std::to_string(k) + " item " + std::to_string(i),
                                                    Vec3(10.0f * k, 0.0f, 2.0f * i));
        });
        world.step(1.0 / 60);
    }
    /// 1 when a group shows items 0 and 1, 0 when it shows items 2 and 3; -1 for any other mix.
    int Variant(int k) {
        auto& g = switcher->GroupAt(k);
        const bool a = g[0]->active_self() && g[1]->active_self(), b = g[2]->active_self() && g[3]->active_self();
        const bool noneA = !g[0]->active_self() && !g[1]->active_self(), noneB = !g[2]->active_self() && !g[3]->active_self();
        return a && noneB ? 1 : b && noneA ? 0 : -1;
    }
};

// At start every group shows one variant, the same in all seven, and both variants come up over
// several games; a tagged entry flips only its own group's coin.
TEST(ObstacleVariantSwitcher, OneCoinForAllAtStartThenEachTaggedEntryRerollsItsGroup) {
    std::set<int> seen;
    for (std::uint64_t start = 1; start <= 8; ++start) {
        SwitcherScene s(start);
        const int v = s.Variant(1);
        ASSERT_NE(v, -1);
        for (int k = 2; k <= 7; ++k) EXPECT_EQ(s.Variant(k), v);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));

    SwitcherScene s(3);
    const int v = s.Variant(1);
    std::set<int> group4;
    for (int i = 0; i < 12; ++i) {
        Object& visitor = s.Ball("Visitor " + std::to_string(i), Vec3(0.0f), s.switcher->groupTag4);
        s.Run(0.1);
        s.world.destroy(visitor);
        s.Run(0.1);
        group4.insert(s.Variant(4));
        for (int k : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(s.Variant(k), v);
    }
    EXPECT_EQ(group4, (std::set<int>{0, 1}));
    Object& stranger = s.Ball("Stranger", Vec3(0.0f), "Untagged");
    (void)stranger;
    const int before = s.Variant(4);
    s.Run(0.2);
    EXPECT_EQ(s.Variant(4), before);
}

/// A placer with `objects` objects and seven spawn points; `taken` marks points the scene holds.
struct PlacerScene : PropScene {
    RandomSpawnPlacer* placer = nullptr;
    std::vector<Object*> objects, points;

    PlacerScene(std::uint64_t start, int count, std::vector<int> taken = std::vector<int>(7, 0)) {
        world.random().reset(start);
        world.build([&] {
            for (int p = 0; p < 9; ++p) {
                points.push_back(&Place("Point " + std::to_string(p), Vec3(5.0f * p, 0.0f, 50.0f)));
                points.back()->transform().set_rotation(engine::angle_axis(10.0f * p, engine::kUp));
            }
            for (int i = 0; i < count; ++i) objects.push_back(&Place("Object " + std::to_string(i), Vec3(0.0f, 0.0f, -5.0f * i)));
            Object& o = Place("Placer", Vec3(0.0f));
            placer = &o.add<RandomSpawnPlacer>([&](RandomSpawnPlacer& r) {
                for (Object* x : objects) r.placedObjects.emplace_back(x);
                for (Object* p : points) r.spawnPoints.emplace_back(p);
                r.pointTaken = taken;
            });
        });
    }
    /// The spawn point an object stands on, or -1.
    int PointOf(const Object& o) const {
        for (std::size_t p = 0; p < points.size(); ++p)
            if (glm::distance(o.transform().position(), points[p]->transform().position()) < 1e-4f) return static_cast<int>(p);
        return -1;
    }
};

// Never two objects on one point, never a point past the seventh or one the scene holds; an
// object that found its point taken is hidden, one that rolled no placing stays where it was.
TEST(RandomSpawnPlacer, PlacesOnFreePointsOnlyAndHidesTheObjectsThatFoundNone) {
    int hidden = 0, stayed = 0, placed = 0;
    for (std::uint64_t start = 1; start <= 20; ++start) {
        PlacerScene s(start, 10, {0, 0, 1, 0, 0, 0, 0});
        std::set<int> used;
        for (std::size_t i = 0; i < s.objects.size(); ++i) {
            const Object& o = *s.objects[i];
            const int p = s.PointOf(o);
            if (!o.active_self()) {
                ++hidden;
                EXPECT_EQ(p, -1);
            } else if (p < 0) {
                ++stayed;
                testsupport::expect_near(o.transform().position(), Vec3(0.0f, 0.0f, -5.0f * static_cast<float>(i)));
            } else {
                ++placed;
                EXPECT_TRUE(used.insert(p).second) << "two on point " << p;
                EXPECT_LT(p, 7);
                EXPECT_NE(p, 2);
                EXPECT_NEAR(engine::angle_between(o.transform().forward(), s.points[static_cast<std::size_t>(p)]->transform().forward()), 0.0f, 0.01f);
            }
        }
        EXPECT_LE(used.size(), 6u);
        EXPECT_EQ(s.placer->pointTaken.size(), 7u);
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(stayed, 0);
    EXPECT_GT(placed, 0);
}

}  // namespace
}  // namespace propstest
