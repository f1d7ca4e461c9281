#pragma once
// An axis-aligned rectangle in a rectangle transform's own plane: its lower-left corner and size.

#include "engine/math/types.h"

namespace engine {

struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    /// Edges count as inside; a rectangle of negative size holds nothing.
    bool contains(const Vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
