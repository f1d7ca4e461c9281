/*
 * Collects parameters and layers and returns references, so building calls can be chained. The
 * typed add calls all end in add_parameter, which stores the value as a float whatever the type
 * and refuses a name already taken. Layer 0 is made in the constructor, and base() relies on it
 * being there.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>
#include <stdexcept>

namespace engine {

const char* param_type_name(ParamType type) {
    switch (type) {
        case ParamType::Float: return "float";
        case ParamType::Int: return "int";
        case ParamType::Bool: return "bool";
        case ParamType::Trigger: return "trigger";
    }
    return "?";
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.emplace_back(kBaseLayerName);
}

AnimatorController& AnimatorController::add_parameter(std::string name, ParamType type, float value) {
    // Tested before the name is moved from. Unique names also let parameter_index stop at its
    // first match.
    if (parameter_index(name) >= 0)
        throw std::invalid_argument("controller " + name_ + " already has a parameter " + name);
    // A NaN or infinite start value becomes 0.
    parameters_.push_back(AnimParameter{std::move(name), type, std::isfinite(value) ? value : 0.0f});
    return *this;
}

AnimatorController& AnimatorController::add_float(std::string name, float value) {
    return add_parameter(std::move(name), ParamType::Float, value);
}
AnimatorController& AnimatorController::add_int(std::string name, int value) {
    return add_parameter(std::move(name), ParamType::Int, static_cast<float>(value));
}
AnimatorController& AnimatorController::add_bool(std::string name, bool value) {
    return add_parameter(std::move(name), ParamType::Bool, value ? 1.0f : 0.0f);
}
AnimatorController& AnimatorController::add_trigger(std::string name) {
    return add_parameter(std::move(name), ParamType::Trigger, 0.0f);
}

// Layer names are not checked for duplicates. The deque keeps references to earlier layers valid.
ControllerLayer& AnimatorController::add_layer(std::string name) { return layers_.emplace_back(std::move(name)); }

int AnimatorController::parameter_index(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
