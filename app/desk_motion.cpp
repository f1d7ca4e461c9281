// Body keys into accelerometer readings and sit-ups.

#include "app/desk_motion.h"

#include "engine/window/desktop_input.h"

namespace app {

// A fresh motion replaces the running one and its start time moves with it, because sample reads
// the jog at t minus jog_start_.
void DeskMotion::start_jog(double now, bool hard) {
    jog_start_ = now;
    jog_ = std::make_unique<GeneratedMotion>();
    jog_->Jog(-1.0, hard ? kHardCadence : kCadence, hard ? GeneratedMotion::Effort::Hard : GeneratedMotion::Effort::Steady);
}

bool DeskMotion::key(engine::KeyCode key, bool down, double now) {
    if (key == desk_keys::kJog || key == desk_keys::kJogHard) {
        bool& held = key == desk_keys::kJog ? easy_held_ : hard_held_;
        if (held == down) return true;  // a repeat of a held key
        held = down;
        // Any change while the other jog key is held restarts the jog, and the hard key wins: J
        // held, then K, jogs at 3.2, and letting K go starts over at 2.5.
        jog_keys_ = (easy_held_ ? 1 : 0) + (hard_held_ ? 1 : 0);
        if (jog_keys_ > 0) start_jog(now, hard_held_);
        else jog_.reset();
        return true;
    }
    // Letting go of a tapped key does nothing, but the key still counts as a body key.
    if (!down) return key == desk_keys::kJump || key == desk_keys::kCrouch || key == desk_keys::kSitUp;
    if (key == desk_keys::kJump) {
        // A press during a running jump is ignored; the initial start of -1e9 lets the first press
        // through.
        if (now - jump_start_ >= GeneratedMotion::jumpLength) jump_start_ = now;
        return true;
    }
    if (key == desk_keys::kCrouch) {
        if (now - crouch_start_ >= GeneratedMotion::crouchLength) crouch_start_ = now;
        return true;
    }
    if (key == desk_keys::kSitUp) {
        if (look_) look_->sit_up(now);
        return true;
    }
    return false;
}

engine::Vec3 DeskMotion::sample(double t) {
    double g = GeneratedMotion::restingReading;
    if (jog_) g = jog_->Magnitude(t - jog_start_);
    // A jump or a crouch takes over from the jog while it lasts.
    if (t - crouch_start_ >= 0.0 && t - crouch_start_ < GeneratedMotion::crouchLength) g = crouch_.Magnitude(t - crouch_start_);
    // Tested last, so a jump wins over a crouch that overlaps it.
    if (t - jump_start_ >= 0.0 && t - jump_start_ < GeneratedMotion::jumpLength) g = jump_.Magnitude(t - jump_start_);
    return {0.0f, static_cast<float>(-g), 0.0f};
}

}  // namespace app
