#pragma once
// What the device says about itself. Headless, these are settings the runner or a test fills.

namespace engine {

struct DeviceInfo {
    bool gyroscope_present = false;
    /// Battery charge 0..1, or a negative number when it is unknown.
    float battery_level = -1.0f;
    int system_memory_mb = 4096;
    int max_texture_size = 4096;
    bool supports_depth_textures = true;
    int screen_width = 1280;
    int screen_height = 720;
    /// Screen sleep time-out in seconds; negative means never sleep.
    int sleep_timeout = 60;
    static constexpr int kNeverSleep = -1;
};

}  // namespace engine
