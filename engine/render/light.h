#pragma once
// A light's settings, kept for a front end to draw with.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{};
    float intensity = 1.0f;
    /// Reach of a point or spot light.
    float range = 10.0f;
    /// Full cone angle of a spot light, in degrees.
    float spot_angle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadow_strength = 1.0f;
    std::uint32_t culling_mask = 0xffffffffu;
};

}  // namespace engine
