#pragma once
// The avatar's place against the one rival of a checkpoint race, worked out five times a
// second; the results board and the host's comment read `playerPlace`.

#include "game/state/runner_ranking.h"

class DuelRanking : public RunnerRanking {
public:
    DuelRanking() : RunnerRanking(2) {}
};
