// Rays and nearest points on boxes, spheres and capsules: the answers in a shape's own frame,
// and the same answers through the physics world on turned objects and compound bodies.

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/rotation.h"
#include "engine/physics/simple_shapes.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using engine::detail::nearest_on;
using engine::detail::ray_entry;

std::string text(const btVector3& v) {
    return "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ", " + std::to_string(v.z()) + ")";
}

void expect_near(const btVector3& got, const btVector3& want, float eps = 1e-5f) {
    EXPECT_LE((got - want).length(), eps) << text(got) << " against " << text(want);
}

void expect_near(const Vec3& got, const Vec3& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// ---------------------------------------------------------------- in the shape's frame

/// Half extents 1, 0.5, 2; a sphere of radius 0.75; capsules of radius 0.5 whose cap centres
/// are 0.5 either side of the middle along their axis.
struct Shapes {
    btBoxShape box{btVector3(1.0f, 0.5f, 2.0f)};
    btSphereShape sphere{0.75f};
    btCapsuleShape capsule{0.5f, 1.0f};
    btCapsuleShapeX capsule_x{0.5f, 1.0f};
    btCapsuleShapeZ capsule_z{0.5f, 1.0f};
};

struct RayCase {
    const char* name;
    const btCollisionShape* shape;
    btVector3 from, to;
    std::optional<float> fraction;  // none: no entry
    btVector3 normal{0, 0, 0};
};

void check(const RayCase& c) {
    SCOPED_TRACE(c.name);
    const auto hit = ray_entry(*c.shape, c.from, c.to);
    ASSERT_EQ(hit.has_value(), c.fraction.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->fraction, *c.fraction, 1e-5f);
    expect_near(hit->normal, c.normal);
}

TEST(SimpleShapes, ARayEntersABoxThroughTheFaceItMeetsFirst) {
    const Shapes s;
    const btBoxShape* box = &s.box;
    const RayCase cases[] = {
        {"from -x", box, {-5.0f, 0.1f, 0.2f}, {5.0f, 0.1f, 0.2f}, 0.4f, {-1, 0, 0}},
        {"from +x", box, {3.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 0.5f, {1, 0, 0}},
        {"from +y", box, {0.3f, 4.5f, -1.0f}, {0.3f, -5.5f, -1.0f}, 0.4f, {0, 1, 0}},
        {"from -y, ending inside", box, {0.0f, -3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2.5f / 3.0f, {0, -1, 0}},
        {"from +z", box, {0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, 0.0f}, 4.0f / 6.0f, {0, 0, 1}},
        {"from -z", box, {0.5f, 0.2f, -4.0f}, {0.5f, 0.2f, -1.0f}, 2.0f / 3.0f, {0, 0, -1}},
        // Down and along x: within the x slab from 0.5 on, within the y slab only from 0.625.
        {"slanting onto the top", box, {-3.0f, 3.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, 0.625f, {0, 1, 0}},
        {"just reaching the face", box, {-5.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 1.0f, {-1, 0, 0}},
        {"along the top, just under it", box, {-5.0f, 0.49f, 0.0f}, {5.0f, 0.49f, 0.0f}, 0.4f, {-1, 0, 0}},
        {"along the top, just over it", box, {-5.0f, 0.51f, 0.0f}, {5.0f, 0.51f, 0.0f}, {}},
        {"along the side, beside it", box, {-5.0f, 0.0f, 2.5f}, {5.0f, 0.0f, 2.5f}, {}},
        {"slanting past a corner", box, {-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 10.0f}, {}},
        {"too short", box, {-5.0f, 0.0f, 0.0f}, {-1.5f, 0.0f, 0.0f}, {}},
        {"pointing away", box, {5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {}},
        {"starting inside", box, {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {}},
        {"starting on the surface, going in", box, {1.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {}},
        {"of no length", box, {-5.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {}},
    };
    for (const RayCase& c : cases) check(c);
}

TEST(SimpleShapes, ARayEntersASphereOrACapsuleWhereItFirstMeetsTheSurface) {
    const Shapes s;
    const btCollisionShape* sphere = &s.sphere;
    const btCollisionShape* capsule = &s.capsule;
    const RayCase cases[] = {
        {"sphere, through the middle", sphere, {-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, 2.25f / 6.0f, {-1, 0, 0}},
        // At y = 0.45 the surface is at x = -0.6.
        {"sphere, off the middle", sphere, {-3.0f, 0.45f, 0.0f}, {3.0f, 0.45f, 0.0f}, 2.4f / 6.0f, {-0.8f, 0.6f, 0}},
        {"sphere, passing over", sphere, {-3.0f, 0.8f, 0.0f}, {3.0f, 0.8f, 0.0f}, {}},
        {"sphere, too short", sphere, {-3.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {}},
        {"sphere, pointing away", sphere, {3.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {}},
        {"sphere, starting inside", sphere, {0.1f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {}},
        {"capsule side", capsule, {-3.0f, 0.2f, 0.0f}, {3.0f, 0.2f, 0.0f}, 2.5f / 6.0f, {-1, 0, 0}},
        {"capsule side, off the middle", capsule, {-3.0f, 0.2f, 0.3f}, {3.0f, 0.2f, 0.3f}, 2.6f / 6.0f, {-0.8f, 0, 0.6f}},
        {"capsule top, straight down", capsule, {0.0f, 4.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, 3.0f / 8.0f, {0, 1, 0}},
        // Above the side: the upper cap, centred at y = 0.5, is at x = -0.4 for y = 0.8.
        {"capsule upper cap, from the side", capsule, {-3.0f, 0.8f, 0.0f}, {3.0f, 0.8f, 0.0f}, 2.6f / 6.0f,
         {-0.8f, 0.6f, 0}},
        {"capsule lower cap, from below", capsule, {0.3f, -3.0f, 0.0f}, {0.3f, 3.0f, 0.0f}, 2.1f / 6.0f,
         {0.6f, -0.8f, 0}},
        {"capsule, passing over the top", capsule, {-3.0f, 1.05f, 0.0f}, {3.0f, 1.05f, 0.0f}, {}},
        {"capsule, passing beside", capsule, {-3.0f, 0.0f, 0.6f}, {3.0f, 0.0f, 0.6f}, {}},
        {"capsule, too short", capsule, {0.0f, 4.0f, 0.0f}, {0.0f, 1.5f, 0.0f}, {}},
        {"capsule, starting in a cap", capsule, {0.0f, 0.9f, 0.0f}, {0.0f, 4.0f, 0.0f}, {}},
        {"capsule, starting in the middle", capsule, {0.2f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {}},
        {"x capsule, side from above", &s.capsule_x, {0.0f, 3.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, 2.5f / 6.0f, {0, 1, 0}},
        {"x capsule, end on", &s.capsule_x, {4.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 0.0f}, 3.0f / 8.0f, {1, 0, 0}},
        {"z capsule, end on", &s.capsule_z, {0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 4.0f}, 3.0f / 8.0f, {0, 0, -1}},
    };
    for (const RayCase& c : cases) check(c);
}

TEST(SimpleShapes, TheNearestPointOnEachShapeOrThePointItselfInside) {
    const Shapes s;
    struct Case {
        const char* name;
        const btCollisionShape* shape;
        btVector3 p;
        btVector3 nearest;
        bool inside;
    };
    const btVector3 slant(0.3f, 1.5f, 0.4f);  // from the upper cap's centre
    const Case cases[] = {
        {"box, beside a face", &s.box, {3.0f, 0.2f, -1.0f}, {1.0f, 0.2f, -1.0f}, false},
        {"box, off a corner", &s.box, {2.0f, -2.0f, 3.0f}, {1.0f, -0.5f, 2.0f}, false},
        {"box, off an edge", &s.box, {0.5f, 2.0f, -3.0f}, {0.5f, 0.5f, -2.0f}, false},
        {"box, inside", &s.box, {0.5f, 0.1f, 0.0f}, {0.5f, 0.1f, 0.0f}, true},
        {"box, on a face", &s.box, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true},
        {"sphere, above", &s.sphere, {0.0f, 3.0f, 0.0f}, {0.0f, 0.75f, 0.0f}, false},
        {"sphere, slanting", &s.sphere, {2.0f, 2.0f, 1.0f}, btVector3(2.0f, 2.0f, 1.0f) * 0.25f, false},
        {"sphere, inside", &s.sphere, {0.3f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.3f}, true},
        {"capsule, beside", &s.capsule, {2.0f, 0.2f, 0.0f}, {0.5f, 0.2f, 0.0f}, false},
        {"capsule, above", &s.capsule, {0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, false},
        {"capsule, slanting over the upper cap", &s.capsule, btVector3(0.0f, 0.5f, 0.0f) + slant,
         btVector3(0.0f, 0.5f, 0.0f) + slant.normalized() * 0.5f, false},
        {"capsule, inside the lower cap", &s.capsule, {0.0f, -0.9f, 0.2f}, {0.0f, -0.9f, 0.2f}, true},
        {"x capsule, beyond its end", &s.capsule_x, {3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false},
        {"x capsule, above", &s.capsule_x, {-0.2f, 2.0f, 0.0f}, {-0.2f, 0.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool inside = !c.inside;
        expect_near(nearest_on(*c.shape, c.p, inside), c.nearest);
        EXPECT_EQ(inside, c.inside);
    }
}

// ---------------------------------------------------------------- through the physics world

class TurnedShapes : public PhysicsTest {};

TEST_F(TurnedShapes, RaysHitTurnedBoxesAtTheFaceTheyMeet) {
    // A box 2 wide and 4 long turned 30 degrees about the vertical, its centre 10 ahead. The ray
    // along z through the centre crosses its x faces 1 / sin 30 = 2 and its z faces 2 / cos 30 =
    // 2.31 from the centre: it enters through an x face, 8 from the start.
    const engine::Quat yaw = engine::euler(0.0f, 30.0f, 0.0f);
    Object* crate = nullptr;
    world.build([&] {
        crate = &box("crate", Vec3(0.0f, 0.0f, 10.0f), Vec3(2.0f, 1.0f, 4.0f));
        crate->transform().set_rotation(yaw);
    });
    auto hit = physics().raycast(Vec3(0.0f), engine::kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, crate);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    const Vec3 side = yaw * engine::kRight;  // an x face's normal, facing the ray
    expect_near(hit->normal, side.z < 0.0f ? side : -side);

    // Tipped forward as well, from above: the top face, turned.
    const engine::Quat tipped = engine::euler(20.0f, 30.0f, 0.0f);
    crate->transform().set_rotation(tipped);
    physics().sync_transforms();
    hit = physics().raycast(Vec3(0.0f, 10.0f, 10.0f), engine::kDown);
    ASSERT_TRUE(hit);
    const Vec3 top = tipped * engine::kUp;
    expect_near(hit->normal, top);
    // The top face is the plane 0.5 from the centre along its normal.
    EXPECT_NEAR(hit->distance, 10.0f - 0.5f / top.y, 1e-4f);
}

TEST_F(TurnedShapes, RaysHitTheCapsuleAndBoxOfATurnedCompoundBody) {
    // A turned body at x = 20: its capsule child lies along the body's z, which the turn lays
    // along the world x (core from x = 19 to 21 at y = 1, radius 0.5); a box child above it.
    Object* rider = nullptr;
    Object* legs = nullptr;
    Object* pack = nullptr;
    world.build([&] {
        rider = &object("rider", Vec3(20.0f, 0.0f, 0.0f));
        rider->transform().set_rotation(engine::euler(0.0f, 90.0f, 0.0f));
        body(*rider);
        legs = &object("legs", Vec3(20.0f, 1.0f, 0.0f), rider);
        legs->add<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            c.set_axis(engine::CapsuleCollider::Axis::Z);
            c.set_height(3.0f);
        });
        pack = &box("pack", Vec3(20.0f, 3.0f, 0.0f), Vec3(1.0f), false, rider);
    });
    auto* capsule = legs->get_component<engine::Collider>().get();
    auto* rider_body = rider->get_component<engine::RigidBody>().get();
    struct Case {
        const char* name;
        Vec3 from, direction;
        Object* what;
        float distance;
        Vec3 normal;
    };
    const Case cases[] = {
        {"down onto the side", Vec3(20.8f, 5.0f, 0.0f), engine::kDown, legs, 3.5f, engine::kUp},
        {"along x onto the end", Vec3(25.0f, 1.0f, 0.0f), engine::kLeft, legs, 3.5f, engine::kRight},
        // 0.3 beyond the end cap's centre (x = 21): the cap is 0.4 out along -z.
        {"along z onto the end cap", Vec3(21.3f, 1.0f, -5.0f), engine::kForward, legs, 4.6f, Vec3(0.6f, 0.0f, -0.8f)},
        {"down onto the box", Vec3(20.0f, 5.0f, 0.2f), engine::kDown, pack, 1.5f, engine::kUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = physics().raycast(c.from, c.direction);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, c.what);
        EXPECT_EQ(hit->collider, c.what->get_component<engine::Collider>().get());
        EXPECT_EQ(hit->body, rider_body);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        expect_near(hit->normal, c.normal, 1e-3f);
    }
    // Straight down through both: each child once, nearest first.
    auto hits = physics().raycast_all(Vec3(20.0f, 5.0f, 0.0f), engine::kDown);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, pack);
    EXPECT_EQ(hits[1].collider, capsule);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-3f);
    expect_near(capsule->closest_point(Vec3(20.8f, 5.0f, 0.0f)), Vec3(20.8f, 1.5f, 0.0f));
    expect_near(capsule->closest_point(Vec3(24.0f, 1.0f, 0.0f)), Vec3(21.5f, 1.0f, 0.0f));
}

TEST_F(TurnedShapes, TheNearestPointOfATurnedBoxAndSpheresTouchingIt) {
    // A box 2 by 1 by 4 at x = 3, turned about two axes; its faces' normals are its turned axes.
    const engine::Quat turn = engine::euler(15.0f, 30.0f, -10.0f);
    const Vec3 centre(3.0f, 0.0f, 0.0f);
    Object* crate = nullptr;
    world.build([&] {
        crate = &box("crate", centre, Vec3(2.0f, 1.0f, 4.0f));
        crate->transform().set_rotation(turn);
    });
    const Vec3 nx = turn * engine::kRight, ny = turn * engine::kUp, nz = turn * engine::kForward;
    const Vec3 corner = centre + nx * 1.0f + ny * 0.5f + nz * 2.0f;
    const auto& c = *crate->get_component<engine::Collider>();
    struct Case {
        const char* name;
        Vec3 p, nearest;
    };
    const Case cases[] = {
        {"out from an x face", centre + nx * 3.0f + nz * 0.5f, centre + nx * 1.0f + nz * 0.5f},
        {"out from the bottom", centre - ny * 2.0f + nx * 0.2f, centre - ny * 0.5f + nx * 0.2f},
        {"off a corner", corner + (nx + ny + nz) * 0.5f, corner},
        {"off an edge", corner + (nx + ny) * 0.7f - nz * 1.0f, corner - nz * 1.0f},
        {"inside", centre + nz * 1.5f, centre + nz * 1.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        expect_near(c.closest_point(k.p), k.nearest);
    }
    // A sphere 0.4 out from a face touches it with a radius of 0.45, not with 0.35.
    const Vec3 near_face = centre + nz * 2.4f;
    EXPECT_EQ(physics().overlap_sphere(near_face, 0.45f).size(), 1u);
    EXPECT_TRUE(physics().overlap_sphere(near_face, 0.35f).empty());
    // Off the corner along the diagonal: 0.5 · √3 = 0.87 away.
    const Vec3 off_corner = corner + (nx + ny + nz) * 0.5f;
    EXPECT_EQ(physics().overlap_sphere(off_corner, 0.9f).size(), 1u);
    EXPECT_TRUE(physics().overlap_sphere(off_corner, 0.84f).empty());
}

}  // namespace
}  // namespace physics_test
