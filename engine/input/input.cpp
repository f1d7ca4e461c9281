#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/missing.h"

namespace engine {

namespace {

float move_towards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

float finite_or_zero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

Input::Input(Log* log) : log_(log) {}

void Input::begin_frame(double real_time, double frame_dt) {
    const double dt = std::isfinite(frame_dt) && frame_dt > 0.0 ? frame_dt : 0.0;
    real_time_ = real_time;
    in_step_ = false;
    const KeySet before = now_.held;
    now_ = device_.sample(real_time);
    frame_down_ = now_.held & ~before;
    frame_up_ = before & ~now_.held;
    pending_down_ |= frame_down_;
    pending_up_ |= frame_up_;
    for (auto& b : axes_)
        if (b.def.source == AxisSource::Keys) update_key_axis(b, dt);
    if (location_ == LocationStatus::Initializing)
        location_ = now_.location_available ? LocationStatus::Running : LocationStatus::Failed;
}

void Input::begin_physics_step() {
    step_down_ = pending_down_;
    step_up_ = pending_up_;
    pending_down_.reset();
    pending_up_.reset();
    in_step_ = true;
}

void Input::end_physics_step() {
    in_step_ = false;
}

bool Input::key_in(const KeySet& set, KeyCode key) const {
    const int n = static_cast<int>(key);
    return n >= 0 && n < kKeySlots && set.test(static_cast<std::size_t>(n));
}

bool Input::get_key(KeyCode key) const {
    return key_in(now_.held, key);
}
bool Input::get_key_down(KeyCode key) const {
    return key_in(downs(), key);
}
bool Input::get_key_up(KeyCode key) const {
    return key_in(ups(), key);
}
bool Input::any_key_down() const {
    return downs().any();
}
bool Input::any_key() const {
    return now_.held.any();
}

std::optional<KeyCode> Input::named_key(std::string_view name) {
    auto key = key_from_name(name);
    if (!key && reported_names_.emplace("key " + std::string(name)).second && log_)
        log_->error("unknown key name '" + std::string(name) + "'");
    return key;
}

bool Input::get_key(std::string_view name) {
    auto key = named_key(name);
    return key && get_key(*key);
}

bool Input::get_key_down(std::string_view name) {
    auto key = named_key(name);
    return key && get_key_down(*key);
}

bool Input::get_key_up(std::string_view name) {
    auto key = named_key(name);
    return key && get_key_up(*key);
}

void Input::define_axis(AxisDef def) {
    def.gravity = std::max(finite_or_zero(def.gravity), 0.0f);
    def.sensitivity = finite_or_zero(def.sensitivity);
    def.dead = std::max(finite_or_zero(def.dead), 0.0f);
    axes_.push_back({std::move(def), 0.0f});
}

bool Input::has_axis(std::string_view name) const {
    return now_.axes.contains(name) ||
           std::any_of(axes_.begin(), axes_.end(),
                       [&](const AxisBinding& b) { return b.def.name == name; });
}

void Input::update_key_axis(AxisBinding& b, double dt) const {
    const AxisDef& d = b.def;
    const bool up = get_key(d.positive) || get_key(d.alt_positive);
    const bool down = get_key(d.negative) || get_key(d.alt_negative);
    const float target = static_cast<float>(up) - static_cast<float>(down);
    if (d.snap && target * b.value < 0.0f) b.value = 0.0f;
    const float rate = target != 0.0f ? d.sensitivity : d.gravity;
    b.value = move_towards(b.value, target, std::max(rate, 0.0f) * static_cast<float>(dt));
}

float Input::binding_value(const AxisBinding& b, bool raw) const {
    const AxisDef& d = b.def;
    float v = 0.0f;
    switch (d.source) {
        case AxisSource::Keys:
            v = raw ? static_cast<float>(get_key(d.positive) || get_key(d.alt_positive)) -
                          static_cast<float>(get_key(d.negative) || get_key(d.alt_negative))
                    : b.value;
            break;
        case AxisSource::MouseX:
            v = now_.mouse_delta.x * d.sensitivity;
            break;
        case AxisSource::MouseY:
            v = now_.mouse_delta.y * d.sensitivity;
            break;
        case AxisSource::MouseWheel:
            v = now_.mouse_wheel.y * d.sensitivity;
            break;
        case AxisSource::Joystick: {
            const auto& sticks = now_.joystick_axes;
            const auto i = static_cast<std::size_t>(d.joystick_axis);
            v = d.joystick_axis >= 0 && i < sticks.size() ? std::clamp(sticks[i], -1.0f, 1.0f)
                                                          : 0.0f;
            break;
        }
    }
    v = finite_or_zero(v);
    if (std::fabs(v) < d.dead) v = 0.0f;
    return d.invert ? -v : v;
}

float Input::read_axis(std::string_view name, bool raw) {
    if (auto it = now_.axes.find(name); it != now_.axes.end()) return finite_or_zero(it->second);
    bool known = false;
    float best = 0.0f;
    for (const auto& b : axes_) {
        if (b.def.name != name) continue;
        known = true;
        const float v = binding_value(b, raw);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    if (!known && reported_names_.emplace("axis " + std::string(name)).second && log_)
        log_->error("unknown input axis '" + std::string(name) + "'");
    return best;
}

float Input::get_axis(std::string_view name) {
    return read_axis(name, false);
}
float Input::get_axis_raw(std::string_view name) {
    return read_axis(name, true);
}

const Touch& Input::touch(int index) const {
    return at(now_.touches, index);
}

Quat Input::attitude() const {
    return gyro_enabled() ? now_.attitude : identity_rotation();
}
Vec3 Input::rotation_rate() const {
    return gyro_enabled() ? now_.rotation_rate : Vec3(0.0f);
}
Vec3 Input::gravity() const {
    return gyro_enabled() ? now_.gravity : Vec3(0.0f);
}

float Input::true_heading() const {
    return compass_enabled_ && location_ == LocationStatus::Running ? now_.true_heading : 0.0f;
}

float Input::magnetic_heading() const {
    return compass_enabled_ ? now_.magnetic_heading : 0.0f;
}

void Input::start_location() {
    if (location_ == LocationStatus::Stopped || location_ == LocationStatus::Failed)
        location_ = LocationStatus::Initializing;
}

CameraFeed Input::open_camera(std::string_view name, int width, int height) const {
    auto channel = device_.camera(name);
    if (!channel) throw Missing("camera device '" + std::string(name) + "'");
    return CameraFeed(std::move(channel), width, height);
}

}  // namespace engine
