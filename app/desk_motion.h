#pragma once
// The body's motions played at a desk: keys held or tapped turn into the accelerometer readings
// of jogging in place, a jump and a crouch, and a sit-up into the head going back and up again
// (the sit-up counter reads the head's pitch).

#include <memory>

#include "engine/input/accel_source.h"
#include "engine/input/key_code.h"
#include "game/input/generated_motion.h"

namespace engine {
class MouseLook;
class World;
}  // namespace engine

namespace app {

/// The keys of the body's motions (the README lists them).
namespace desk_keys {
inline constexpr engine::KeyCode kJog = engine::KeyCode::J;
inline constexpr engine::KeyCode kJogHard = engine::KeyCode::K;
inline constexpr engine::KeyCode kJump = engine::KeyCode::Space;
inline constexpr engine::KeyCode kCrouch = engine::KeyCode::C;
inline constexpr engine::KeyCode kSitUp = engine::KeyCode::X;
}  // namespace desk_keys

class DeskMotion : public engine::AccelSource {
public:
    /// Steps a second of the held jog keys.
    static constexpr double kCadence = 2.5;
    static constexpr double kHardCadence = 3.2;

    /// `look` takes the sit-ups (none: sit-ups are ignored).
    explicit DeskMotion(std::shared_ptr<engine::MouseLook> look = nullptr) : look_(std::move(look)) {}

    /// A key went down or up at `now` (real seconds); the answer says whether it was a body key.
    bool key(engine::KeyCode key, bool down, double now);
    engine::Vec3 sample(double real_time) override;
    bool jogging() const { return jog_keys_ > 0; }

private:
    void start_jog(double now, bool hard);

    std::shared_ptr<engine::MouseLook> look_;
    int jog_keys_ = 0;
    bool hard_held_ = false, easy_held_ = false;
    double jog_start_ = 0.0;
    std::unique_ptr<GeneratedMotion> jog_;
    double jump_start_ = -1e9, crouch_start_ = -1e9;
    GeneratedMotion jump_ = GeneratedMotion().Jump(1);
    GeneratedMotion crouch_ = GeneratedMotion().Crouch(1);
};

}  // namespace app
