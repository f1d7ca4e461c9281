// Transforms keep their world pose until they or a parent change. Each check here works the
// world pose out by hand from the local values up the parent chain, and compares it with what a
// transform answers after its pose was already read (so a stale answer shows).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "tests/support/expect_near.h"

namespace {

using engine::Object;
using engine::Quat;
using engine::Space;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using engine::World;

using testsupport::expect_near;

// A quaternion and its negative turn alike, so the size of the dot product is compared: 1 means
// the same rotation, whichever sign came back.
void expect_same_rotation(const Quat& got, const Quat& want) {
    EXPECT_NEAR(std::abs(glm::dot(got, want)), 1.0f, 1e-5f);
}

/// One transform's local values, applied to a point: p + q · (s · x).
struct Local {
    Vec3 p, s;
    Quat q;
    // Scale comes first, then the turn, then the offset. For Family's other, (1, 0, 0) is scaled
    // to (0.5, 0, 0), turned by 90 degrees about y to (0, 0, -0.5) and moved to (-4, 0, 1.5).
    Vec3 apply(const Vec3& x) const { return p + q * (s * x); }
};

/// The world pose of an object, worked out from the local values of it and its parents.
struct HandPose {
    std::vector<Local> chain;  // the object first, then its parents up to the root

    // Reads local values alone, so a stale world pose in a transform cannot leak into the expected
    // one. The values are copied: a HandPose made before a change does not follow it.
    explicit HandPose(const Object& o) {
        for (const Object* x = &o; x; x = x->parent()) {
            const Transform& t = x->transform();
            chain.push_back({t.local_position(), t.local_scale(), t.local_rotation()});
        }
    }
    // A point goes through the object's own values first and the root's last. Reversing the chain
    // would give another result, since turns, scales and offsets do not commute.
    Vec3 to_world(Vec3 x) const {
        for (const Local& l : chain) x = l.apply(x);
        return x;
    }
    Quat rotation() const {
        Quat q = engine::identity_rotation();
        // Parents multiply on the left, so for the leaf the result is top * middle * leaf.
        for (const Local& l : chain) q = l.q * q;
        return q;
    }
    Vec3 scale() const {
        Vec3 s(1.0f);
        // Multiplied per axis with the turns left out, which is what lossy_scale is expected to
        // give. Family's leaf starts at (3 * 1 * 2, 1 * 0.5 * 2, 1 * 1.5 * 2) = (6, 1, 3).
        for (const Local& l : chain) s *= l.s;
        return s;
    }
};

/// Every world view of `o` against the pose by hand.
void expect_pose(const Object& o) {
    // Names the object in a failure, as one test calls this for several objects in a row.
    SCOPED_TRACE(o.name());
    // Built anew on each call, from the local values as they stand after the latest change.
    const HandPose hand(o);
    const Transform& t = o.transform();
    expect_near(t.position(), hand.to_world(Vec3(0.0f)));
    expect_same_rotation(t.rotation(), hand.rotation());
    expect_near(t.lossy_scale(), hand.scale());
    // Points off the origin, on one axis and on all three, bring scale and rotation into play; the
    // origin above tests the offset alone.
    for (const Vec3& x : {Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 2.0f, 0.0f), Vec3(0.5f, -1.0f, 3.0f)}) {
        const Vec3 w = hand.to_world(x);
        expect_near(Vec3(t.local_to_world() * Vec4(x, 1.0f)), w);
        // The way back starts from the point worked out by hand, so an error in local_to_world
        // cannot cancel out here. The tolerance is given explicitly for both inverse checks.
        expect_near(Vec3(t.world_to_local() * Vec4(w, 1.0f)), x, 2e-4f);
        expect_near(t.transform_point(x), w);
        expect_near(t.inverse_transform_point(w), x, 2e-4f);
    }
}

/// top → middle → leaf, each posed, plus a second root to move the middle under.
struct Family {
    // Must stay the first member: the objects below are created from it, and members are
    // initialised in declaration order.
    World world;
    Object& top = world.create("top");
    Object& middle = world.create("middle", &top);
    Object& leaf = world.create("leaf", &middle);
    Object& other = world.create("other");

