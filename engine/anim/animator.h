#pragma once
// The animator component: runs an animator controller on its object. Each frame the animation
// system advances it (after the delayed steps, before the late steps): transitions are taken,
// the clip's events call handlers by name on the object's components, and root motion moves the
// object (or is handed to a RootMotionSink component on it, such as a rigid body).
//
// Timing rules:
// - play() makes the state current at once: is_state() and has_tag() report it in the same
//   step, before the animator next advances. Playing the state that is already current changes
//   nothing; play_from() always (re)starts at the given normalised time.
// - Normalised time counts passes of the clip: 0 on entering a state, 1 after one pass, 2.5
//   half-way through the third pass of a looping clip. A one-pass clip holds its last pose after
//   1 (its time keeps counting, its events and root motion stop).
// - An event at normalised time e fires once per pass, when the state's time goes through
//   e, 1+e, 2+e ... whatever the frame length (a frame spanning two passes fires it twice).
//   Events at the exit time of a transition fire before the state is left. A handler that
//   changes the state (play(), a reset) ends that layer's advance for the frame.
// - Each advance first takes a transition whose conditions hold (from any state first, then the
//   current state's, in the order added); a transition with an exit time is taken at the moment
//   its state reaches it, and the rest of the frame's time runs in the new state.
// - The entry state's enter callbacks run at the first advance after the animator starts or is
//   reset; those of states entered by play() or by a transition run at once.
// - Re-activating the object (hiding and showing it) resets the parameters to their starting
//   values and every layer to its entry state. Disabling only the component pauses it.
// - Root motion: the base layer's current state moves the root at root_velocity (own space) x
//   speed x speed parameter while the clip plays. With apply_root_motion on, a RootMotionSink on
//   the object gets that velocity every advance (zero when the state has none); without one the
//   transform moves. With it off, nothing moves.
// - Unknown parameter, state or event handler names are logged once per animator and name, and
//   ignored. Root motion is off until set_apply_root_motion(true).
// - Resting: an animator whose next advances could only move its clocks (no transition can be
//   taken, no event is due, no root moves or is handed on) is left out of the frames until
//   something changes it. Reading its normalised time, or any change to it, first plays the
//   missed frames' time exactly as the frames would have, so a resting animator answers as one
//   advanced every frame.
// - Dozing: one whose root motion goes to a taker (a rigid body) rests in the same way while a
//   still root would change nothing there (a sleeping body, say), but keeps its place in the
//   frames: at each it asks the taker again and moves only its clocks, and it steps again at the
//   first frame the taker would feel the root (the body woken by a contact or a force).

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class ControllerPlan;
struct AnimEvent;

class Animator : public Component {
public:
    Animator() { mark_engine_kind(detail::AnimatorKind); }
    /// A copy takes the same controller and root-motion flag and starts afresh.
    Animator(const Animator& other);
    ~Animator() override;

    /// Takes a controller (nullptr: none) and starts at its entry states with starting values.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    bool apply_root_motion() const { return apply_root_motion_; }
    void set_apply_root_motion(bool on);

    // Parameters by name. Numbers go to parameters of their own type; the bool calls also serve
    // triggers. A non-finite float is ignored.
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition testing it is taken.
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool has_parameter(std::string_view name) const;

    // States. A layer index outside the controller's layers ends the call (Missing).
    /// Makes `state` current at once unless it already is.
    void play(std::string_view state, int layer = 0);
    /// Makes `state` current at once, at `normalised_time`, even when it already is.
    void play_from(std::string_view state, float normalised_time, int layer = 0);
    bool is_state(std::string_view name, int layer = 0) const;
    bool has_tag(std::string_view tag, int layer = 0) const;
    /// The current state's definition, or nullptr (no controller, empty layer).
    const AnimState* current_state(int layer = 0) const;
    /// The current state's name ("" when there is none).
    const std::string& state_name(int layer = 0) const;
    double normalised_time(int layer = 0) const;
    int layer_count() const { return static_cast<int>(runs_.size()); }

    /// Advances by `dt` seconds of game time (the animation system calls this each frame).
    void update(float dt);
    /// Starting parameter values; every layer back at its entry state.
    void reset();

    /// True while the animation system leaves it out of the frames (see Resting above).
    bool resting() const { return rest_.on; }
    /// True while the frames only move its clocks (see Dozing above).
    bool dozing() const { return rest_.dozing; }
    /// True when advancing could change nothing but the layers' normalised times.
    bool can_rest() const { return rest_kind() != RestKind::None; }

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class AnimationSystem;

    struct LayerRun {
        int state = -1;
        double time = 0.0;
        bool entry_pending = false;  // the entry state's enter callbacks have not run yet
        std::uint64_t generation = 0;
        // The state generation and parameter version at which no transition without an exit
        // time was ready: until either changes, those need no second look.
        mutable std::uint64_t idle_generation = ~std::uint64_t{0};
        mutable std::uint64_t idle_version = 0;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    enum class Kind { Float, Int, Boolish };
    /// Whether advancing could change nothing but the clocks: never, only while the root-motion
    /// taker is unmoved by a still root (dozing), or until something changes the animator.
    enum class RestKind { None, Dozing, Resting };

    RestKind rest_kind() const;
    /// While dozing: this frame's advance would only move the clocks.
    bool doze_holds() const;

    int lookup(std::string_view name, Kind kind) const;
    void report(const std::string& text) const;
    void report_once(const std::string& key, const std::string& text) const;
    const LayerRun* run_of(int layer) const;
    /// The index of `state` on `layer`, or -1 (logged once).
    int playable(std::string_view state, int layer) const;

    void advance_layer(int layer, double seconds);
    double rate_of(int layer, int state) const;
    bool conditions_hold(int layer, int transition) const;
    int ready_transition(int layer) const;
    int exit_crossing(int layer, double from, double to, double& at) const;
    void take(int layer, int transition);
    void enter(int layer, int state, double time);
    void enter_callbacks(int layer, int previous);
    void fire_events(int layer, double from, double to, bool inclusive);
    void deliver(const AnimEvent& event);
    void apply_root(double seconds);
    /// What advancing a resting animator `frames` times by `dt` would do: each layer's time
    /// moves on.
    void advance_clocks(float dt, std::uint64_t frames);
    /// Plays the frames a resting animator missed (it keeps resting).
    void catch_up() const;
    /// Goes back into the frames: something is about to change it. Without `replay` the frames
    /// missed are dropped, for a change that sets every layer's time afresh.
    void wake(bool replay = true);
    /// True while nothing has changed the state of `layer` since `generation` was read.
    bool unchanged(int layer, std::uint64_t binding, std::uint64_t generation) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const ControllerPlan> plan_;
    bool apply_root_motion_ = false;
    std::vector<Value> values_;
    std::uint64_t values_version_ = 0;  // counts the changes of values_
    std::vector<LayerRun> runs_;
    std::uint64_t binding_ = 0;  // counts controller changes and resets
    bool reset_on_enable_ = false;
    Vec3 root_displacement_{0.0f};
    struct Rest {
        bool on = false;
        bool dozing = false;
        std::uint64_t order = 0;      // place among the animators, in the order they were made
        std::uint64_t from_frame = 0;  // the first animation frame it missed
        std::size_t slot = 0;         // its place among the resting
        bool stopped = false;         // disabled while resting: it misses no frames after
        std::uint64_t stopped_at = 0;
    } rest_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
