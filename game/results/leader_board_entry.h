#pragma once
// One recorded run of an event's leaderboard.

struct LeaderBoardEntry {
    /// Races and count-down runs: the score the results board passes; duels: the player's
    /// repetitions.
    int score = 0;
    /// Races and count-down runs: the second score passed; duels: the rival's repetitions.
    int secondScore = 0;
    /// Seconds: the run's elapsed time (races, duels) or the time left at its end (count-down).
    float time = 0.0f;

    LeaderBoardEntry() = default;
    LeaderBoardEntry(int score, int secondScore, float time)
        : score(score), secondScore(secondScore), time(time) {}
    bool operator==(const LeaderBoardEntry&) const = default;
};
