/*
 * Collects scripted input between frames and hands it out as one snapshot per sample. Setters
 * write to pending state, key changes wait in a queue per key, and fingers keep both their current
 * and their last sampled position. Sampling applies one queued change per key, copies the pending
 * state, works out movement since the previous sample and then resets what was consumed. Cameras
 * stand apart from the snapshot: they are shared channels, changed at once when a picture is set
 * or cleared.
 */
#include "engine/input/scripted_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kDefaultCameraWidth = 640;
constexpr int kDefaultCameraHeight = 480;
constexpr std::size_t kJoystickAxes = 28;

int slot(KeyCode key) {
    return static_cast<int>(key);
}
// Slot 0 is refused along with anything outside the bitset, so queued keys can index held_
// directly and unknown keys are silently ignored.
bool has_slot(KeyCode key) {
    return slot(key) > 0 && slot(key) < kKeySlots;
}
}  // namespace

ScriptedDevice::ScriptedDevice() {
    next_.joystick_axes.assign(kJoystickAxes, 0.0f);
    add_camera(kFrontCamera, kDefaultCameraWidth, kDefaultCameraHeight);
    add_camera(kBackCamera, kDefaultCameraWidth, kDefaultCameraHeight);
}

// Each key has its own queue, so changes to different keys land in the same sample while changes
// to one key are spread out. Two presses of one key queue down, up, down, up and take four
// samples.
void ScriptedDevice::queue_key(KeyCode key, bool down) {
    if (has_slot(key)) key_queue_[slot(key)].push_back(down);
}

void ScriptedDevice::press(KeyCode key) {
    queue_key(key, true);
    queue_key(key, false);
}

void ScriptedDevice::hold(KeyCode key) {
    queue_key(key, true);
}
void ScriptedDevice::release(KeyCode key) {
    queue_key(key, false);
}

bool ScriptedDevice::is_held(KeyCode key) const {
    return has_slot(key) && held_.test(slot(key));
}

void ScriptedDevice::set_axis(std::string_view name, float value) {
    // The map compares without building a std::string, so a name is only copied when it is first
    // inserted.
    auto it = next_.axes.find(name);
    if (it == next_.axes.end())
        next_.axes.emplace(std::string(name), value);
    else
        it->second = value;
}

void ScriptedDevice::clear_axis(std::string_view name) {
    auto it = next_.axes.find(name);
    // Erasing, rather than storing 0, makes the name absent from the next sample.
    if (it != next_.axes.end()) next_.axes.erase(it);
}

void ScriptedDevice::set_joystick_axis(int index, float value) {
    if (index >= 0 && static_cast<std::size_t>(index) < next_.joystick_axes.size())
        next_.joystick_axes[static_cast<std::size_t>(index)] = value;
}

// Skips fingers that are lifting, so an id can begin again before its old touch has reported its
// end. The pointer leads into fingers_ and is only good until that vector changes.
ScriptedDevice::FingerState* ScriptedDevice::finger(int finger_id) {
    for (auto& f : fingers_)
        if (f.touch.finger_id == finger_id && !f.lifting) return &f;
    return nullptr;
}

void ScriptedDevice::touch_begin(int finger_id, Vec2 position) {
    if (finger(finger_id)) return;
    FingerState f;
    f.touch.finger_id = finger_id;
    f.touch.position = position;
    f.sampled_position = position;
    fingers_.push_back(f);
}

void ScriptedDevice::touch_move(int finger_id, Vec2 position) {
    if (auto* f = finger(finger_id)) f->touch.position = position;
}

void ScriptedDevice::touch_end(int finger_id) {
    if (auto* f = finger(finger_id)) f->lifting = true;
}

void ScriptedDevice::touch_cancel(int finger_id) {
    if (auto* f = finger(finger_id)) {
        f->lifting = true;
        f->lift_phase = TouchPhase::Canceled;
    }
}

void ScriptedDevice::set_acceleration(Vec3 g) {
    // A source would overwrite the constant in sample(), so it has to go for this value to show.
    accel_source_.reset();
    next_.acceleration = g;
}

