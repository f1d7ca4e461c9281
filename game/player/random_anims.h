#pragma once
// An animator behaviour on a group of states: each time the animator enters the group it sets
// one integer parameter to a value drawn from a list, so that the group's transitions can branch
// on it. An empty list sets 0.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/state_behaviour.h"

class Randomanims : public engine::StateBehaviour {
public:
    static constexpr std::string_view defaultParameter = "RandomPick";

    std::string paramn{defaultParameter};
    /// Each entry is equally likely (so a value listed twice comes twice as often).
    std::vector<int> paramsa = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    void on_group_enter(engine::Animator& animator, std::string_view group, int layer) override;
};
