// Rays in a crowded world: a few hundred resting boxes of mixed sizes and some moving balls,
// checked against the answer worked out box by box and ball by ball.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;

struct Shape {
    Object* object;
    Vec3 centre;
    Vec3 half;     // a box's half extents; for a ball, x is the radius
    bool ball;
};

constexpr float kNone = std::numeric_limits<float>::infinity();

/// Where the ray (unit direction) enters the shape within `reach`; none when it misses or starts
/// inside.
float entry(const Shape& s, const Vec3& from, const Vec3& dir, float reach) {
    const Vec3 o = from - s.centre;
    if (s.ball) {
        const float r = s.half.x;
        const float c = glm::dot(o, o) - r * r;
        const float b = glm::dot(o, dir);
        const float disc = b * b - c;
        if (c <= 0.0f || disc < 0.0f) return kNone;
        const float t = -b - std::sqrt(disc);
        return t >= 0.0f && t <= reach ? t : kNone;
    }
    if (std::abs(o.x) <= s.half.x && std::abs(o.y) <= s.half.y && std::abs(o.z) <= s.half.z) return kNone;
    float enter = -kNone, leave = kNone;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-9f) {
            if (std::abs(o[i]) > s.half[i]) return kNone;
            continue;
        }
        float t0 = (-s.half[i] - o[i]) / dir[i], t1 = (s.half[i] - o[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave && enter >= 0.0f && enter <= reach ? enter : kNone;
}

class ManyRays : public PhysicsTest {
protected:
    std::mt19937 random{20261231u};
    std::vector<Shape> shapes;

    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

    void build_world() {
        world.build([&] {
            for (int i = 0; i < 300; ++i) {
                // Mostly small boxes, some long walls and a few wide floors, as in the areas.
                const int kind = i % 10;
                const Vec3 size = kind == 0   ? Vec3(uniform(20, 60), uniform(0.5f, 2), uniform(20, 60))
                                  : kind < 3 ? Vec3(uniform(0.3f, 1), uniform(1, 3), uniform(8, 30))
                                             : Vec3(uniform(0.2f, 2), uniform(0.2f, 2), uniform(0.2f, 2));
                const Vec3 at(uniform(-80, 80), uniform(-5, 5), uniform(-80, 80));
                Object& o = box("box " + std::to_string(i), at, size);
                shapes.push_back({&o, at, size * 0.5f, false});
            }
            for (int i = 0; i < 12; ++i) {
                const Vec3 at(uniform(-60, 60), uniform(-3, 3), uniform(-60, 60));
                Object& o = sphere("ball " + std::to_string(i), at, 0.6f);
                body(o).set_velocity(Vec3(uniform(-3, 3), 0.0f, uniform(-3, 3)));
                shapes.push_back({&o, at, Vec3(0.6f), true});
            }
        });
    }

    /// The balls' places as the physics world has them after the last step.
    void take_ball_places() {
        for (Shape& s : shapes)
            if (s.ball) s.centre = s.object->transform().position();
    }

    /// Casts `count` rays of mixed lengths and compares each nearest hit, and the list of all
    /// hits, with the shapes' own answers.
    void check_rays(int count) {
        int hits = 0;
        for (int n = 0; n < count; ++n) {
            const Vec3 from(uniform(-90, 90), uniform(-6, 6), uniform(-90, 90));
            const Vec3 dir = glm::normalize(Vec3(uniform(-1, 1), uniform(-0.3f, 0.3f), uniform(-1, 1)));
            const float reach = n % 3 == 0 ? 200.0f : uniform(1, 10);
            // Rays that start inside or just at a shape, or pass it within a hair, are left out.
            bool doubtful = false;
            std::vector<std::pair<float, const Object*>> expected;
            for (const Shape& s : shapes) {
                const float t = entry(s, from, dir, reach);
                Shape grown = s;
                grown.half += Vec3(1e-3f);
                Shape shrunk = s;
                shrunk.half -= Vec3(1e-3f);
                if ((entry(grown, from, dir, reach) == kNone) != (entry(shrunk, from, dir, reach) == kNone) ||
                    (t == kNone && entry(grown, from, dir, reach + 1e-2f) != kNone))
                    doubtful = true;
                if (t != kNone) expected.emplace_back(t, s.object);
            }
            if (doubtful) continue;
            std::sort(expected.begin(), expected.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            SCOPED_TRACE(n);
            const auto nearest = physics().raycast(from, dir, reach, engine::PhysicsWorld::kAllLayers);
            ASSERT_EQ(nearest.has_value(), !expected.empty());
            if (!nearest) continue;
            ++hits;
            EXPECT_NEAR(nearest->distance, expected.front().first, 2e-3f);
            if (expected.size() == 1 || expected[1].first - expected[0].first > 1e-3f) {
                EXPECT_EQ(nearest->object, expected.front().second) << nearest->object->name();
            }
            const auto all = physics().raycast_all(from, dir, reach, engine::PhysicsWorld::kAllLayers);
            ASSERT_EQ(all.size(), expected.size());
            for (std::size_t i = 0; i < all.size(); ++i) EXPECT_NEAR(all[i].distance, expected[i].first, 2e-3f);
        }
        EXPECT_GT(hits, count / 20);  // the world is crowded enough for the rays to meet things
    }
};

TEST_F(ManyRays, NearestAndAllHitsMatchTheShapesOwnAnswers) {
    build_world();
    steps(1);
    take_ball_places();
    check_rays(600);
    // The balls roll on; rays see them where the last step left them, also once they have
    // wandered far from where the movers' tree was shaped.
    steps(10);
    take_ball_places();
    check_rays(300);
    steps(150);
    take_ball_places();
    check_rays(300);
}

TEST_F(ManyRays, RaysSeeRestingCollidersThatCameWentOrMoved) {
    build_world();
    steps(1);
    take_ball_places();
    // A tenth of the boxes switched off, another tenth moved: after a step, and at once after a
    // transform sync.
    for (std::size_t i = 0; i < 300; i += 10) shapes[i].object->set_active(false);
    for (std::size_t i = 5; i < 300; i += 10) {
        shapes[i].centre += Vec3(3.0f, 0.0f, -2.0f);
        shapes[i].object->transform().set_position(shapes[i].centre);
    }
    std::erase_if(shapes, [](const Shape& s) { return !s.object->active_self(); });
    physics().sync_transforms();
    take_ball_places();
    check_rays(300);
    steps(1);
    take_ball_places();
    check_rays(300);
}

}  // namespace
}  // namespace physics_test
