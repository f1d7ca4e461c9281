#pragma once
// One test of a parameter that a transition needs to hold before it is taken.
//
// Greater / Less compare a float or int parameter with the threshold; Equals / NotEquals an int
// (or float, exactly); True / False a bool or trigger; Trigger a trigger (or bool). A transition
// that is taken consumes every trigger its conditions test.

#include <string>

namespace engine {

enum class ConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct AnimCondition {
    ConditionMode mode = ConditionMode::True;
    std::string parameter;
    float threshold = 0.0f;
};

}  // namespace engine
