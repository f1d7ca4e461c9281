/*
 * Keeps one bit mask per layer, where bit b of row a says whether a and b collide; writes go to
 * both rows, so a lookup needs only one.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/core/layers.h"

namespace engine {

namespace {
bool valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

LayerMatrix::LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

// The range checks come first because a bad layer would index outside the rows.
bool LayerMatrix::collide(int a, int b) const {
    return valid(a) && valid(b) && (rows_[static_cast<std::size_t>(a)] & Layers::bit(b)) != 0;
}

void LayerMatrix::set_collide(int a, int b, bool on) {
    if (!valid(a) || !valid(b)) return;
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    if (on) {
        ra |= Layers::bit(b);
        rb |= Layers::bit(a);
    } else {
        ra &= ~Layers::bit(b);
        rb &= ~Layers::bit(a);
    }
}

std::uint32_t LayerMatrix::collides_with(std::uint32_t layers) const {
    std::uint32_t out = 0;
    // Stops once no set bits remain: for layers 0 and 2 (mask 5) it joins rows 0 and 2 in three
    // rounds.
    for (int i = 0; i < Layers::kCount && layers; ++i, layers >>= 1)
        if (layers & 1u) out |= rows_[static_cast<std::size_t>(i)];
    return out;
}

}  // namespace engine
