#pragma once
// Test stand-ins for an avatar's animator, wings and sound source.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/player/avatar_links.h"

// A state machine with the behaviour the game's animators have: play() is current at once;
// each frame (late) the current state advances, fires its events when their time goes by and,
// at the end of a pass, goes on to its next state; from the entry state a state is entered
// while its bool parameter is true.
class StandInAnimator : public AvatarAnimator {
public:
    struct State {
        explicit State(std::string_view n) : name(n) {}
        State& Length(float seconds) { return length = seconds, *this; }
        State& Loop() { return loop = true, *this; }
        State& Next(std::string_view state) { return next = state, *this; }
        State& Event(float at, std::string_view handler) { return events.emplace_back(at, handler), *this; }
        State& EnterWhen(std::string_view flag) { return enterWhen = flag, *this; }

        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::string next;  // at the end of a pass ("" = stay)
        std::vector<std::pair<float, std::string>> events;
        std::string enterWhen;  // bool parameter that enters it from the entry state
    };

    std::vector<State> states;
    std::string entry;
    std::string current;
    float time = 0.0f;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, int, std::less<>> triggerCount;
    std::vector<std::string> played;
    int enteredCount(std::string_view state) const {
        auto it = entered.find(state);
        return it == entered.end() ? 0 : it->second;
    }
    bool rootMotion = false;
    std::map<std::string, int, std::less<>> entered;

    void set_float(std::string_view name, float value) override { floats[std::string(name)] = value; }
    void set_bool(std::string_view name, bool value) override { bools[std::string(name)] = value; }
    bool get_bool(std::string_view name) const override {
        auto it = bools.find(name);
        return it != bools.end() && it->second;
    }
    void set_trigger(std::string_view name) override { ++triggerCount[std::string(name)]; }
    void play(std::string_view state) override {
        played.emplace_back(state);
        if (current != state) Enter(std::string(state));
    }
    bool is_state(std::string_view state) const override { return current == state; }
    void set_apply_root_motion(bool on) override { rootMotion = on; }

    void on_create() override {
        if (current.empty()) current = entry;
    }
    void late_step() override {
        const State* s = Find(current);
        if (current == entry) {
            for (const State& c : states)
                if (!c.enterWhen.empty() && get_bool(c.enterWhen)) {
                    Enter(c.name);
                    return;
                }
        }
        if (!s) return;
        const float before = time / s->length;
        time += world().time().delta_time;
        const float after = time / s->length;
        for (const auto& [at, handler] : s->events)
            if (before <= at && at < after)
                for (engine::Component* c : object().get_components<engine::Component>())
                    engine::call_handler(*c, handler);
        if (after >= 1.0f && !s->loop && !s->next.empty()) Enter(s->next);
        else if (after >= 1.0f && s->loop) time -= s->length;
    }

private:
    const State* Find(std::string_view name) const {
        for (const State& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
    void Enter(std::string state) {
        current = std::move(state);
        time = 0.0f;
        ++entered[current];
    }
};

class StandInWings : public AvatarWings {
public:
    float weights[2] = {0.0f, 0.0f};
    void set_blend_shape_weight(int index, float weight) override { weights[index] = weight; }
};

class StandInAudio : public AvatarAudio {
public:
    std::vector<std::string> oneShots;
    void play_one_shot(std::string_view clip) override { oneShots.emplace_back(clip); }
};
