#pragma once
// Contacts between a capsule and a box, worked out directly instead of by Bullet's general convex
// test (GJK, and EPA once the capsule's core is inside the box). Characters are capsules and
// the ground, walls, zones and gates are boxes, so this pair is most of every physics step.
//
// The capsule is a segment with a radius; its nearest point to the box comes from the squared
// distance along the segment, a convex piecewise quadratic solved exactly. Besides that nearest
// point, each end of the segment within contact distance gives a point too, so that a capsule
// lying along a face rests on two. A segment that reaches into the box is pushed out along the
// box face that needs the shortest move.
//
// Capsules against spheres (rings, pickups and the avatar's head) are worked out the same way:
// the nearest point of the segment to the sphere's centre. A sphere against a box is a capsule
// without length.

#include <btBulletCollisionCommon.h>

namespace engine::detail {

/// One contact, in the other shape's (the box's or the sphere's) own frame: the normal points
/// from that shape towards the capsule, the point lies on it, and a negative distance is the
/// depth of penetration.
struct CapsuleContact {
    btVector3 normal;
    btVector3 on_other;
    btScalar distance;
};

struct CapsuleContacts {
    CapsuleContact at[3];
    int count = 0;
};

/// The contacts of a capsule (segment a-b with `radius`, in the box's frame) and a box of
/// `half` extents closer than `reach`.
CapsuleContacts capsule_box_points(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half,
                                    btScalar reach);

/// The contact of a capsule (segment a-b with `radius`, in the sphere's frame) and a sphere of
/// `sphere_radius` at the origin, closer than `reach`; the point lies on the sphere.
CapsuleContacts capsule_sphere_points(const btVector3& a, const btVector3& b, btScalar radius, btScalar sphere_radius,
                                       btScalar reach);

/// Registers the capsule-box, capsule-sphere and sphere-box contact tests with the dispatcher,
/// for both orders of each pair.
void use_capsule_box_contacts(btCollisionDispatcher& dispatcher);

}  // namespace engine::detail
