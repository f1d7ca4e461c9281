#pragma once
// The avatar's place among the runners of a race (up to four opponents), worked out five times
// a second; the results board and the host's comment read `playerPlace`.

#include "game/state/runner_ranking.h"

class RaceRanking : public RunnerRanking {
public:
    RaceRanking() : RunnerRanking(5) {}
};
