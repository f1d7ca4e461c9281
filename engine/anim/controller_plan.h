#pragma once
// A controller with its names turned into indexes, made when an animator takes the controller.
// What cannot be resolved (a transition to an unknown state, a condition on an unknown or
// unsuitable parameter) is left out and listed in problems().

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

struct PlanCondition {
    ConditionMode mode;
    int parameter;
    float threshold;
};

struct PlanTransition {
    int to = -1;
    bool to_self = false;
    bool has_exit_time = false;
    double exit_time = 0.0;
    std::vector<PlanCondition> conditions;
};

struct PlanState {
    const AnimState* def = nullptr;
    int speed_parameter = -1;
    /// The group paths holding the state, outermost first ("A", "A/B").
    std::vector<std::string> groups;
    /// This state's own transitions (indexes into PlanLayer::transitions), in priority order.
    std::vector<int> transitions;
};

struct PlanLayer {
    const ControllerLayer* def = nullptr;
    std::vector<PlanState> states;
    std::vector<PlanTransition> transitions;
    /// Transitions from any state, checked before a state's own.
    std::vector<int> any_state;
    int entry = -1;
};

class ControllerPlan {
public:
    /// Keeps the controller alive as long as the plan, which points into it.
    explicit ControllerPlan(std::shared_ptr<const AnimatorController> controller);

    const std::vector<PlanLayer>& layers() const { return layers_; }
    const std::vector<std::string>& problems() const { return problems_; }
    /// A state's index in its layer, or -1.
    int state_index(int layer, std::string_view name) const;

private:
    PlanLayer plan_layer(const AnimatorController& c, const ControllerLayer& layer);
    bool plan_transition(const AnimatorController& c, const PlanLayer& layer, const AnimTransition& t,
                         PlanTransition& out);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<PlanLayer> layers_;
    std::vector<std::string> problems_;
};

}  // namespace engine
