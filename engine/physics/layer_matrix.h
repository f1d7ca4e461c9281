#pragma once
// Which pairs of the 32 layers collide (and trigger). Every pair does until told otherwise.

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    LayerMatrix();
    /// False for a layer outside 0..31.
    bool collide(int a, int b) const;
    /// Sets both a-b and b-a; layers outside 0..31 are ignored.
    void set_collide(int a, int b, bool collide);
    /// The layers that collide with any layer in `layers` (a mask).
    std::uint32_t collides_with(std::uint32_t layers) const;

private:
    std::array<std::uint32_t, 32> rows_;
};

}  // namespace engine
