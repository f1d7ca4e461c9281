// Capsule-box contacts: the points worked out for one capsule and one box, and capsules
// standing on, bumping into and passing through boxes in a physics world.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/math/rotation.h"
#include "engine/physics/capsule_box_contact.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using engine::detail::capsule_box_points;
using engine::detail::CapsuleContact;
using engine::detail::CapsuleContacts;
using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- the points on their own

/// The box has half extents 1, 0.5, 2 (its top at y = 0.5); the capsules a radius of 0.3.
const btVector3 kHalf(1.0f, 0.5f, 2.0f);
// The surface lies this far from the core segment, so the distance of a contact is the core's
// distance minus 0.3.
constexpr btScalar kRadius = 0.3f;
// The largest gap between the surfaces that still gives a point: 0.015 does, 0.025 does not.
constexpr btScalar kReach = 0.02f;
// One component of a vector of length 0.3 pointing equally along two axes, about 0.2121. Adding it
// to x and y of an edge point puts a core end exactly one radius from that edge.
const btScalar kDiag = kRadius / std::sqrt(2.0f);
// The same for three axes, about 0.1732, used at a corner.
const btScalar kDiag3 = kRadius / std::sqrt(3.0f);

std::string text(const btVector3& v) {
    return "(" + std::to_string(v.x()) + ", " + std::to_string(v.y()) + ", " + std::to_string(v.z()) + ")";
}

// Limits the length of the difference, not each component on its own.
bool near(const btVector3& a, const btVector3& b, btScalar eps = 1e-5f) { return (a - b).length() <= eps; }

/// The points found must be the expected ones, in any order.
void expect_points(const CapsuleContacts& got, const std::vector<CapsuleContact>& want) {
    // Ends just this helper when the counts differ; the caller goes on with its next case. Past
    // this line both lists have the same length, which the matching below relies on.
    ASSERT_EQ(got.count, static_cast<int>(want.size()));
    // Each expected point may be matched once. Without this, the same point found twice could
    // match one expected point twice and hide that another is missing.
    std::vector<bool> used(want.size(), false);
    for (int i = 0; i < got.count; ++i) {
        const CapsuleContact& g = got.at[i];
        bool found = false;
        for (std::size_t k = 0; k < want.size() && !found; ++k)
            if (!used[k] && near(g.normal, want[k].normal) && near(g.on_other, want[k].on_other) &&
                std::abs(g.distance - want[k].distance) < 1e-5f)
                used[k] = found = true;
        EXPECT_TRUE(found) << "unexpected point on " << text(g.on_other) << " normal " << text(g.normal) << " distance "
                           << g.distance;
    }
}

/// A capsule's core from a to b and the points it must give.
struct SegmentCase {
    const char* name;
    // The ends of the core, not of the capsule: the round caps reach one radius further.
    btVector3 a, b;
    // Each entry holds the normal pointing from the box to the capsule, the point on the box's
    // surface, and the gap between the surfaces, negative when they overlap.
    std::vector<CapsuleContact> want;
};

void check(const SegmentCase& c) {
    SCOPED_TRACE(c.name);
    // Just the half extents describe the box, so the segment is given in the box's own frame, with
    // its centre at the origin.
    expect_points(capsule_box_points(c.a, c.b, kRadius, kHalf, kReach), c.want);
}

