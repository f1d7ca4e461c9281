#pragma once
// Draws a line through a list of points, with widths and colours at its ends.

#include <vector>

#include "engine/math/types.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int position_count() const { return static_cast<int>(positions_.size()); }
    /// New points start at the origin; dropped ones go.
    void set_position_count(int count);
    /// A point by index; an index outside 0..count-1 ends the call (engine::Missing).
    Vec3 position(int index) const;
    void set_position(int index, const Vec3& p);
    const std::vector<Vec3>& positions() const { return positions_; }
    void set_positions(std::vector<Vec3> points) { positions_ = std::move(points); }

    float start_width = 1.0f;
    float end_width = 1.0f;
    Color start_color{};
    Color end_color{};
    /// Points in world space (else in the object's space).
    bool use_world_space = true;
    bool loop = false;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
