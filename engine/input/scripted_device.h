#pragma once
// The input device driven by tests and the headless runner: keys, axes, mouse, touches,
// motion sensors, compass, head orientation and cameras, read by Input once per frame.

#include <bitset>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/accel_source.h"
#include "engine/input/camera_feed.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/types.h"

namespace engine {

/// Everything the device reports at one sample.
struct DeviceSample {
    std::bitset<kKeySlots> held;
    Vec2 mouse_position{0.0f};
    Vec2 mouse_delta{0.0f};  // movement since the previous sample (none at the first)
    Vec2 mouse_wheel{0.0f};  // scrolling since the previous sample
    std::map<std::string, float, std::less<>> axes;  // named axes set directly by the driver
    std::vector<float> joystick_axes;
    std::vector<Touch> touches;
    Vec3 acceleration{0.0f, -1.0f, 0.0f};
    bool gyro_present = true;
    Quat attitude = identity_rotation();
    Vec3 rotation_rate{0.0f};  // degrees per second
    Vec3 gravity{0.0f, -1.0f, 0.0f};
    float magnetic_heading = 0.0f;
    float true_heading = 0.0f;
    Quat head_orientation = identity_rotation();
    bool location_available = true;
};

/// Scripted input. Changes take effect at the next sample; key changes queue one per sample,
/// so a tap is never lost: `press` goes down at the next sample and up at the one after.
class ScriptedDevice {
public:
    /// Names of the two cameras a scripted device starts with.
    static constexpr std::string_view kFrontCamera = "Scripted front camera";
    static constexpr std::string_view kBackCamera = "Scripted back camera";

    ScriptedDevice();

    /// A tap: down at the next sample, up at the sample after.
    void press(KeyCode key);
    /// Down at the next sample, held until released.
    void hold(KeyCode key);
    /// Up at the next sample.
    void release(KeyCode key);
    /// Whether the key is held as of the last sample.
    bool is_held(KeyCode key) const;

    /// A named axis reads exactly `value` until cleared, whatever its definition says.
    void set_axis(std::string_view name, float value);
    void clear_axis(std::string_view name);
    /// Joystick axis `index` (0-based) for axes defined on it.
    void set_joystick_axis(int index, float value);

    void set_mouse_position(Vec2 position) { mouse_position_ = position; }
    void scroll(Vec2 amount) { wheel_ += amount; }

    /// A finger touches the screen / moves / lifts / is cancelled by the system.
    void touch_begin(int finger_id, Vec2 position);
    void touch_move(int finger_id, Vec2 position);
    void touch_end(int finger_id);
    void touch_cancel(int finger_id);

    /// A constant accelerometer reading in g (replaces any source).
    void set_acceleration(Vec3 g);
    /// Readings from a source sampled at the frame's real time (nullptr: back to the constant).
    void set_accel_source(std::shared_ptr<AccelSource> source) {
        accel_source_ = std::move(source);
    }

    void set_gyro_present(bool present) { next_.gyro_present = present; }
    void set_attitude(Quat attitude) { next_.attitude = attitude; }
    void set_rotation_rate(Vec3 degrees_per_second) { next_.rotation_rate = degrees_per_second; }
    void set_gravity(Vec3 g) { next_.gravity = g; }
    /// Compass headings in degrees.
    void set_heading(float magnetic, float true_north);
    /// Whether the location service can run (the user allowed it).
    void set_location_available(bool available) { next_.location_available = available; }

    /// The wearer's head orientation, as a head-tracking provider would report it.
    void set_head_orientation(Quat q) { next_.head_orientation = q; }
    Quat head_orientation() const { return next_.head_orientation; }

    /// Adds a camera (or changes the default size of one with that name).
    void add_camera(std::string_view name, int default_width, int default_height);
    /// From now on the camera shows this picture instead of its test image.
    void set_camera_frame(std::string_view name, CameraImage image);
    /// Back to the test image.
    void clear_camera_frame(std::string_view name);
    std::vector<std::string> camera_names() const;
    /// The camera with this name, or nullptr.
    std::shared_ptr<const CameraChannel> camera(std::string_view name) const;

    /// Takes the reading for the frame at `real_time`; Input calls this once per frame.
    DeviceSample sample(double real_time);

private:
    struct FingerState {
        Touch touch;
        Vec2 sampled_position{0.0f};
        bool reported = false;  // its Began has been reported
        bool lifting = false;
        bool gone = false;  // its lift has been reported
        TouchPhase lift_phase = TouchPhase::Ended;
    };

    FingerState* finger(int finger_id);
    CameraChannel* find_camera(std::string_view name);
    void queue_key(KeyCode key, bool down);
    std::vector<Touch> sample_touches();

    DeviceSample next_;  // non-key state as it will be reported
    std::map<int, std::deque<bool>> key_queue_;
    std::bitset<kKeySlots> held_;
    Vec2 mouse_position_{0.0f};
    Vec2 wheel_{0.0f};
    bool sampled_once_ = false;
    std::shared_ptr<AccelSource> accel_source_;
    std::vector<FingerState> fingers_;
    std::vector<std::shared_ptr<CameraChannel>> cameras_;
};

}  // namespace engine
