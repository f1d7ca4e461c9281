/*
 * Sorts collision objects into two bounding-volume trees, one for static objects and one for the
 * rest, and keeps their bounds fitting. A build reorders the items in place so that a leaf is a
 * run of neighbours, and nodes refer to items and to other nodes by index. Refitting reuses that
 * order, so items must stay put between builds.
 */
#include "engine/physics/ray_candidates.h"

#include <algorithm>

namespace engine::detail {

namespace {

/// Leaves hold up to this many objects.
constexpr int kLeafSize = 4;

}  // namespace

void RayCandidates::rebuild(const btCollisionObjectArray& objects) {
    resting_.items.clear();
    moving_.items.clear();
    for (int i = 0; i < objects.size(); ++i) {
        btBroadphaseProxy* p = objects[i]->getBroadphaseHandle();
        if (!p) continue;
        // Kinematic objects are not static to Bullet, so they land among the movers.
        Tree& tree = objects[i]->isStaticObject() ? resting_ : moving_;
        tree.items.push_back({p->m_aabbMin, p->m_aabbMax, p, objects[i]});
    }
    resting_.build();
    // The movers' tree is shaped by their poses now and refitted as they move.
    for (Item& m : moving_.items) m.object->getCollisionShape()->getAabb(m.object->getWorldTransform(), m.lo, m.hi);
    moving_.build();
}

// Reads shapes and poses through the stored pointers, so an object must not be destroyed while
// still listed here.
void RayCandidates::refresh_moving() {
    for (Item& m : moving_.items) m.object->getCollisionShape()->getAabb(m.object->getWorldTransform(), m.lo, m.hi);
    moving_.refit();
}

void RayCandidates::Tree::build() {
    nodes.clear();
    if (!items.empty()) build(0, static_cast<int>(items.size()));
}

void RayCandidates::Tree::refit() {
    // Children follow their parent, so going backwards fits each node after its children.
    for (std::size_t k = nodes.size(); k-- > 0;) {
        Node& n = nodes[k];
        if (n.count == 0) {
            const Node& left = nodes[static_cast<std::size_t>(n.first)];
            const Node& right = nodes[static_cast<std::size_t>(n.right)];
            n.lo = left.lo;
            n.hi = left.hi;
            n.lo.setMin(right.lo);
            n.hi.setMax(right.hi);
            continue;
        }
        n.lo = items[static_cast<std::size_t>(n.first)].lo;
        n.hi = items[static_cast<std::size_t>(n.first)].hi;
        for (int i = n.first + 1; i < n.first + n.count; ++i) {
            n.lo.setMin(items[static_cast<std::size_t>(i)].lo);
            n.hi.setMax(items[static_cast<std::size_t>(i)].hi);
        }
    }
}

// Takes its slot before recursing, so a parent's index is lower than its children's, as refit
// needs. The node is written last and by index, because the recursion grows the vector and would
// invalidate a reference. Ten items split into 5 and 5, then each into 2 and 3: four leaves.
int RayCandidates::Tree::build(int first, int count) {
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({});
    btVector3 lo = items[static_cast<std::size_t>(first)].lo, hi = items[static_cast<std::size_t>(first)].hi;
    btVector3 centre_lo = (lo + hi) * 0.5f, centre_hi = centre_lo;
    for (int i = first; i < first + count; ++i) {
        const Item& r = items[static_cast<std::size_t>(i)];
        lo.setMin(r.lo);
        hi.setMax(r.hi);
        const btVector3 c = (r.lo + r.hi) * 0.5f;
        centre_lo.setMin(c);
        centre_hi.setMax(c);
    }
    if (count <= kLeafSize) {
        nodes[static_cast<std::size_t>(index)] = {lo, hi, first, count, 0};
        return index;
    }
    // Halves by the centres along the axis where they spread most.
    const int axis = (centre_hi - centre_lo).maxAxis();
    const auto begin = items.begin() + first;
    const auto middle = begin + count / 2;
    // Splitting by count lets items with equal centres still divide, so the recursion ends. The
    // sum lo + hi is twice the centre and orders the same.
    std::nth_element(begin, middle, begin + count, [axis](const Item& a, const Item& b) {
        return a.lo[axis] + a.hi[axis] < b.lo[axis] + b.hi[axis];
    });
    const int left = build(first, count / 2);
    const int right = build(first + count / 2, count - count / 2);
    nodes[static_cast<std::size_t>(index)] = {lo, hi, left, 0, right};
    return index;
}

}  // namespace engine::detail