TEST(CapsuleContacts, NearestPointsFaceEdgeAndCornerAndTheEndsAlongAFace) {
    const btVector3 up(0, 1, 0);
    // A core end at about (1.2121, 0.7121, 0), one radius out from the edge on the diagonal, so
    // that capsule just touches.
    const btVector3 edge = btVector3(1.0f, 0.5f, 0.0f) + btVector3(kDiag, kDiag, 0.0f);
    const btVector3 corner = btVector3(1.0f, 0.5f, 2.0f) + btVector3(kDiag3, kDiag3, kDiag3);
    // Above the top, the distance is the height of the core end minus 0.5 minus 0.3: 0.79 gives
    // -0.01, and 0.825 gives 0.025, which is beyond kReach and yields no point. A core lying along
    // a face gives a point at both ends, even if one is slightly higher, because a single point
    // would let the capsule tip over it.
    const SegmentCase cases[] = {
        {"upright, touching the top", {0.0f, 0.8f, 0.0f}, {0.0f, 1.8f, 0.0f}, {{up, {0.0f, 0.5f, 0.0f}, 0.0f}}},
        {"upright, 1 cm into the top", {0.2f, 0.79f, -0.4f}, {0.2f, 1.79f, -0.4f}, {{up, {0.2f, 0.5f, -0.4f}, -0.01f}}},
        {"upright, 1.5 cm above: within reach", {0.0f, 0.815f, 0.0f}, {0.0f, 2.0f, 0.0f},
         {{up, {0.0f, 0.5f, 0.0f}, 0.015f}}},
        {"upright, 2.5 cm above: beyond reach", {0.0f, 0.825f, 0.0f}, {0.0f, 2.0f, 0.0f}, {}},
        {"upside down, touching the top", {0.0f, 1.8f, 0.5f}, {0.0f, 0.8f, 0.5f}, {{up, {0.0f, 0.5f, 0.5f}, 0.0f}}},
        {"lying along x on the top", {-0.6f, 0.8f, 0.5f}, {0.6f, 0.8f, 0.5f},
         {{up, {-0.6f, 0.5f, 0.5f}, 0.0f}, {up, {0.6f, 0.5f, 0.5f}, 0.0f}}},
        {"lying along z, its second end a little higher", {0.0f, 0.8f, -1.5f}, {0.0f, 0.81f, 1.5f},
         {{up, {0.0f, 0.5f, -1.5f}, 0.0f}, {up, {0.0f, 0.5f, 1.5f}, 0.01f}}},
        {"lying along z, its first end a little higher", {0.0f, 0.81f, -1.5f}, {0.0f, 0.8f, 1.5f},
         {{up, {0.0f, 0.5f, -1.5f}, 0.01f}, {up, {0.0f, 0.5f, 1.5f}, 0.0f}}},
        {"lying along x beside the -z face", {-0.5f, 0.0f, -2.3f}, {0.5f, 0.0f, -2.3f},
         {{{0, 0, -1}, {-0.5f, 0.0f, -2.0f}, 0.0f}, {{0, 0, -1}, {0.5f, 0.0f, -2.0f}, 0.0f}}},
        {"upright beside the +x face", {1.29f, -0.2f, 1.0f}, {1.29f, 0.2f, 1.0f},
         {{{1, 0, 0}, {1.0f, -0.2f, 1.0f}, -0.01f}, {{1, 0, 0}, {1.0f, 0.2f, 1.0f}, -0.01f}}},
        {"hanging under the bottom", {0.0f, -2.0f, 0.0f}, {0.0f, -0.8f, 0.0f},
         {{{0, -1, 0}, {0.0f, -0.5f, 0.0f}, 0.0f}}},
        {"upright over the +x top edge", edge, edge + btVector3(0.0f, 1.0f, 0.0f),
         {{btVector3(1, 1, 0).normalized(), {1.0f, 0.5f, 0.0f}, 0.0f}}},
        {"upright over a top corner, 1 cm in", corner - btVector3(0.01f, 0.01f, 0.01f) / std::sqrt(3.0f),
         corner + btVector3(0.0f, 1.0f, 0.0f), {{btVector3(1, 1, 1).normalized(), {1.0f, 0.5f, 2.0f}, -0.01f}}},
        // Along x + y = 1.5 + 0.3·√2: it passes the edge (x 1, y 0.5) at the radius.
        {"slanting across the edge", {0.5f, 1.0f + 2.0f * kDiag, 0.0f}, {2.0f, -0.5f + 2.0f * kDiag, 0.0f},
         {{btVector3(1, 1, 0).normalized(), {1.0f, 0.5f, 0.0f}, 0.0f}}},
    };
    for (const SegmentCase& c : cases) check(c);
}

