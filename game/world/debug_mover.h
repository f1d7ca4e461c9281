#pragma once
// A scene-checking aid: moves its object along its own axes by the two movement axes, a tenth of
// a unit per frame at full tilt (so its speed follows the frame rate).

#include <string_view>

#include "engine/core/component.h"
#include "game/input/axis_names.h"

class DebugMover : public engine::Component {
public:
    static constexpr std::string_view moveAxisA = AxisNames::horizontal;
    static constexpr std::string_view moveAxisB = AxisNames::vertical;

    void frame_step() override;
};
