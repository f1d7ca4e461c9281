#pragma once
// Counts how often an animator entered each state, from the state it shows after each frame (a
// state that starts over counts again).

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"

class StateWatch {
public:
    void Look(const engine::Animator& a) {
        const std::string& now = a.state_name();
        const double t = a.normalised_time();
        if (now != last_ || t < lastTime_) ++entered_[now];
        last_ = now;
        lastTime_ = t;
    }
    int Entered(std::string_view state) const {
        auto it = entered_.find(state);
        return it == entered_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int, std::less<>> entered_;
    std::string last_;
    double lastTime_ = 0.0;
};