    // Everything is set through local values, so these numbers are just what HandPose reads back.
    Family() {
        top.transform().set_local_position(Vec3(1.0f, 2.0f, 3.0f));
        top.transform().set_local_rotation(engine::euler(10.0f, 30.0f, 0.0f));
        // Kept uniform, because the reparenting test relies on it to carry the whole pose of the
        // middle across.
        top.transform().set_local_scale(Vec3(2.0f));
        middle.transform().set_local_position(Vec3(0.0f, 1.0f, -2.0f));
        middle.transform().set_local_rotation(engine::euler(0.0f, -45.0f, 20.0f));
        // Uneven on purpose of the checks below: with the leaf turned beneath it, its world matrix
        // is sheared, which applying the chain step by step reproduces.
        middle.transform().set_local_scale(Vec3(1.0f, 0.5f, 1.5f));
        leaf.transform().set_local_position(Vec3(0.5f, 0.0f, 1.0f));
        leaf.transform().set_local_rotation(engine::euler(5.0f, 0.0f, 60.0f));
        leaf.transform().set_local_scale(Vec3(3.0f, 1.0f, 1.0f));
        other.transform().set_local_position(Vec3(-4.0f, 0.0f, 2.0f));
        other.transform().set_local_rotation(engine::euler(0.0f, 90.0f, 0.0f));
        other.transform().set_local_scale(Vec3(0.5f));
    }
    /// Reads every pose so that each transform holds its world pose.
    void read_all() {
        // It checks as it reads, so a wrong starting pose fails here, before any change is made.
        for (Object* o : {&top, &middle, &leaf, &other}) expect_pose(*o);
    }
};

TEST(TransformCache, DescendantsFollowEveryKindOfChangeAbove) {
    struct Case {
        const char* name;
        // Takes the family as an argument because a fresh one is built for each run of the case.
        std::function<void(Family&)> change;
    };
    const Case cases[] = {
        {"top local position", [](Family& f) { f.top.transform().set_local_position(Vec3(-3.0f, 0.5f, 7.0f)); }},
        {"top local rotation",
         [](Family& f) { f.top.transform().set_local_rotation(engine::angle_axis(70.0f, Vec3(1.0f, 1.0f, 0.0f))); }},
        {"top local euler angles", [](Family& f) { f.top.transform().set_local_euler_angles(Vec3(0.0f, 0.0f, 80.0f)); }},
        {"top turned about itself", [](Family& f) { f.top.transform().rotate(Vec3(30.0f, 0.0f, 15.0f)); }},
        {"top turned about the world",
         [](Family& f) { f.top.transform().rotate(Vec3(0.0f, 0.0f, 1.0f), 40.0f, Space::World); }},
        {"top world rotation", [](Family& f) { f.top.transform().set_rotation(engine::euler(-20.0f, 120.0f, 0.0f)); }},
        {"top local scale", [](Family& f) { f.top.transform().set_local_scale(Vec3(0.5f, 3.0f, 1.0f)); }},
        {"top moved", [](Family& f) { f.top.transform().translate(Vec3(0.0f, -2.0f, 1.0f), Space::World); }},
        {"top turned around a point",
         [](Family& f) { f.top.transform().rotate_around(Vec3(5.0f, 0.0f, 0.0f), engine::kUp, 90.0f); }},
        {"middle local position", [](Family& f) { f.middle.transform().set_local_position(Vec3(2.0f, 0.0f, 0.0f)); }},
        {"middle world rotation", [](Family& f) { f.middle.transform().set_rotation(engine::euler(0.0f, 10.0f, 0.0f)); }},
        {"middle local scale", [](Family& f) { f.middle.transform().set_local_scale(Vec3(2.0f, 2.0f, 0.25f)); }},
    };
    // Each change runs with both reading orders, as bringing one transform up to date could hide
    // that another was left stale.
    for (const Case& c : cases)
        for (const bool leaf_first : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (leaf_first ? ", leaf read first" : ", middle read first"));
            Family f;
            f.read_all();
            c.change(f);
            if (leaf_first) {
                // The leaf is asked while the middle has not been read since the change, so its
                // answer has to take in the changes above it by itself.
                expect_pose(f.leaf);
                expect_pose(f.middle);
            } else {
                // Here the middle is read first, and the leaf must still notice that its own pose
                // is out of date.
                expect_pose(f.middle);
                expect_pose(f.leaf);
            }
            expect_pose(f.top);
            // A second change after only part of the chain was read again.
            f.top.transform().set_local_position(Vec3(0.0f, -1.0f, 0.0f));
            // Reads the leaf straight after the second change, two levels below it, with neither
            // top nor middle read in between.
            expect_pose(f.leaf);
        }
}

