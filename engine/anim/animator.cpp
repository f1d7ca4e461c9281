/*
 * Plays a controller's states layer by layer: update takes ready transitions, moves the clock to
 * the next exit time or the end of the frame, fires the events passed on the way, and hands the
 * gathered root displacement on at the end. Callbacks and handlers may call back in and change
 * state, controller or activity, so the steps after such a call compare binding_ and often a
 * layer's generation with copies taken before it, and stop when they differ. values_version_ plays
 * the same part for parameters, telling when remembered transition checks are stale. Changes that
 * affect a resting animator call wake first, so that missed time is played under the old settings.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/controller_plan.h"
#include "engine/anim/root_motion.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
/// Transitions one layer may take in one advance (stops two states passing control forever).
constexpr int kMaxHops = 8;
/// Passes of one looping clip whose events one advance may fire.
constexpr double kMaxPasses = 100000.0;

// state_name returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoName;
}  // namespace

// Parameter values, state times, the rest record and the set of logged names are not taken over;
// set_controller builds a plan and runs of the copy's own.
Animator::Animator(const Animator& other) : Component(other), apply_root_motion_(other.apply_root_motion_) {
    set_controller(other.controller_);
}

Animator::~Animator() = default;

// ---------------------------------------------------------------- controller and lifecycle

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    // Leaves the rest while runs_ and plan_ still belong together. The missed time need not be
    // played, as reset sets the clocks to 0.
    wake(false);
    controller_ = std::move(controller);
    plan_ = controller_ ? std::make_shared<const ControllerPlan>(controller_) : nullptr;
    // Fresh runs count generations from 0 again, so an old generation could match by chance. The
    // new binding_ from reset is what stops an advance already under way.
    runs_.assign(plan_ ? plan_->layers().size() : 0, LayerRun{});
    if (plan_)
        for (const auto& p : plan_->problems()) report("controller " + controller_->name() + ": " + p);
    reset();
}

void Animator::reset() {
    wake(false);
    ++binding_;
    ++values_version_;
    values_.clear();
    if (controller_)
        for (const auto& p : controller_->parameters()) {
            Value v;
            v.f = p.default_value;
            // The one float default fills all three forms, whatever the parameter's type: 2.6
            // gives the int 3 and true, and 0.4 gives 0 and true.
            v.i = static_cast<int>(std::lround(p.default_value));
            v.b = p.default_value != 0.0f;
            values_.push_back(v);
        }
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        LayerRun& run = runs_[i];
        run.state = plan_->layers()[i].entry;
        run.time = 0.0;
        // A negative entry index marks a layer with no states to run; it has no callbacks waiting.
        run.entry_pending = run.state >= 0;
        ++run.generation;
    }
}

void Animator::on_create() { world().service<AnimationSystem>().add(*this); }

void Animator::on_enable() {
    // resume is needed only without a reset, because reset already wakes the animator and so
    // clears its stopped mark.
    if (reset_on_enable_) reset();
    else if (rest_.on) world().service<AnimationSystem>().resume(*this);
    reset_on_enable_ = false;
}

// A dozing animator needs no stop here: it is still in the awake list, where the pass skips it
// while it is disabled.
void Animator::on_disable() {
    // Resting, it keeps resting; the frames while it is disabled are not its own.
    if (rest_.on) world().service<AnimationSystem>().stop(*this);
    // Hiding the object (not just disabling the component) restarts the controller when shown.
    if (!object().active_in_hierarchy()) reset_on_enable_ = true;
}

void Animator::on_destroy() {
    if (auto* system = world().find_service<AnimationSystem>()) system->remove(*this);
}

// ---------------------------------------------------------------- reporting

void Animator::report(const std::string& text) const {
    // Before creation there is no object to name or world to ask, so the current world's log
    // serves; with no current world the message is dropped.
    World* w = created() ? &world() : World::current();
    if (!w) return;
    w->log().warning(created() ? "Animator on '" + object().name() + "': " + text : "Animator: " + text);
}

// The key leaves out the reason, so a parameter name that is both missing at one time and of the
// wrong type at another is logged once. Changing the controller does not clear the set.
void Animator::report_once(const std::string& key, const std::string& text) const {
    if (reported_.insert(key).second) report(text);
}

// ---------------------------------------------------------------- parameters

int Animator::lookup(std::string_view name, Kind kind) const {
    // The index returned serves both the controller's parameters and values_, because reset adds
    // one value per parameter in the same order.
    int i = controller_ ? controller_->parameter_index(name) : -1;
    if (i < 0) {
        report_once("parameter:" + std::string(name), "no parameter '" + std::string(name) + "'");
        return -1;
    }
    ParamType type = controller_->parameters()[i].type;
    bool fits = kind == Kind::Float   ? type == ParamType::Float
                : kind == Kind::Int   ? type == ParamType::Int
                                      : type == ParamType::Bool || type == ParamType::Trigger;
    if (!fits) {
        const char* asked = kind == Kind::Float ? "float" : kind == Kind::Int ? "int" : "bool";
        report_once("parameter:" + std::string(name),
                    "parameter '" + std::string(name) + "' is a " + param_type_name(type) + ", not a " + asked);
        return -1;
    }
    return i;
}

void Animator::set_float(std::string_view name, float value) {
    int i = lookup(name, Kind::Float);
    if (i >= 0 && std::isfinite(value) && values_[i].f != value) {
        // Must come before the write. The parameter may drive a state's speed, and frames missed
        // at speed 1 have to be played at 1, not at the new value. An equal value returns earlier
        // and leaves the animator resting.
        wake();
        values_[i].f = value;
        // Makes the remembered result of ready_transition stale, so conditions are tested again at
        // the next advance.
        ++values_version_;
    }
}

float Animator::get_float(std::string_view name) const {
    int i = lookup(name, Kind::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

void Animator::set_integer(std::string_view name, int value) {
    int i = lookup(name, Kind::Int);
    if (i >= 0 && values_[i].i != value) {
        wake();
        values_[i].i = value;
        ++values_version_;
    }
}

int Animator::get_integer(std::string_view name) const {
    int i = lookup(name, Kind::Int);
    return i >= 0 ? values_[i].i : 0;
}

void Animator::set_bool(std::string_view name, bool value) {
    int i = lookup(name, Kind::Boolish);
    if (i >= 0 && values_[i].b != value) {
        wake();
        values_[i].b = value;
        ++values_version_;
    }
}

bool Animator::get_bool(std::string_view name) const {
    int i = lookup(name, Kind::Boolish);
    return i >= 0 && values_[i].b;
}

// A trigger is a flag and not a count: set twice before a transition uses it, it serves one
// transition.
void Animator::set_trigger(std::string_view name) { set_bool(name, true); }
void Animator::reset_trigger(std::string_view name) { set_bool(name, false); }

// Unlike the getters, this asks without logging a missing name.
bool Animator::has_parameter(std::string_view name) const {
    return controller_ && controller_->parameter_index(name) >= 0;
}

// ---------------------------------------------------------------- states

const Animator::LayerRun* Animator::run_of(int layer) const {
    // With no controller every query reads "no state"; a wrong layer of a real one is Missing.
    if (!plan_ && layer == 0) return nullptr;
    // Without a controller runs_ is empty, so a layer other than 0 ends up here too and is treated
    // as a wrong index.
    return &at(runs_, layer);
}

int Animator::playable(std::string_view state, int layer) const {
    const LayerRun* run = run_of(layer);
    int s = run ? plan_->state_index(layer, state) : -1;
    // The layer is not part of the key, so a name missing on two layers is logged for the first
    // one asked.
    if (s < 0) report_once("state:" + std::string(state), "no state '" + std::string(state) + "' to play");
    return s;
}

void Animator::play(std::string_view state, int layer) {
    int s = playable(state, layer);
    if (s >= 0 && runs_[layer].state != s) enter(layer, s, 0.0);
}

void Animator::play_from(std::string_view state, float normalised_time, int layer) {
    int s = playable(state, layer);
    // Negative and non-finite times become 0, but there is no upper limit: 2.5 starts a looping
    // clip half-way through its third pass.
    if (s >= 0) enter(layer, s, std::isfinite(normalised_time) ? std::max(0.0f, normalised_time) : 0.0);
}

const AnimState* Animator::current_state(int layer) const {
    const LayerRun* run = run_of(layer);
    if (!run || run->state < 0) return nullptr;
    return plan_->layers()[layer].states[run->state].def;
}

bool Animator::is_state(std::string_view name, int layer) const {
    const AnimState* s = current_state(layer);
    return s && s->name() == name;
}

bool Animator::has_tag(std::string_view tag, int layer) const {
    const AnimState* s = current_state(layer);
    return s && s->tag() == tag;
}

const std::string& Animator::state_name(int layer) const {
    const AnimState* s = current_state(layer);
    return s ? s->name() : kNoName;
}

double Animator::normalised_time(int layer) const {
    // A resting animator's stored time is behind until its missed frames are played. The state
    // queries can do without this, because resting changes no state.
    catch_up();
    const LayerRun* run = run_of(layer);
    return run ? run->time : 0.0;
}

void Animator::set_apply_root_motion(bool on) {
    if (on == apply_root_motion_) return;
    // The flag takes part in rest_kind, so an animator resting or dozing under the old setting has
    // to be judged again.
    wake();
    apply_root_motion_ = on;
}

// ---------------------------------------------------------------- resting

Animator::RestKind Animator::rest_kind() const {
    // With no plan update does nothing, so there is nothing to miss.
    if (!plan_) return RestKind::Resting;
    for (int layer = 0; layer < layer_count(); ++layer) {
        const LayerRun& run = runs_[layer];
        if (run.state < 0) continue;
        // The entry callbacks are still due, and only a real advance runs them.
        if (run.entry_pending) return RestKind::None;
        const PlanLayer& L = plan_->layers()[layer];
        const PlanState& current = L.states[run.state];
        const AnimState& def = *current.def;
        if (rate_of(layer, run.state) > 0.0) {
            // Events still to come, or a root that moves.
            const auto& events = def.events();
            // Relies on the events being sorted by time. The test is <= because a frame leaves out
            // its end point: a one-pass clip standing exactly at its last event, say 0.8, has not
            // fired it yet.
            if (!events.empty() && (def.loop() || run.time <= events.back().time)) return RestKind::None;
            // Root motion comes from layer 0 alone, and a one-pass clip stops moving the root at
            // time 1.
            if (layer == 0 && apply_root_motion_ && (def.loop() || run.time < 1.0) && def.root_velocity() != Vec3(0.0f))
                return RestKind::None;
        }
        // Any transition whose conditions hold now is taken, at once or at its exit time; the
        // conditions cannot change while nothing is set. Those without an exit time are known
        // not to hold while the last look for one stands.
        const bool looked = run.idle_generation == run.generation && run.idle_version == values_version_;
        auto may_take = [&](int t, bool from_any) {
            const PlanTransition& tr = L.transitions[t];
            if (looked && !tr.has_exit_time) return false;
            if (from_any && tr.to == run.state && !tr.to_self) return false;
            return conditions_hold(layer, t);
        };
        for (int t : L.any_state)
            if (may_take(t, true)) return RestKind::None;
        for (int t : current.transitions)
            if (may_take(t, false)) return RestKind::None;
    }
    // A root-motion taker hears from every advance, even of a still root: only while that
    // changes nothing may the advances be skipped.
    if (!apply_root_motion_ || !object().first_component<RootMotionSink>()) return RestKind::Resting;
    return doze_holds() ? RestKind::Dozing : RestKind::None;
}

bool Animator::doze_holds() const {
    const RootMotionSink* sink = object().first_component<RootMotionSink>();
    // The root is known to be still while this is asked: rest_kind checked it before dozing began,
    // and a change that could move it goes through wake, which ends the doze.
    return !sink || sink->unmoved_by_still_root();
}

void Animator::advance_clocks(float dt, std::uint64_t frames) {
    // As advance_layer moves a layer that takes no transition, to the last rounding: one sum a
    // frame, in the same order.
    const double seconds = std::isfinite(dt) && dt > 0.0f ? dt : 0.0;
    for (int layer = 0; layer < layer_count(); ++layer) {
        LayerRun& run = runs_[layer];
        if (run.state < 0) continue;
        // One rate serves all the missed frames, since a parameter setter wakes the animator
        // before it changes a value.
        const double rate = rate_of(layer, run.state);
        double time = run.time;
        for (std::uint64_t i = 0; i < frames; ++i) time = time + seconds * rate;
        run.time = time;
    }
}

void Animator::catch_up() const {
    // A dozing animator has nothing to catch up, as the pass moves its clocks each frame.
    if (!rest_.on) return;
    // Playing the missed frames changes no answer: it gives the times they already stand for.
    world().service<AnimationSystem>().catch_up(const_cast<Animator&>(*this));
}

void Animator::wake(bool replay) {
    rest_.dozing = false;
    if (rest_.on) world().service<AnimationSystem>().wake(*this, replay);
}

// ---------------------------------------------------------------- advancing

void Animator::update(float dt) {
    // Matters when update is called directly on a resting animator: the missed frames are played
    // before this one.
    wake();
    if (!plan_ || !created()) return;
    // Handlers may replace the controller while this runs; keep the current one alive.
    auto plan = plan_;
    const double seconds = std::isfinite(dt) && dt > 0.0f ? dt : 0.0;
    const std::uint64_t binding = binding_;
    // Filled by advance_layer for the base layer and used up by apply_root, so it covers a single
    // update.
    root_displacement_ = Vec3(0.0f);
    for (int layer = 0; layer < layer_count(); ++layer) {
        advance_layer(layer, seconds);
        // After a reset or a new controller the layer count and states may differ, so the
        // remaining layers wait for the next frame.
        if (binding_ != binding || !is_active_and_enabled()) break;
    }
    apply_root(seconds);
}

bool Animator::unchanged(int layer, std::uint64_t binding, std::uint64_t generation) const {
    // binding_ is compared first on purpose: after a controller change runs_ may be shorter, and
    // the index would be out of range.
    return binding_ == binding && runs_[layer].generation == generation && is_active_and_enabled();
}

// Gives passes of the clip per second: speed 2, parameter 0.5 and a clip of 4 seconds make 0.25.
// Negative, infinite and not-a-number results become 0, so time does not run backwards.
double Animator::rate_of(int layer, int state) const {
    const PlanState& s = plan_->layers()[layer].states[state];
    double multiplier = s.speed_parameter >= 0 ? values_[s.speed_parameter].f : 1.0;
    double rate = s.def->speed() * multiplier / s.def->clip_length();
    return std::isfinite(rate) && rate > 0.0 ? rate : 0.0;
}

bool Animator::conditions_hold(int layer, int transition) const {
    for (const auto& c : plan_->layers()[layer].transitions[transition].conditions) {
        const ParamType type = controller_->parameters()[c.parameter].type;
        const Value& v = values_[c.parameter];
        const double number = type == ParamType::Int ? static_cast<double>(v.i) : static_cast<double>(v.f);
        // An int parameter is compared with the rounded threshold: for 2.6, Equals holds at 3 and
        // Greater from 4 on.
        const double threshold = type == ParamType::Int ? std::round(c.threshold) : c.threshold;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Greater: ok = number > threshold; break;
            case ConditionMode::Less: ok = number < threshold; break;
            case ConditionMode::Equals: ok = number == threshold; break;
            case ConditionMode::NotEquals: ok = number != threshold; break;
            case ConditionMode::True:
            case ConditionMode::Trigger: ok = v.b; break;
            case ConditionMode::False: ok = !v.b; break;
        }
        if (!ok) return false;
    }
    // A transition without conditions gets here directly and so counts as holding.
    return true;
}

// Returns the first transition that may be taken now, any-state ones before the state's own, or
// -1. The order in the plan therefore decides between several that hold.
int Animator::ready_transition(int layer) const {
    const PlanLayer& L = plan_->layers()[layer];
    const LayerRun& run = runs_[layer];
    const PlanState& current = L.states[run.state];
    const bool idle = run.idle_generation == run.generation && run.idle_version == values_version_;
    auto ready = [&](int t, bool from_any) {
        const PlanTransition& tr = L.transitions[t];
        if (idle && !tr.has_exit_time) return false;
        if (from_any && tr.to == run.state && !tr.to_self) return false;
        // A looping state is left at exit-time crossings only (see exit_crossing); a one-pass
        // state any moment after its exit time.
        if (tr.has_exit_time && (current.def->loop() || run.time < tr.exit_time)) return false;
        return conditions_hold(layer, t);
    };
    for (int t : L.any_state)
        if (ready(t, true)) return t;
    for (int t : current.transitions)
        if (ready(t, false)) return t;
    // Remembers that nothing was ready. Transitions without an exit time are skipped until the
    // generation or the values change; those with one depend on the moving clock and are tested
    // again.
    run.idle_generation = run.generation;
    run.idle_version = values_version_;
    return -1;
}

// Finds the earliest exit time after from and up to to whose conditions hold, and writes it to at.
// On a tie the one considered first stays; with no result at keeps its value.
int Animator::exit_crossing(int layer, double from, double to, double& at) const {
    const PlanLayer& L = plan_->layers()[layer];
    const LayerRun& run = runs_[layer];
    const PlanState& current = L.states[run.state];
    int best = -1;
    auto consider = [&](int t, bool from_any) {
        const PlanTransition& tr = L.transitions[t];
        if (!tr.has_exit_time) return;
        if (from_any && tr.to == run.state && !tr.to_self) return;
        double x = tr.exit_time;
        // For an exit time of 0.75 and from at 2.9, floor(2.15) + 1 adds 3 and gives 3.75.
        // Standing exactly on 0.75 gives 1.75, so a crossing is not met twice.
        if (current.def->loop() && x <= from) x += std::floor(from - x) + 1.0;  // the next pass's
        if (x <= from || x > to) return;
        if (best >= 0 && x >= at) return;
        if (!conditions_hold(layer, t)) return;
        best = t;
        at = x;
    };
    for (int t : L.any_state) consider(t, true);
    for (int t : current.transitions) consider(t, false);
    return best;
}

void Animator::advance_layer(int layer, double seconds) {
    const std::uint64_t binding = binding_;
    if (runs_[layer].state < 0) return;
    if (runs_[layer].entry_pending) {
        // Cleared before the callbacks, so a play() from inside one treats the entry state as
        // already entered and does not announce shared groups again.
        runs_[layer].entry_pending = false;
        const std::uint64_t generation = runs_[layer].generation;
        enter_callbacks(layer, -1);
        if (!unchanged(layer, binding, generation)) return;
    }
    double remaining = seconds;
    int hops = 0;
    while (true) {
        // Once the hops are used up, the rest of the frame plays in the current state with no
        // further transition.
        if (hops < kMaxHops) {
            int t = ready_transition(layer);
            if (t >= 0) {
                ++hops;
                take(layer, t);
                // The generation is not compared here, since take itself raises it.
                if (binding_ != binding || !is_active_and_enabled()) return;
                continue;
            }
        }
        LayerRun& run = runs_[layer];
        const PlanState& state = plan_->layers()[layer].states[run.state];
        const double rate = rate_of(layer, run.state);
        const double from = run.time;
        double to = from + remaining * rate;
        double exit_at = to;
        int exit = hops < kMaxHops ? exit_crossing(layer, from, to, exit_at) : -1;
        if (exit >= 0) to = exit_at;
        // Set before the events fire, so a handler that asks for the time reads the end of this
        // step.
        run.time = to;
        if (layer == 0) {
            // The root moves while the clip plays: one clip length of velocity per pass.
            double played = state.def->loop() ? to - from : std::clamp(to, 0.0, 1.0) - std::clamp(from, 0.0, 1.0);
            // played counts passes, and the clip length turns it into seconds of velocity. A
            // one-pass clip of 2 seconds going from 0.9 to 1.2 moves for 0.1 pass, or 0.2 seconds.
            root_displacement_ += state.def->root_velocity() * static_cast<float>(played * state.def->clip_length());
        }
        const std::uint64_t generation = run.generation;
        // The end point is included only when the state is left there. Otherwise an event exactly
        // at to belongs to the next advance, which starts on it, and so fires once.
        fire_events(layer, from, to, exit >= 0);
        if (!unchanged(layer, binding, generation) || exit < 0) return;
        // With 0.1 seconds left, a rate of 2 and an exit at 1.0 from 0.9, the old state uses 0.05
        // and the new one gets 0.05. The rate is above 0 here, since an exit lies past from.
        remaining = std::max(0.0, remaining - (to - from) / rate);
        ++hops;
        take(layer, exit);
        if (binding_ != binding || !is_active_and_enabled()) return;
    }
}

void Animator::take(int layer, int transition) {
    const PlanTransition& tr = plan_->layers()[layer].transitions[transition];
    for (const auto& c : tr.conditions)
        if (controller_->parameters()[c.parameter].type == ParamType::Trigger && values_[c.parameter].b) {
            values_[c.parameter].b = false;
            ++values_version_;
        }
    enter(layer, tr.to, 0.0);
}

void Animator::enter(int layer, int state, double time) {
    // The missed time matters for the other layers, which keep their states; this layer's clock is
    // overwritten below.
    wake();
    LayerRun& run = runs_[layer];
    // A state whose callbacks are still pending was never announced, so its groups must not count
    // as already entered.
    const int previous = run.entry_pending ? -1 : run.state;
    run.state = state;
    run.time = time;
    // Raised even when the same state is entered again, which ends an event run in progress for
    // the earlier visit.
    ++run.generation;
    if (!created()) {
        // Not on a live object yet: the callbacks wait for the first advance.
        run.entry_pending = true;
        return;
    }
    run.entry_pending = false;
    enter_callbacks(layer, previous);
}

void Animator::enter_callbacks(int layer, int previous) {
    // Holds the plan that the references below point into, in case a callback replaces the
    // controller.
    auto plan = plan_;
    const PlanLayer& L = plan->layers()[layer];
    const std::uint64_t binding = binding_;
    const std::uint64_t generation = runs_[layer].generation;
    const PlanState& now = L.states[runs_[layer].state];
    const std::vector<std::string> none;
    const auto& before = previous >= 0 ? L.states[previous].groups : none;
    for (const auto& group : now.groups) {
        // Groups shared with the previous state are not entered again: going from groups A and B
        // to B and C calls C's behaviours alone.
        if (std::find(before.begin(), before.end(), group) != before.end()) continue;
        for (const auto& b : L.def->group_behaviours(group)) {
            world().guarded("animator group " + group, [&] { b->on_group_enter(*this, group, layer); });
            // A callback that changed the state has had the new state's callbacks run inside its
            // own call, so the rest of this list is out of date.
            if (!unchanged(layer, binding, generation)) return;
        }
    }
    for (const auto& b : now.def->behaviours()) {
        world().guarded("animator state " + now.def->name(), [&] { b->on_state_enter(*this, *now.def, layer); });
        if (!unchanged(layer, binding, generation)) return;
    }
}

void Animator::fire_events(int layer, double from, double to, bool inclusive) {
    auto plan = plan_;
    const AnimState& state = *plan->layers()[layer].states[runs_[layer].state].def;
    const auto& events = state.events();
    if (events.empty() || to < from) return;
    const std::uint64_t binding = binding_;
    const std::uint64_t generation = runs_[layer].generation;
    auto inside = [&](double x) { return x >= from && (x < to || (inclusive && x == to)); };
    // An event at the very end of a pass (time 1) belongs to the pass before, so start one early.
    double first = state.loop() ? std::max(0.0, std::floor(from) - 1.0) : 0.0;
    // Bounds the loop when a huge frame spans very many passes. From 2.9 to 3.1 it covers passes 1
    // to 3, so an event at 1 fires at 3.0, ahead of one at 0.05 in the next pass. A one-pass clip
    // has pass 0 alone.
    double last = state.loop() ? std::min(std::floor(to), first + kMaxPasses) : 0.0;
    for (double pass = first; pass <= last; pass += 1.0)
        for (const auto& e : events) {
            if (!inside(pass + e.time)) continue;
            deliver(e);
            if (!unchanged(layer, binding, generation)) return;
        }
}

void Animator::deliver(const AnimEvent& event) {
    // The receivers are gathered before a handler runs, so handlers may add or remove components
    // without disturbing the walk; those gone by their turn are skipped.
    std::vector<Ref<Component>> receivers;
    for (Component* c : object().get_components<Component>()) {
        const HandlerTable* table = c->handlers();
        if (table && table->find(event.handler)) receivers.emplace_back(c);
    }
    if (receivers.empty()) {
        report_once("event:" + event.handler, "no component has a handler '" + event.handler + "' for an animation event");
        return;
    }
    for (auto& r : receivers) {
        if (!r) continue;
        world().guarded("animation event " + event.handler, [&] { call_handler(*r, event.handler, event.arg); });
    }
}

void Animator::apply_root(double seconds) {
    // Zero seconds would also divide by zero below, so a frame without time reaches no sink.
    if (!apply_root_motion_ || !(seconds > 0.0) || !is_active_and_enabled()) return;
    // Turns the displacement from the object's own space by its rotation after the handlers have
    // run. The sink gets it as a velocity: 0.05 moved in 0.02 seconds is 2.5 per second.
    const Vec3 moved = transform().rotation() * root_displacement_;
    if (RootMotionSink* sink = object().first_component<RootMotionSink>())
        sink->apply_root_motion(moved / static_cast<float>(seconds), identity_rotation(),
                                         static_cast<float>(seconds));
    else if (moved != Vec3(0.0f))
        transform().set_position(transform().position() + moved);
}

}  // namespace engine
