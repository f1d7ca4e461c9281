#include "game/world/fps_label.h"

#include <fmt/format.h>

#include <cfenv>
#include <cmath>

#include "engine/core/world.h"

namespace {
constexpr double kBeforeReading = 0.1;
constexpr double kShown = 0.5;
}  // namespace

std::string FpsLabel::RateText(double rate) {
    // The rounding stays a floating-point number, so that no rate is too large for it.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double whole = std::nearbyint(rate);
    std::fesetround(mode);
    return fmt::format("{:.0f}", whole);
}

// The interface calls only drawers that are switched on, so the label stays joined while off.
void FpsLabel::on_enable() {
    world().service<engine::ImmediateGui>().join(*this);
}
void FpsLabel::on_start() {
    start_routine(Measure());
}

engine::Routine FpsLabel::Measure() {
    world().service<engine::ImmediateGui>().set_depth(*this, drawingDepth);
    while (true) {
        if (world().time().time_scale != 1.0f) {
            fpsText = timeScaleText;
            co_await engine::wait(kShown);
            continue;
        }
        co_await engine::wait(kBeforeReading);
        // A frame of no time has no rate: the last reading stays.
        const float dt = world().time().delta_time;
        if (dt > 0.0f) {
            frameRate = 1.0f / dt;
            fpsText = std::string(fpsPrefixText) + RateText(frameRate);
        }
        co_await engine::wait(kShown);
    }
}

void FpsLabel::on_gui() {
    world().service<engine::ImmediateGui>().label(labelRect, fpsText);
}
