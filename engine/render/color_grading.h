#pragma once
// Shifts the picture's colours by eight parameters (the area tables set them as a row): exposure,
// contrast, saturation, temperature, tint, shadow lift, midtone gamma and highlight gain. A new
// effect holds the row that leaves the picture as it is.

#include <array>
#include <vector>

#include "engine/render/post_effect.h"

namespace engine {

class ColorGrading : public PostEffect {
public:
    static constexpr int kParameterCount = 8;
    static constexpr std::array<float, kParameterCount> kUnchanged = {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};

    /// A parameter by index; an index outside 0..7 ends the call (engine::Missing).
    float parameter(int index) const;
    void set_parameter(int index, float value);
    const std::array<float, kParameterCount>& parameters() const { return parameters_; }
    /// Sets all eight; a row of another length ends the call (engine::Missing).
    void set_parameters(const std::vector<float>& row);

private:
    std::array<float, kParameterCount> parameters_ = kUnchanged;
};

}  // namespace engine