TEST(TransformCache, AnObjectsOwnChangeDoesNotDisturbItsParent) {
    Family f;
    f.read_all();
    const Vec3 top_at = f.top.transform().position();
    f.leaf.transform().set_local_position(Vec3(0.0f, 4.0f, 0.0f));
    // Changes the leaf's parent after the leaf itself, so the leaf must take in both its own
    // change and the one above.
    f.middle.transform().rotate(Vec3(0.0f, 90.0f, 0.0f));
    expect_pose(f.leaf);
    expect_pose(f.middle);
    // Compared exactly: nothing at or above top has changed, so its position must be the same to
    // the last bit.
    EXPECT_EQ(f.top.transform().position(), top_at);
    expect_pose(f.top);
}

TEST(TransformCache, WorldSettersOnAChildReadBackWhatWasSet) {
    struct Case {
        const char* name;
        // Works on the leaf, so a world value has to be converted through two posed parents before
        // it is stored.
        std::function<void(Transform&)> set;
        std::optional<Vec3> position;  // what to read back; none: as it was
        std::optional<Quat> rotation;
    };
    // The euler case below passes 290 on y where this has -70; they are a full turn apart and so
    // the same rotation.
    const Quat turned = engine::euler(25.0f, -70.0f, 5.0f);
    const Case cases[] = {
        {"position", [](Transform& t) { t.set_position(Vec3(3.0f, -1.0f, 8.0f)); }, Vec3(3.0f, -1.0f, 8.0f), {}},
        {"rotation", [&](Transform& t) { t.set_rotation(turned); }, {}, turned},
        {"euler angles", [](Transform& t) { t.set_euler_angles(Vec3(25.0f, 290.0f, 5.0f)); }, {}, turned},
        {"both", [&](Transform& t) { t.set_position_and_rotation(Vec3(-2.0f, 0.0f, 0.5f), turned); },
         Vec3(-2.0f, 0.0f, 0.5f), turned},
        {"moved, then a rotation that cannot be normalised",
         [](Transform& t) {
             t.set_position(Vec3(1.0f, 4.0f, -3.0f));
             // A quaternion of length zero has no direction to keep. The rotation must stay as it
             // was, and the position set just before must survive.
             t.set_rotation(Quat(0.0f, 0.0f, 0.0f, 0.0f));
         },
         Vec3(1.0f, 4.0f, -3.0f), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Family f;
        f.read_all();
        // Taken before the setter runs; these stand in where a case leaves its expected position
        // or rotation empty.
        const Vec3 was_at = f.leaf.transform().position();
        const Quat was_turned = f.leaf.transform().rotation();
        c.set(f.leaf.transform());
        expect_near(f.leaf.transform().position(), c.position.value_or(was_at), 1e-5f);
        expect_same_rotation(f.leaf.transform().rotation(), c.rotation.value_or(was_turned));
        expect_pose(f.leaf);
        expect_pose(f.middle);  // the parent stays as it was, and is still consistent
    }
}

TEST(TransformCache, AReparentedMiddleCarriesItsChildAlong) {
    struct Case {
        bool to_other;  // else to the scene root
        bool keep_world_pose;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.to_other ? "under other" : "to the root") + (c.keep_world_pose ? ", kept" : ""));
        Family f;
        f.read_all();
        const Vec3 middle_at = f.middle.transform().position(), leaf_at = f.leaf.transform().position();
        const Quat leaf_turned = f.leaf.transform().rotation();
        // The middle's local position is the value that must stay put when the world pose is not
        // kept.
        const Vec3 middle_local = f.middle.transform().local_position();
        f.middle.set_parent(c.to_other ? &f.other : nullptr, c.keep_world_pose);
        expect_pose(f.leaf);
        expect_pose(f.middle);
        if (c.keep_world_pose) {
            // The scales up the old chain are uniform, so the whole pose comes across.
            expect_near(f.middle.transform().position(), middle_at, 1e-4f);
            expect_near(f.leaf.transform().position(), leaf_at, 1e-4f);
            expect_same_rotation(f.leaf.transform().rotation(), leaf_turned);
        } else {
            // Exact, because the local value is left alone and merely read under a new parent.
            EXPECT_EQ(f.middle.transform().local_position(), middle_local);
        }
        // The old parent no longer moves them; the new one does.
        const Vec3 leaf_now = f.leaf.transform().position();
        f.top.transform().set_local_position(Vec3(50.0f, 0.0f, 0.0f));
        // The old top jumps far away, so any remaining tie would show as a large difference, and
        // the comparison is exact.
        EXPECT_EQ(f.leaf.transform().position(), leaf_now);
        f.other.transform().rotate(Vec3(0.0f, 45.0f, 0.0f));
        f.other.transform().set_local_scale(Vec3(1.5f));
        // If other is the new parent, its turn and scale must reach the leaf through the middle;
        // at the root the same check shows the pose unchanged.
        expect_pose(f.leaf);
        // With the middle at the root, other has no part in the chain, so changing it may not move
        // the leaf at all.
        if (!c.to_other) {
            EXPECT_EQ(f.leaf.transform().position(), leaf_now);
        }
    }
}

