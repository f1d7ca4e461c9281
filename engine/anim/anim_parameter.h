#pragma once
// A parameter of an animator controller: its name, its type and the value it starts with.

#include <string>

namespace engine {

enum class ParamType { Float, Int, Bool, Trigger };

struct AnimParameter {
    std::string name;
    ParamType type = ParamType::Float;
    /// Starting value; an int parameter starts at the rounded number, a bool or trigger at != 0.
    float default_value = 0.0f;
};

/// "float", "int", "bool" or "trigger", for log lines.
const char* param_type_name(ParamType type);

}  // namespace engine
