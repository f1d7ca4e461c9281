#pragma once
// The avatar's place against the checkpoint-race rival, worked out five times a second.

#include "engine/core/component.h"

class DuelRanking : public engine::Component {
public:
    /// The avatar's place, 1 or 2; 0 until the first ranking.
    int playerPlace = 0;

    virtual void Startrace() {}
    virtual void Stoprace() {}
};
