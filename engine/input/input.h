#pragma once
// The input services the game reads: keys and buttons with their edges, named axes, mouse,
// touches, accelerometer, gyroscope, compass, location service and device cameras.

#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/camera_feed.h"
#include "engine/input/key_code.h"
#include "engine/input/scripted_device.h"
#include "engine/input/touch.h"
#include "engine/math/types.h"

namespace engine {

/// What drives a named axis.
enum class AxisSource { Keys, MouseX, MouseY, MouseWheel, Joystick };

/// A named axis binding. Several bindings may share a name: the axis reads the one furthest
/// from zero.
struct AxisDef {
    std::string name;
    AxisSource source = AxisSource::Keys;
    KeyCode positive = KeyCode::None;
    KeyCode negative = KeyCode::None;
    KeyCode alt_positive = KeyCode::None;
    KeyCode alt_negative = KeyCode::None;
    /// Keys: units per second back towards 0 when no key is held.
    float gravity = 3.0f;
    /// Keys: units per second towards the held direction; mouse: factor on the movement.
    float sensitivity = 3.0f;
    /// Values nearer to 0 than this read as 0.
    float dead = 0.001f;
    /// Keys: turning to the other direction starts from 0.
    bool snap = false;
    bool invert = false;
    /// Joystick: which axis (0-based).
    int joystick_axis = 0;
};

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// Input read from the scripted device once per frame. The frame loop calls begin_frame before
/// the frame's physics steps and brackets each step with begin/end_physics_step.
class Input {
public:
    explicit Input(Log* log);

    // --- called by the frame loop ---------------------------------------------------------
    /// Samples the device for the frame starting at `real_time`, lasting `frame_dt` seconds.
    void begin_frame(double real_time, double frame_dt);
    /// Until end_physics_step, key edges answer for this physics step: each edge reaches the
    /// first step after the frame it happened in, once.
    void begin_physics_step();
    void end_physics_step();

    ScriptedDevice& device() { return device_; }

    // --- keys, mouse buttons, pad buttons -------------------------------------------------
    /// Held now.
    bool get_key(KeyCode key) const;
    /// Went down / up this frame (inside a physics step: for this step).
    bool get_key_down(KeyCode key) const;
    bool get_key_up(KeyCode key) const;
    /// Some key, mouse button or pad button went down this frame (or step).
    bool any_key_down() const;
    /// Some key, mouse button or pad button is held.
    bool any_key() const;
    /// The same by stored key name; an unknown name reads false and is logged once.
    bool get_key(std::string_view name);
    bool get_key_down(std::string_view name);
    bool get_key_up(std::string_view name);

    // --- named axes -----------------------------------------------------------------------
    void define_axis(AxisDef def);
    bool has_axis(std::string_view name) const;
    /// The axis value (keys: smoothed, -1..1); an unknown name reads 0 and is logged once.
    float get_axis(std::string_view name);
    /// The axis without smoothing (keys: -1, 0 or 1).
    float get_axis_raw(std::string_view name);

    // --- mouse and touches ----------------------------------------------------------------
    Vec2 mouse_position() const { return now_.mouse_position; }
    Vec2 mouse_delta() const { return now_.mouse_delta; }
    Vec2 mouse_wheel() const { return now_.mouse_wheel; }
    int touch_count() const { return static_cast<int>(now_.touches.size()); }
    /// Touch `index` of this frame; an index outside 0..touch_count() throws Missing.
    const Touch& touch(int index) const;
    const std::vector<Touch>& touches() const { return now_.touches; }

    // --- motion sensors -------------------------------------------------------------------
    /// Accelerometer reading in units of gravity, device axes.
    Vec3 acceleration() const { return now_.acceleration; }
    bool gyro_present() const { return now_.gyro_present; }
    /// The gyroscope reads only while enabled (and present).
    void set_gyro_enabled(bool enabled) { gyro_wanted_ = enabled; }
    bool gyro_enabled() const { return gyro_wanted_ && now_.gyro_present; }
    /// Device attitude; identity while the gyroscope is off.
    Quat attitude() const;
    /// Degrees per second; zero while the gyroscope is off.
    Vec3 rotation_rate() const;
    /// Gravity in g, device axes; zero while the gyroscope is off.
    Vec3 gravity() const;
    /// The orientation the head-tracking provider reports this frame.
    Quat head_orientation() const { return now_.head_orientation; }

    // --- compass and location -------------------------------------------------------------
    void set_compass_enabled(bool enabled) { compass_enabled_ = enabled; }
    bool compass_enabled() const { return compass_enabled_; }
    /// Degrees from true north; 0 unless the compass is on and the location service runs.
    float true_heading() const;
    /// Degrees from magnetic north; 0 unless the compass is on.
    float magnetic_heading() const;
    /// Starting takes one frame: Initializing, then Running (or Failed when not allowed).
    void start_location();
    void stop_location() { location_ = LocationStatus::Stopped; }
    LocationStatus location_status() const { return location_; }

    // --- device cameras -------------------------------------------------------------------
    std::vector<std::string> camera_devices() const { return device_.camera_names(); }
    /// Opens the named camera at a size (0: the device's own); an unknown name throws Missing.
    CameraFeed open_camera(std::string_view name, int width = 0, int height = 0) const;

    /// Real time of the current frame.
    double real_time() const { return real_time_; }

private:
    struct AxisBinding {
        AxisDef def;
        float value = 0.0f;  // keys: the smoothed value
    };
    using KeySet = std::bitset<kKeySlots>;

    void update_key_axis(AxisBinding& b, double dt) const;
    float binding_value(const AxisBinding& b, bool raw) const;
    float read_axis(std::string_view name, bool raw);
    bool key_in(const KeySet& set, KeyCode key) const;
    std::optional<KeyCode> named_key(std::string_view name);
    const KeySet& downs() const { return in_step_ ? step_down_ : frame_down_; }
    const KeySet& ups() const { return in_step_ ? step_up_ : frame_up_; }

    Log* log_;
    ScriptedDevice device_;
    DeviceSample now_;
    double real_time_ = 0.0;
    KeySet frame_down_, frame_up_;
    KeySet pending_down_, pending_up_;  // edges waiting for the next physics step
    KeySet step_down_, step_up_;
    bool in_step_ = false;
    std::vector<AxisBinding> axes_;
    std::set<std::string, std::less<>> reported_names_;
    bool gyro_wanted_ = false;
    bool compass_enabled_ = false;
    LocationStatus location_ = LocationStatus::Stopped;
};

}  // namespace engine
