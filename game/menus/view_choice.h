#pragma once
// Which head-tracking view runs: the stored view mode 0 asks for the gyroscope view (when the
// device has a gyroscope), any other mode for the sensor view. The menu and the world both
// choose this way.

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/sensor_view_controller.h"

inline void EnableChosenView(engine::World& world, int viewMode, const engine::Ref<GyroViewController>& gyroView,
                             const engine::Ref<SensorViewController>& sensorView) {
    if (viewMode != 0) {
        gyroView->set_enabled(false);
        sensorView->set_enabled(true);
    } else if (world.device().gyroscope_present) {
        gyroView->set_enabled(true);
        sensorView->set_enabled(false);
    }
}
