#pragma once
// An animator controller: the parameters and the layers of states that animators run. It is
// scene content, built once in code and shared by every animator that uses it:
//
//   auto c = std::make_shared<engine::AnimatorController>("runner");
//   c->add_float("speedParam", 1.0f).add_trigger("jump");
//   c->add_state("Run").tag("RUN").clip_length(0.8f).loop(true).root_velocity({0, 0, 1})
//       .speed_param("speedParam");
//   c->add_state("Jump").clip_length(0.6f);
//   c->add_transition("Run", "Jump").when_trigger("jump");
//   c->add_transition("Jump", "Run").exit_time(0.9f);
//
// The state and transition calls without a layer go to the base layer (layer 0). Finish building
// before giving the controller to animators: an animator reads it when it takes it.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_parameter.h"
#include "engine/anim/controller_layer.h"

namespace engine {

inline constexpr const char* kBaseLayerName = "Base Layer";

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "controller");

    // Parameters; a name already used throws std::invalid_argument.
    AnimatorController& add_float(std::string name, float value = 0.0f);
    AnimatorController& add_int(std::string name, int value = 0);
    AnimatorController& add_bool(std::string name, bool value = false);
    AnimatorController& add_trigger(std::string name);

    // The base layer.
    AnimState& add_state(std::string name) { return base().add_state(std::move(name)); }
    AnimTransition& add_transition(std::string from, std::string to) {
        return base().add_transition(std::move(from), std::move(to));
    }
    AnimTransition& from_any_state(std::string to) { return base().from_any_state(std::move(to)); }
    AnimatorController& set_entry(std::string state) {
        base().set_entry(std::move(state));
        return *this;
    }
    AnimatorController& add_group_behaviour(std::string group, std::shared_ptr<StateBehaviour> b) {
        base().add_group_behaviour(std::move(group), std::move(b));
        return *this;
    }

    /// A further layer (index 1, 2 ...), advanced after the base layer. Root motion comes only
    /// from the base layer.
    ControllerLayer& add_layer(std::string name);
    ControllerLayer& base() { return layers_.front(); }
    const ControllerLayer& base() const { return layers_.front(); }
    const std::deque<ControllerLayer>& layers() const { return layers_; }

    const std::string& name() const { return name_; }
    const std::vector<AnimParameter>& parameters() const { return parameters_; }
    /// Index into parameters(), or -1.
    int parameter_index(std::string_view name) const;

private:
    AnimatorController& add_parameter(std::string name, ParamType type, float value);

    std::string name_;
    std::vector<AnimParameter> parameters_;
    std::deque<ControllerLayer> layers_;
};

}  // namespace engine
