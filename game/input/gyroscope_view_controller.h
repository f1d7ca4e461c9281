#pragma once
// The view from the device's gyroscope attitude, recalibrated every few seconds against where
// the object faces, and followed a fixed share of the way each frame.

#include "engine/core/component.h"
#include "engine/math/types.h"

class GyroscopeViewController : public engine::Component {
public:
    static constexpr std::string_view timerLogText = "Gyroscope view recalibrates in ";

    bool gyroActive = false;
    float followFactor = 0.2f;
    float recalibrationPeriod = 15.0f;
    engine::Quat attitudeBase;
    engine::Quat headingAtCalibration{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quat attitudeHeading{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quat inverseReference{1.0f, 0.0f, 0.0f, 0.0f};
    float recalibrationTimer = 0.0f;

    GyroscopeViewController();

    void on_start() override;
    void frame_step() override;

    void Recalibrate();
};