TEST(CapsuleContacts, ASegmentInsideIsPushedOutThroughTheNearestFace) {
    // The distance is minus the depth to the chosen face minus the radius, and the whole core has
    // to get out. With ends at y = 0.1 and 0.3, the lower one is 0.4 below the top, so the
    // distance is -0.7 whichever end is given first. When the core runs right through, the points
    // sit at x = -1 and 1, where it crosses the sides, not at its ends at -3 and 3; the depth of
    // 0.1 gives -0.4.
    const SegmentCase cases[] = {
        // The lower end 0.2 below the top: 0.5 to move up; any other face is further.
        {"upright, lower end inside", {0.2f, 0.3f, 0.1f}, {0.2f, 1.3f, 0.1f}, {{{0, 1, 0}, {0.2f, 0.5f, 0.1f}, -0.5f}}},
        {"upright, wholly inside", {0.0f, 0.1f, 0.0f}, {0.0f, 0.3f, 0.0f}, {{{0, 1, 0}, {0.0f, 0.5f, 0.0f}, -0.7f}}},
        {"upright, wholly inside, upper end first", {0.0f, 0.3f, 0.0f}, {0.0f, 0.1f, 0.0f},
         {{{0, 1, 0}, {0.0f, 0.5f, 0.0f}, -0.7f}}},
        {"lying inside near the +x face", {0.8f, 0.0f, -0.5f}, {0.8f, 0.0f, 0.5f},
         {{{1, 0, 0}, {1.0f, 0.0f, -0.5f}, -0.5f}, {{1, 0, 0}, {1.0f, 0.0f, 0.5f}, -0.5f}}},
        {"lying inside near the bottom", {-0.4f, -0.45f, 0.0f}, {0.4f, -0.35f, 0.0f},
         {{{0, -1, 0}, {-0.4f, -0.5f, 0.0f}, -0.35f}, {{0, -1, 0}, {0.4f, -0.5f, 0.0f}, -0.45f}}},
        {"through the whole box along x, near the top", {-3.0f, 0.4f, 0.0f}, {3.0f, 0.4f, 0.0f},
         {{{0, 1, 0}, {-1.0f, 0.5f, 0.0f}, -0.4f}, {{0, 1, 0}, {1.0f, 0.5f, 0.0f}, -0.4f}}},
        {"end on into the -z face", {0.0f, 0.0f, -1.9f}, {0.0f, 0.0f, -5.0f},
         {{{0, 0, -1}, {0.0f, 0.0f, -2.0f}, -0.4f}}},
    };
    for (const SegmentCase& c : cases) check(c);
}