void ScriptedDevice::set_heading(float magnetic, float true_north) {
    next_.magnetic_heading = magnetic;
    next_.true_heading = true_north;
}

CameraChannel* ScriptedDevice::find_camera(std::string_view name) {
    for (auto& c : cameras_)
        if (c->name == name) return c.get();
    return nullptr;
}

void ScriptedDevice::add_camera(std::string_view name, int default_width, int default_height) {
    CameraChannel* c = find_camera(name);
    if (!c) {
        // Channels live on the heap behind shared pointers, so growing the list does not move them
        // and holders keep seeing updates. A known name keeps its picture and version and only
        // gets a new default size.
        cameras_.push_back(std::make_shared<CameraChannel>());
        c = cameras_.back().get();
        c->name = std::string(name);
    }
    c->default_width = std::max(default_width, 1);
    c->default_height = std::max(default_height, 1);
}

void ScriptedDevice::set_camera_frame(std::string_view name, CameraImage image) {
    CameraChannel* c = find_camera(name);
    if (!c) return;
    image.width = std::max(image.width, 0);
    image.height = std::max(image.height, 0);
    // A picture whose pixel count does not match its size is cut or padded with black.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height,
                        Color32{0, 0, 0, 255});
    c->frame = std::move(image);
    ++c->version;
}

void ScriptedDevice::clear_camera_frame(std::string_view name) {
    CameraChannel* c = find_camera(name);
    // Without a picture there is nothing to clear, so the version stays put and signals no change.
    if (!c || !c->frame) return;
    c->frame.reset();
    ++c->version;
}

std::vector<std::string> ScriptedDevice::camera_names() const {
    std::vector<std::string> names;
    for (const auto& c : cameras_) names.push_back(c->name);
    return names;
}

std::shared_ptr<const CameraChannel> ScriptedDevice::camera(std::string_view name) const {
    for (const auto& c : cameras_)
        if (c->name == name) return c;
    return nullptr;
}

// Reports each finger once and moves its phase on. A finger put down at x 10 and moved to 15
// before the first sample shows Began at 15 with no delta; moved to 18 afterwards, it shows Moved
// with a delta of 3.
std::vector<Touch> ScriptedDevice::sample_touches() {
    std::vector<Touch> out;
    for (auto& f : fingers_) {
        Touch t = f.touch;
        t.delta_position = f.touch.position - f.sampled_position;
        if (!f.reported) {
            // A touch that began and lifted between two samples still shows its Began first.
            t.phase = TouchPhase::Began;
            t.delta_position = Vec2(0.0f);
            f.reported = true;
        } else if (f.lifting) {
            t.phase = f.lift_phase;
            f.gone = true;
        } else {
            t.phase = t.delta_position == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.sampled_position = f.touch.position;
        out.push_back(t);
    }
    // Removal waits until the loop is done, because erasing inside it would disturb the iteration.
    std::erase_if(fingers_, [](const FingerState& f) { return f.gone; });
    return out;
}

DeviceSample ScriptedDevice::sample(double real_time) {
    for (auto it = key_queue_.begin(); it != key_queue_.end();) {
        held_.set(static_cast<std::size_t>(it->first), it->second.front());
        it->second.pop_front();
        // Emptied queues are dropped, so front() above never meets an empty one.
        it = it->second.empty() ? key_queue_.erase(it) : std::next(it);
    }
    DeviceSample s = next_;
    s.held = held_;
    s.mouse_position = mouse_position_;
    // next_.mouse_position still holds the position of the previous sample here, so the delta must
    // be taken before the next line overwrites it. The first sample has no earlier position and
    // reports zero.
    s.mouse_delta = sampled_once_ ? mouse_position_ - next_.mouse_position : Vec2(0.0f);
    next_.mouse_position = mouse_position_;
    s.mouse_wheel = wheel_;
    wheel_ = Vec2(0.0f);
    s.touches = sample_touches();
    if (accel_source_) s.acceleration = accel_source_->sample(real_time);
    sampled_once_ = true;
    return s;
}

}  // namespace engine
