#pragma once
// The 32 object layers and their names.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRays = 2;
    static constexpr int kInterface = 5;
    static constexpr int kWater = 9;

    Layers();
    /// The layer's name ("" for an unnamed or out-of-range layer).
    const std::string& name(int layer) const;
    void set_name(int layer, std::string name);
    /// The layer of that name, or -1.
    int index(std::string_view name) const;
    /// The mask bit of a layer; 0 for a layer outside 0..31.
    static std::uint32_t bit(int layer) {
        return layer >= 0 && layer < kCount ? (std::uint32_t{1} << layer) : 0u;
    }
    /// The mask of several named layers (unknown names add nothing).
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> names_;
};

}  // namespace engine