TEST(CapsuleContacts, AZeroLengthSegmentIsASphereWithOnePoint) {
    struct Case {
        const char* name;
        btVector3 centre;
        // A single contact instead of a list, since a sphere touches a box at one point.
        CapsuleContact want;
    };
    const btVector3 corner(1.0f, 0.5f, 2.0f);
    // The corner row has its centre 0.17 · √3 = 0.2944 away from the corner, 0.0056 less than the
    // radius. In the last row the centre is 0.3 below the top, so the distance is -0.3 - 0.3 =
    // -0.6.
    const Case cases[] = {
        {"above the top, 0.1 in", {0.3f, 0.7f, 0.2f}, {{0, 1, 0}, {0.3f, 0.5f, 0.2f}, -0.1f}},
        {"beside the -x face", {-1.3f, 0.0f, 0.0f}, {{-1, 0, 0}, {-1.0f, 0.0f, 0.0f}, 0.0f}},
        {"at a corner", corner + btVector3(0.17f, 0.17f, 0.17f),
         {btVector3(1, 1, 1).normalized(), corner, std::sqrt(3.0f) * 0.17f - kRadius}},
        {"centre inside, near the top", {0.5f, 0.2f, 0.0f}, {{0, 1, 0}, {0.5f, 0.5f, 0.0f}, -0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ends are the same point, so the core has length 0 and no direction to divide by or
        // compare with a face.
        expect_points(capsule_box_points(c.centre, c.centre, kRadius, kHalf, kReach), {c.want});
    }
}

/// The distance from `p` to the segment a-b.
btScalar segment_distance(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 d = b - a;
    // t is where p projects onto the line, held to 0..1 so that the nearest point stays on the
    // segment. A segment of length 0 uses t = 0 and avoids dividing 0 by 0.
    const btScalar t = d.length2() > 0 ? std::clamp((p - a).dot(d) / d.length2(), btScalar(0), btScalar(1)) : 0;
    return (p - (a + d * t)).length();
}

TEST(CapsuleContacts, TheNearestPointMatchesASearchAlongTheSegment) {
    // A fixed seed gives the same segments on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> coord(-4.0f, 4.0f);
    const btScalar far_reach = 100.0f;  // so that every pair gives its nearest point
    int outside = 0;
    for (int n = 0; n < 500; ++n) {
        const btVector3 a(coord(random), coord(random), coord(random));
        const btVector3 b(coord(random), coord(random), coord(random));
        // The surface distance by brute force: many samples along the segment.
        btScalar best = std::numeric_limits<btScalar>::infinity();
        // The longest segment the coordinates allow is 8 · √3, about 13.86, so samples lie at most
        // 0.0007 apart. The true nearest point is then within 0.00035 of a sample, which fits the
        // tolerance of 5e-4 used below.
        constexpr int kSamples = 20000;
        for (int i = 0; i <= kSamples; ++i) {
            const btVector3 p = a + (b - a) * (static_cast<btScalar>(i) / kSamples);
            // Clamping each coordinate to the half extents gives the box point nearest to p. For p
            // inside the box it is p itself, and the distance becomes 0.
            const btVector3 q(std::clamp(p.x(), -kHalf.x(), kHalf.x()), std::clamp(p.y(), -kHalf.y(), kHalf.y()),
                              std::clamp(p.z(), -kHalf.z(), kHalf.z()));
            best = std::min(best, (p - q).length());
        }
        if (best < 0.01f) continue;  // reaches into the box: pushed out instead
        ++outside;
        SCOPED_TRACE(text(a) + " to " + text(b));
        const CapsuleContacts points = capsule_box_points(a, b, kRadius, kHalf, far_reach);
        // Stops here without a point, since the search below would otherwise compare infinity with
        // the sampled distance.
        ASSERT_GE(points.count, 1);
        btScalar nearest = std::numeric_limits<btScalar>::infinity();
        for (int i = 0; i < points.count; ++i) {
            const CapsuleContact& pt = points.at[i];
            nearest = std::min(nearest, pt.distance);
            EXPECT_NEAR(pt.normal.length(), 1.0f, 1e-5f);
            // On the box surface, and the capsule's core lies the distance plus the radius out
            // along the normal.
            const btVector3 in = pt.on_other.absolute() - kHalf;
            // Each component is how far the point lies beyond the box on that axis. A largest
            // value of at most 0 means not outside, and a value of 0 means on a face: (0.2, 0.5,
            // -0.4) gives (-0.8, 0, -1.6).
            EXPECT_LE(std::max({in.x(), in.y(), in.z()}), 1e-5f);
            EXPECT_NEAR(std::max({in.x(), in.y(), in.z()}), 0.0f, 1e-5f);
            EXPECT_LT(segment_distance(pt.on_other + pt.normal * (pt.distance + kRadius), a, b), 1e-4f);
        }
        // The samples measure to the core, the contacts to the capsule's surface, so the radius is
        // taken off. With two points, the nearer one has to match.
        EXPECT_NEAR(nearest, best - kRadius, 5e-4f);
    }
    // Segments that reach the box are skipped. This makes sure enough remain for the comparison to
    // mean something.
    EXPECT_GT(outside, 300);
}

// ---------------------------------------------------------------- in the physics world

class CapsuleOnBox : public PhysicsTest {
protected:
    /// A capsule object (height 2, radius 0.5, centred) at `at`.
    Object& capsule(const std::string& name, const Vec3& at, engine::Object* parent = nullptr) {
        Object& o = object(name, at, parent);
        // Added without a set-up callback, so the size is the collider's default. The resting
        // heights in the tests below, with the centre 1 above a surface, depend on it.
        o.add<engine::CapsuleCollider>();
        return o;
    }
};

TEST_F(CapsuleOnBox, AnUprightCapsuleDroppedOnABoxStandsOnItsTop) {
    Object* runner = nullptr;
    world.build([&] {
        // Set off centre, so the capsule lands away from the middle of the face and a contact
        // placed at the box's centre would show up.
        box("block", Vec3(0.3f, -1.0f, -0.2f), Vec3(3.0f, 2.0f, 3.0f));  // top at y = 0
        runner = &capsule("runner", Vec3(0.0f, 2.5f, 0.0f));
        // Rotation is left free on purpose: a contact point or normal slightly off would tip the
        // capsule, which the check of its up vector would reveal.
        body(*runner, true);
    });
    // The fall of 1.5 takes about 0.55 s, or 28 steps; the rest is time to settle.
    steps(150);
    const engine::Transform& t = runner->transform();
    EXPECT_NEAR(t.position().y - 1.0f, 0.0f, 0.015f);  // the bottom of the capsule on the top
    EXPECT_GT(t.up().y, 0.999f);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(t.position().z, 0.0f, 1e-3f);
}

TEST_F(CapsuleOnBox, BothCreationOrdersGiveContactNormalsTowardsEachReceiver) {
    struct Case {
        const char* name;
        bool capsule_first;
        bool capsule_moves;  // else the box falls onto the capsule
    };
    // The four rows combine which object is made first with which one moves. Neither may affect
    // who is told about the contact or which way the normals point.
    const Case cases[] = {
        {"capsule made first, falling", true, true},
        {"box made first, capsule falling", false, true},
        {"capsule made first, box falling", true, false},
        {"box made first, box falling", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        Object* log = nullptr;
        Object* crate = nullptr;
        auto make_capsule = [&] {
            // Lying along x: its core runs from x = -0.5 to 0.5.
            log = &s.object("log", c.capsule_moves ? Vec3(0.0f, 1.3f, 0.0f) : Vec3(0.0f));
            log->add<engine::CapsuleCollider>(
                [&](engine::CapsuleCollider& k) { k.set_axis(engine::CapsuleCollider::Axis::X); });
            // Keeps the log level, so both ends of its core meet the box in the same step and give
            // two points.
            if (c.capsule_moves) s.body(*log, true).set_constraints(engine::Constraints::FreezeRotation);
            s.listen(*log, "log");
        };
        auto make_box = [&] {
            crate = &s.box("crate", c.capsule_moves ? Vec3(0.0f, -0.5f, 0.0f) : Vec3(0.0f, 1.3f, 0.0f), Vec3(4.0f, 1.0f, 4.0f));
            if (!c.capsule_moves) s.body(*crate, true).set_constraints(engine::Constraints::FreezeRotation);
            s.listen(*crate, "crate");
        };
        s.world.build([&] {
            if (c.capsule_first) {
                make_capsule();
                make_box();
            } else {
                make_box();
                make_capsule();
            }
        });
        Lines heard;
        // Stops at the first step that reports something, so the collisions read below are those
        // of the first contact.
        for (int i = 0; i < 100 && heard.empty(); ++i) {
            s.steps(1);
            heard = s.take();
        }
        // The order in which the two sides are told is not part of what is tested.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, (Lines{"crate collision_enter log", "log collision_enter crate"}));
        // Each side's normals point from the other side towards it.
        const float log_up = c.capsule_moves ? 1.0f : -1.0f;
        const auto& by_log = log->get_component<Listener>()->last;
        const auto& by_crate = crate->get_component<Listener>()->last;
        // Lying along the face it touches at both ends of its core at once.
        ASSERT_EQ(by_log.contacts.size(), 2u);
        ASSERT_EQ(by_crate.contacts.size(), 2u);
        // One point lies at x = 0.5 or -0.5, and a sum of 0 puts the other at the opposite end.
        EXPECT_NEAR(std::abs(by_crate.contacts[0].point.x), 0.5f, 0.01f);
        EXPECT_NEAR(by_crate.contacts[0].point.x + by_crate.contacts[1].point.x, 0.0f, 0.01f);
        for (const auto& p : by_log.contacts) {
            EXPECT_NEAR(p.normal.y, log_up, 1e-3f);
            EXPECT_EQ(p.this_collider, log->get_component<engine::Collider>().get());
        }
        for (const auto& p : by_crate.contacts) {
            EXPECT_NEAR(p.normal.y, -log_up, 1e-3f);
            // A contact may begin shortly before the surfaces touch, so a small positive
            // separation is allowed up to this offset.
            EXPECT_LE(p.separation, engine::PhysicsWorld::kContactOffset);
            const float top = c.capsule_moves ? 0.0f : 0.5f;  // the box's top, or the log's
            EXPECT_NEAR(p.point.y, top, 0.03f);
        }
        // And it comes to rest on it.
        s.steps(60);
        // Both forms should give 0. The log's centre rests its radius of 0.5 above the box's top
        // at 0; the falling box's centre rests at 1.0, which is the log's top at 0.5 plus half the
        // box's height.
        const float rest = c.capsule_moves ? log->transform().position().y - 0.5f : crate->transform().position().y - 1.0f;
        EXPECT_NEAR(rest, 0.0f, 0.015f);
    }
}

TEST_F(CapsuleOnBox, OnATurnedBoxTheContactsFollowItsFaces) {
    Object* runner = nullptr;
    const engine::Quat tilt = engine::angle_axis(25.0f, engine::kForward);
    world.build([&] {
        // Turned 25 degrees about z, so the box's faces no longer line up with the world axes and
        // a normal left in the box's own frame would fail.
        box("ramp", Vec3(0.0f), Vec3(8.0f, 1.0f, 8.0f)).transform().set_rotation(tilt);
        runner = &capsule("runner", Vec3(0.0f, 2.5f, 0.0f));
        body(*runner, true).set_constraints(engine::Constraints::FreezeRotation);
        listen(*runner, "runner");
    });
    for (int i = 0; i < 100 && heard.empty(); ++i) steps(1);
    // Just the runner has a listener, so one line is expected. The assertion also makes sure a
    // collision was recorded before its contacts are read.
    ASSERT_EQ(take(), Lines{"runner collision_enter ramp"});
    // The normal of the ramp's top face. The ramp is centred on the origin and 1 thick, so points
    // on that face have a dot product of 0.5 with it.
    const Vec3 ramp_up = tilt * engine::kUp;
    const auto& contacts = runner->get_component<Listener>()->last.contacts;
    ASSERT_FALSE(contacts.empty());
    for (const auto& p : contacts) {
        EXPECT_NEAR(glm::dot(p.normal, ramp_up), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(p.point, ramp_up), 0.5f, 0.02f);  // on the ramp's top face
    }
}

TEST_F(CapsuleOnBox, ACapsuleInsideABoxZoneHearsEnterStaysAndExit) {
    // Runs with both creation orders, since a core wholly inside the box must be noticed whichever
    // collider comes first.
    for (const bool zone_first : {true, false}) {
        SCOPED_TRACE(zone_first ? "zone made first" : "capsule made first");
        Scene s;
        engine::RigidBody* runner = nullptr;
        s.world.build([&] {
            auto make_zone = [&] { s.listen(s.box("zone", Vec3(0.0f), Vec3(4.0f), true), "zone"); };
            if (zone_first) make_zone();
            Object& o = s.object("runner", Vec3(0.0f));  // wholly inside
            o.add<engine::CapsuleCollider>();
            // Made without gravity, so the capsule stays in the zone until it is given a velocity.
            runner = &s.body(o);
            s.listen(o, "runner");
            if (!zone_first) make_zone();
        });
        s.steps(1);
        Lines l = s.take();
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, (Lines{"runner trigger_enter zone", "zone trigger_enter runner"}));
        s.steps(3);
        EXPECT_EQ(s.take().size(), 6u);  // a stay on each side each step
        // Out through the +x side at 0.1 per step: inside to x = 2.5 and the contact offset.
        runner->set_velocity(Vec3(5.0f, 0.0f, 0.0f));
        int steps_inside = 0;
        // Leaving the loop skips the increment, so the step that brings the exit is not counted.
        // The zone's half width of 2 plus the radius of 0.5, at 0.1 per step, makes 25 steps. If
        // no exit came, the loop would end at 60 and the check after it would fail.
        for (; steps_inside < 60; ++steps_inside) {
            s.steps(1);
            Lines now = s.take();
            if (std::find(now.begin(), now.end(), "runner trigger_exit zone") != now.end()) break;
            // While still inside, each step must bring exactly one stay to each side, with no
            // early exit or second enter.
            EXPECT_EQ(now.size(), 2u);
        }
        EXPECT_NEAR(steps_inside, 25, 1);
    }
}

TEST_F(CapsuleOnBox, ACapsuleOfACompoundBodyStandsOnABox) {
    Object* runner = nullptr;
    world.build([&] {
        listen(box("block", Vec3(0.0f, -1.0f, 0.0f), Vec3(6.0f, 2.0f, 6.0f)), "block");
        // This object carries the body but no collider of its own; its shape comes from the two
        // children added below.
        runner = &object("runner", Vec3(1.0f, 0.5f, 0.0f));
        body(*runner, true).set_constraints(engine::Constraints::FreezeRotation);
        listen(*runner, "runner");
        capsule("legs", Vec3(1.0f, 1.5f, 0.0f), runner);  // bottom at 0.5 above the top
        // Its underside is at 2.1, well above the block, so the legs make the contact. Its place
        // behind the legs shifts the weight to one side, which the frozen rotation keeps from
        // tipping the runner.
        box("pack", Vec3(1.0f, 2.5f, -0.6f), Vec3(0.6f, 0.8f, 0.4f), false, runner);
    });
    Lines first;
    for (int i = 0; i < 100 && first.empty(); ++i) {
        steps(1);
        first = take();
    }
    std::sort(first.begin(), first.end());
    // The block is told the name of the child that owns the touching collider, while the message
    // to the body's side arrives at the runner, where the body and its listener are.
    EXPECT_EQ(first, (Lines{"block collision_enter legs", "runner collision_enter block"}));
    steps(100);
    Object& legs = *world.find("legs");
    EXPECT_NEAR(legs.transform().position().y - 1.0f, 0.0f, 0.015f);
    // The legs sit 1 above the runner's origin, so with their centre at 1 the runner itself ends
    // at 0.
    EXPECT_NEAR(runner->transform().position().y, 0.0f, 0.015f);
    const engine::Collision& by_block = world.find("block")->get_component<Listener>()->last;
    // The collision names the child's collider but the parent's body, so a receiver can tell the
    // part that touched from the body that moves.
    EXPECT_EQ(by_block.collider, legs.get_component<engine::Collider>().get());
    EXPECT_EQ(by_block.body, runner->get_component<engine::RigidBody>().get());
    ASSERT_FALSE(by_block.contacts.empty());
    // Normals point towards the receiver. The block lies below the legs, so it sees -1, and the
    // point lies under the legs' axis at x = 1.
    EXPECT_NEAR(by_block.contacts.front().normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(by_block.contacts.front().point.x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace physics_test
