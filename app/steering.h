#pragma once
// Headless steering: while on, the scripted head turns each frame towards where the running
// event leads, as a player looks where they run. The target is the current ring of a ring flight
// or a checkpoint race, the next node of the avatar's own route in the other races, and the next
// gate still standing on a challenge course. Free roam, the duels and free flight have no target:
// there the head stays where the script put it.

#include <optional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class World;
}

namespace app {

namespace script_command {
inline constexpr std::string_view kSteer = "steer";
inline constexpr std::string_view kOnWord = "on";
inline constexpr std::string_view kOffWord = "off";
}  // namespace script_command

/// Where the running event leads the avatar now, or nothing (no event running, paused, or a mode
/// with no way to follow).
std::optional<engine::Vec3> steering_target(const engine::World& world);

class Steering {
public:
    /// The head turns at most this fast, in degrees per second.
    static constexpr float kTurnRate = 240.0f;

    explicit Steering(engine::World& world) : world_(world) {}

    void set_on(bool on) { on_ = on; }
    bool on() const { return on_; }

    /// Called before each frame of `seconds`: turns the head about the world's up towards the
    /// target, keeping its pitch, by no more than the turn rate allows.
    void before_frame(double seconds);

private:
    engine::World& world_;
    bool on_ = false;
    /// The avatar the head last followed, kept so that a frame need not look it up by name.
    engine::Ref<engine::Object> avatar_;
};

}  // namespace app
