#pragma once
// How a finished event is judged: which group its mode belongs to, when it is won and which
// trophy tier its value reaches. Plain values in, plain values out.

#include "game/state/game_mode.h"

struct ResultRules {
    enum class Group { None, Race, Duel, CountDown };

    static constexpr unsigned raceModes = 0x380038;     // 3, 4, 5, 19, 20, 21
    static constexpr unsigned duelModes = 0x7c0;        // 6..10
    static constexpr unsigned countDownModes = 0x5804;  // 2, 11, 12, 14

    static constexpr Group GroupOf(int mode) {
        if (GameMode::InMask(mode, raceModes)) return Group::Race;
        if (GameMode::InMask(mode, duelModes)) return Group::Duel;
        if (GameMode::InMask(mode, countDownModes)) return Group::CountDown;
        return Group::None;
    }
    /// The checkpoint races take their place from the duel ranking, the other races from the
    /// race ranking.
    static constexpr bool IsCheckpointRace(int mode) { return (mode | 16) == 21; }
    /// A place of 0 (no ranking pass has run) wins too.
    static constexpr bool RaceWon(int place) { return place < 2; }
    /// A tie loses.
    static constexpr bool DuelWon(int playerScore, int rivalScore) {
        return rivalScore < playerScore;
    }
    /// Exactly 0 s left loses.
    static constexpr bool CountDownWon(float timeLeft) { return timeLeft > 0.0f; }

    /// The jump-and-duck course is won by lasting longer than this.
    static constexpr float jumpDuckWinSeconds = 90.0f;
    /// The courses that keep no records, judged as their host judges them: the jump-and-duck
    /// course by lasting long enough, the pyramid by reaching its end, the pendulum challenge by
    /// time left. A run ended early loses.
    static constexpr bool IsCourse(int mode) {
        return mode == GameMode::JumpDuckCourse || mode == GameMode::PyramidCourse ||
               mode == GameMode::PendulumChallenge;
    }
    static constexpr bool CourseWon(int mode, bool finished, float elapsedTime, float timeLeft) {
        if (!finished) return false;
        if (mode == GameMode::JumpDuckCourse) return elapsedTime > jumpDuckWinSeconds;
        if (mode == GameMode::PendulumChallenge) return CountDownWon(timeLeft);
        return true;
    }

    /// The thresholds of one event, tier 1 being the best, and which tiers are owned already.
    struct TierTest {
        float t1 = 0, t2 = 0, t3 = 0;
        bool owned1 = false, owned2 = false, owned3 = false;
    };

    /// The tier 1..3 that `value` earns, or 0. Races compare a time (lower is better), duels and
    /// count-down runs a score or the time left (higher is better); the bounds are inclusive and
    /// the first matching row wins. When the value reaches tier 1 with tier 1 owned, nothing is
    /// earned. A value that is not a number earns nothing.
    static constexpr int Tier(bool lowerIsBetter, float value, const TierTest& t) {
        auto atLeast = [&](float threshold) {  // as good as the threshold or better
            return lowerIsBetter ? value <= threshold : value >= threshold;
        };
        auto atMost = [&](float threshold) {
            return lowerIsBetter ? value >= threshold : value <= threshold;
        };
        if (atLeast(t.t1) && atLeast(t.t3) && atLeast(t.t2)) return t.owned1 ? 0 : 1;
        if (atMost(t.t1) && atLeast(t.t3) && atLeast(t.t2) && !t.owned2) return 2;
        if (atLeast(t.t3) && atMost(t.t1) && atMost(t.t2) && !t.owned3) return 3;
        return 0;
    }
};