TEST(TransformCache, DestroyingAChildOrDetachingOneLeavesTheRestFollowing) {
    struct Case {
        const char* name;
        std::function<void(Family&)> remove;
    };
    const Case cases[] = {
        {"middle destroyed at the end of the frame",
         [](Family& f) {
             // The leaf goes with its parent, so f.middle and f.leaf must not be used after the
             // removal.
             f.world.destroy(f.middle);
             f.world.step(0.02, 0);
         }},
        {"middle destroyed at once", [](Family& f) { f.world.destroy_immediate(f.middle); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Family f;
        // A second child of top, made after middle. It has to keep following top once its older
        // sibling is gone.
        Object& side = f.world.create("side", &f.top);
        side.transform().set_local_position(Vec3(0.0f, 0.0f, 4.0f));
        f.read_all();
        // read_all covers just the family's own four objects, so side needs a reading of its own
        // before the change.
        expect_pose(side);
        c.remove(f);
        // Only side is left: the middle is off top's list by now, whichever way it was destroyed.
        EXPECT_EQ(f.top.child_count(), 1);
        f.top.transform().set_local_rotation(engine::euler(0.0f, 0.0f, 90.0f));
        f.top.transform().set_local_scale(Vec3(1.0f, 2.0f, 3.0f));
        // Checked after both the rotation and the scale of top have changed, so side must pick up
        // the two together.
        expect_pose(side);
        expect_pose(f.top);
    }

    // A detached leaf keeps its world pose (or its local one as its world one) and no longer
    // follows its old parents.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "detached keeping the world pose" : "detached keeping the local pose");
        Family f;
        f.read_all();
        const Vec3 at = f.leaf.transform().position();
        // Without the world pose kept, this local position, (0.5, 0, 1), becomes the world
        // position once there is no parent.
        const Vec3 local = f.leaf.transform().local_position();
        f.leaf.set_parent(nullptr, keep);
        expect_near(f.leaf.transform().position(), keep ? at : local);
        // The chain now holds the leaf alone, so its world pose has to match its local values.
        expect_pose(f.leaf);
        const Vec3 now = f.leaf.transform().position();
        // Both former parents are changed, one in position and the other in scale, and neither may
        // reach the leaf.
        f.top.transform().set_local_position(Vec3(9.0f));
        f.middle.transform().set_local_scale(Vec3(4.0f));
        EXPECT_EQ(f.leaf.transform().position(), now);
        // Takes top and middle away together; the leaf has left that tree, so it stays alive and
        // its pose can still be read.
        f.world.destroy_immediate(f.top);
        EXPECT_EQ(f.leaf.transform().position(), now);
        expect_pose(f.leaf);
    }
}

}  // namespace
