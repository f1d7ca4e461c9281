#pragma once
// Finds the collision objects whose bounds meet a ray's, for the ray casts. Objects that do not
// move (the ground, walls, zones, gates) sit in a small bounding-volume tree built when they
// change; moving ones (runners, the avatar, animals, platforms) sit in a tree of their own,
// built when objects come or go and refitted to their poses once after each step, so that a ray
// looks only at the movers near it. In a world of a few hundred objects this beats walking
// Bullet's broadphase, whose trees are made for finding pairs.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::detail {

class RayCandidates {
public:
    /// The walk's stack: the tree halves its objects at each level, so it never gets near this.
    static constexpr int kMaxDepth = 128;

    /// Builds both trees anew from the world's objects (their broadphase bounds).
    void rebuild(const btCollisionObjectArray& objects);
    /// Works out the moving objects' bounds from their shapes and poses now.
    void refresh_moving();

    /// Calls `f(proxy)` for every object whose bounds meet the box lo..hi.
    template <class F>
    void visit(const btVector3& lo, const btVector3& hi, F&& f) const {
        moving_.visit(lo, hi, f);
        resting_.visit(lo, hi, f);
    }

private:
    struct Item {
        btVector3 lo, hi;
        btBroadphaseProxy* proxy;
        const btCollisionObject* object;
    };
    struct Node {
        btVector3 lo, hi;
        int first;  // a leaf's items, or the left child (the right one follows it)
        int count;  // items in a leaf; 0 for an inner node
        int right;
    };
    /// A bounding-volume tree over its items; a parent comes before its children.
    struct Tree {
        std::vector<Node> nodes;
        std::vector<Item> items;

        void build();
        /// The nodes' bounds made to fit the items' bounds again, the tree's shape kept.
        void refit();
        template <class F>
        void visit(const btVector3& lo, const btVector3& hi, F& f) const;

    private:
        int build(int first, int count);
    };

    Tree resting_;
    Tree moving_;
};

template <class F>
void RayCandidates::Tree::visit(const btVector3& lo, const btVector3& hi, F& f) const {
    if (nodes.empty()) return;
    int stack[kMaxDepth];
    int depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& n = nodes[static_cast<std::size_t>(stack[--depth])];
        if (!TestAabbAgainstAabb2(lo, hi, n.lo, n.hi)) continue;
        if (n.count == 0) {
            stack[depth++] = n.right;
            stack[depth++] = n.first;
            continue;
        }
        for (int i = n.first; i < n.first + n.count; ++i) {
            const Item& r = items[static_cast<std::size_t>(i)];
            if (TestAabbAgainstAabb2(lo, hi, r.lo, r.hi)) f(r.proxy);
        }
    }
}

}  // namespace engine::detail
