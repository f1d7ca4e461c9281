#pragma once
// The avatar's place among the runners of a race, worked out five times a second.

#include "engine/core/component.h"

class RaceRanking : public engine::Component {
public:
    /// The avatar's place, 1 = first; 0 until the first ranking.
    int playerPlace = 0;

    virtual void Startrace() {}
    virtual void Stoprace() {}
};
