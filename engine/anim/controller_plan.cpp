/*
 * Resolves a controller's names into indexes, layer by layer. Within a layer the states come
 * first, then the entry, then the transitions, because the last two are looked up among the
 * planned states. A name that fails to resolve adds a line to problems_ and planning goes on, so
 * one bad transition does not cost the rest.
 */
#include "engine/anim/controller_plan.h"

namespace engine {

namespace {

// Comparisons need a number, so they take Float or Int; the other modes take Bool or Trigger
// interchangeably.
bool suits(ConditionMode mode, ParamType type) {
    switch (mode) {
        case ConditionMode::Greater:
        case ConditionMode::Less:
        case ConditionMode::Equals:
        case ConditionMode::NotEquals: return type == ParamType::Float || type == ParamType::Int;
        case ConditionMode::True:
        case ConditionMode::False:
        case ConditionMode::Trigger: return type == ParamType::Bool || type == ParamType::Trigger;
    }
    return false;
}

// Lists a group and its ancestors, outermost first: "A/B/C" gives "A", "A/B", "A/B/C". An empty
// group gives an empty list.
std::vector<std::string> group_paths(const std::string& group) {
    std::vector<std::string> out;
    if (group.empty()) return out;
    for (std::size_t at = group.find('/'); at != std::string::npos; at = group.find('/', at + 1))
        out.push_back(group.substr(0, at));
    out.push_back(group);
    return out;
}

}  // namespace

ControllerPlan::ControllerPlan(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    // The argument has been moved from by now, so the member is read. It must not be null. The
    // plan keeps pointers to these layers and their states.
    for (const auto& layer : controller_->layers()) layers_.push_back(plan_layer(*controller_, layer));
}

int ControllerPlan::state_index(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].def->name() == name) return static_cast<int>(i);
    return -1;
}

PlanLayer ControllerPlan::plan_layer(const AnimatorController& c, const ControllerLayer& layer) {
    PlanLayer out;
    out.def = &layer;
    auto index_of = [&](std::string_view name) {
        for (std::size_t i = 0; i < out.states.size(); ++i)
            if (out.states[i].def->name() == name) return static_cast<int>(i);
        return -1;
    };
    for (const auto& s : layer.states()) {
        PlanState ps;
        ps.def = &s;
        ps.groups = group_paths(s.group());
        if (!s.speed_param().empty()) {
            ps.speed_parameter = c.parameter_index(s.speed_param());
            // An index kept here always names a Float parameter; an unknown name or another type
            // is reported and falls back to -1, the same as having no speed parameter.
            if (ps.speed_parameter < 0 || c.parameters()[ps.speed_parameter].type != ParamType::Float) {
                problems_.push_back("state " + s.name() + ": speed parameter '" + s.speed_param() +
                                    "' is not a float parameter");
                ps.speed_parameter = -1;
            }
        }
        out.states.push_back(std::move(ps));
    }
    if (!out.states.empty()) {
        // An unknown entry name falls back to the first state, so entry is -1 only in a layer
        // without states.
        out.entry = index_of(layer.entry());
        if (out.entry < 0) {
            problems_.push_back("layer " + layer.name() + ": no entry state '" + layer.entry() + "'");
            out.entry = 0;
        }
    }
    for (const auto& t : layer.transitions()) {
        PlanTransition pt;
        // Runs before the source is checked, so a transition with both ends unknown reports only
        // its target.
        if (!plan_transition(c, out, t, pt)) continue;
        int from = t.from_any_state() ? -1 : index_of(t.from());
        if (!t.from_any_state() && from < 0) {
            problems_.push_back("transition " + t.from() + " -> " + t.to() + ": no state '" + t.from() + "'");
            continue;
        }
        out.transitions.push_back(std::move(pt));
        int index = static_cast<int>(out.transitions.size()) - 1;
        // Unknown sources were skipped above, so a negative value here can only mean any state.
        // The index counts kept transitions only: if the second of three is dropped, the third
        // gets index 1. Both lists keep the order of adding.
        if (from < 0) out.any_state.push_back(index);
        else out.states[from].transitions.push_back(index);
    }
    return out;
}

bool ControllerPlan::plan_transition(const AnimatorController& c, const PlanLayer& layer, const AnimTransition& t,
                                     PlanTransition& out) {
    const std::string label = "transition " + (t.from_any_state() ? std::string("(any state)") : t.from()) + " -> " + t.to();
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].def->name() == t.to()) out.to = static_cast<int>(i);
    if (out.to < 0) {
        problems_.push_back(label + ": no state '" + t.to() + "'");
        return false;
    }
    out.to_self = t.to_self();
    out.has_exit_time = t.exit_time().has_value();
    out.exit_time = t.exit_time().value_or(0.0f);
    for (const auto& cond : t.conditions()) {
        int p = c.parameter_index(cond.parameter);
        if (p < 0) {
            problems_.push_back(label + ": no parameter '" + cond.parameter + "'");
            // One bad condition drops the whole transition; keeping it with a condition fewer
            // would make it easier to satisfy.
            return false;
        }
        if (!suits(cond.mode, c.parameters()[p].type)) {
            problems_.push_back(label + ": parameter '" + cond.parameter + "' is a " +
                                param_type_name(c.parameters()[p].type) + " and cannot be tested so");
            return false;
        }
        out.conditions.push_back(PlanCondition{cond.mode, p, cond.threshold});
    }
    return true;
}

}  // namespace engine
