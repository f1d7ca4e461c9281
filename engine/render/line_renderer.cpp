/*
 * Sizes and indexes a line's point list; a negative count empties it, and a resize keeps the
 * points that still fit.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/missing.h"

namespace engine {

void LineRenderer::set_position_count(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0.0f));
}

Vec3 LineRenderer::position(int index) const { return at(positions_, index); }

void LineRenderer::set_position(int index, const Vec3& p) { at(positions_, index) = p; }

}  // namespace engine
