#pragma once
// Finds the collision objects whose bounds meet a ray's, for the ray casts. Objects that do not
// move (the ground, walls, zones, gates) sit in a small bounding-volume tree built when they
// change; moving ones are looked at one by one, with bounds worked out once after each step.
// In a world of a few hundred objects this beats walking Bullet's broadphase, whose trees are
// made for finding pairs.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::detail {

class RayCandidates {
public:
    /// The walk's stack: the tree halves its objects at each level, so it never gets near this.
    static constexpr int kMaxDepth = 128;

    /// Builds the tree anew from the world's objects (their broadphase bounds).
    void rebuild(const btCollisionObjectArray& objects);
    /// Works out the moving objects' bounds from their shapes and poses now.
    void refresh_moving();

    /// Calls `f(proxy)` for every object whose bounds meet the box lo..hi.
    template <class F>
    void visit(const btVector3& lo, const btVector3& hi, F&& f) const;

private:
    struct Node {
        btVector3 lo, hi;
        int first;  // a leaf's objects in resting_, or the left child (the right one follows it)
        int count;  // objects in a leaf; 0 for an inner node
        int right;
    };
    struct Resting {
        btVector3 lo, hi;
        btBroadphaseProxy* proxy;
    };

    int build(int first, int count);

    std::vector<Node> nodes_;
    std::vector<Resting> resting_;
    struct Moving {
        btVector3 lo, hi;
        const btCollisionObject* object;
        btBroadphaseProxy* proxy;
    };
    std::vector<Moving> moving_;

};

template <class F>
void RayCandidates::visit(const btVector3& lo, const btVector3& hi, F&& f) const {
    for (const Moving& m : moving_)
        if (TestAabbAgainstAabb2(lo, hi, m.lo, m.hi)) f(m.proxy);
    if (nodes_.empty()) return;
    int stack[kMaxDepth];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& n = nodes_[static_cast<std::size_t>(stack[--depth])];
        if (!TestAabbAgainstAabb2(lo, hi, n.lo, n.hi)) continue;
        if (n.count == 0) {
            stack[depth++] = n.right;
            stack[depth++] = n.first;
            continue;
        }
        for (int i = n.first; i < n.first + n.count; ++i) {
            const Resting& r = resting_[static_cast<std::size_t>(i)];
            if (TestAabbAgainstAabb2(lo, hi, r.lo, r.hi)) f(r.proxy);
        }
    }
}

}  // namespace engine::detail
