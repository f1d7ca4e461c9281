#pragma once
// Triangles for a mesh collider (ground and other static surfaces).

#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< three per triangle, into `vertices`
    std::size_t triangle_count() const { return indices.size() / 3; }
};

}  // namespace engine
