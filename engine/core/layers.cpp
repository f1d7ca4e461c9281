/*
 * Maps layer numbers to names and back, and joins named layers into a bit mask.
 */
#include "engine/core/layers.h"

namespace engine {

Layers::Layers() {
    names_[kDefault] = "Default";
    names_[1] = "Transparent";
    names_[kIgnoreRays] = "IgnoreRays";
    names_[kInterface] = "Interface";
    names_[kWater] = "Water";
}

const std::string& Layers::name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

void Layers::set_name(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::index(std::string_view name) const {
    // Unnamed layers hold empty text, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t m = 0;
    // An unknown name passes through as -1 and adds 0; Default and Water give 1 | 512 = 513.
    for (auto n : names) m |= bit(index(n));
    return m;
}

}  // namespace engine
