#include "engine/physics/ray_candidates.h"

#include <algorithm>

namespace engine::detail {

namespace {

/// Leaves hold up to this many objects.
constexpr int kLeafSize = 4;

}  // namespace

void RayCandidates::rebuild(const btCollisionObjectArray& objects) {
    nodes_.clear();
    resting_.clear();
    moving_.clear();
    for (int i = 0; i < objects.size(); ++i) {
        btBroadphaseProxy* p = objects[i]->getBroadphaseHandle();
        if (!p) continue;
        if (objects[i]->isStaticObject()) resting_.push_back({p->m_aabbMin, p->m_aabbMax, p});
        else moving_.push_back({p->m_aabbMin, p->m_aabbMax, objects[i], p});
    }
    if (!resting_.empty()) build(0, static_cast<int>(resting_.size()));
    refresh_moving();
}

void RayCandidates::refresh_moving() {
    for (Moving& m : moving_) m.object->getCollisionShape()->getAabb(m.object->getWorldTransform(), m.lo, m.hi);
}

int RayCandidates::build(int first, int count) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    btVector3 lo = resting_[static_cast<std::size_t>(first)].lo, hi = resting_[static_cast<std::size_t>(first)].hi;
    btVector3 centre_lo = (lo + hi) * 0.5f, centre_hi = centre_lo;
    for (int i = first; i < first + count; ++i) {
        const Resting& r = resting_[static_cast<std::size_t>(i)];
        lo.setMin(r.lo);
        hi.setMax(r.hi);
        const btVector3 c = (r.lo + r.hi) * 0.5f;
        centre_lo.setMin(c);
        centre_hi.setMax(c);
    }
    if (count <= kLeafSize) {
        nodes_[static_cast<std::size_t>(index)] = {lo, hi, first, count, 0};
        return index;
    }
    // Halves by the centres along the axis where they spread most.
    const int axis = (centre_hi - centre_lo).maxAxis();
    const auto begin = resting_.begin() + first;
    const auto middle = begin + count / 2;
    std::nth_element(begin, middle, begin + count, [axis](const Resting& a, const Resting& b) {
        return a.lo[axis] + a.hi[axis] < b.lo[axis] + b.hi[axis];
    });
    const int left = build(first, count / 2);
    const int right = build(first + count / 2, count - count / 2);
    nodes_[static_cast<std::size_t>(index)] = {lo, hi, left, 0, right};
    return index;
}

}  // namespace engine::detail
