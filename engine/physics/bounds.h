#pragma once
// An axis-aligned box in world space: a collider's world bounds.

#include "engine/math/types.h"

namespace engine {

struct Bounds {
    Vec3 centre{0.0f};
    Vec3 extents{0.0f};  ///< half the size along each axis
    Vec3 min() const { return centre - extents; }
    Vec3 max() const { return centre + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool contains(const Vec3& p) const {
        return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
    }
};

}  // namespace engine
