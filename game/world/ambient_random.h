#pragma once
// The random numbers of the world's background life (the flock, the tints, the bursts): a
// stream of their own, apart from the engine's, so that the scenery never changes how an event
// plays out, and the same on every run. Tests may reset it to a start value of their own.

#include "engine/math/random.h"

namespace engine {
class World;
}

struct AmbientRandom {
    static constexpr unsigned long long defaultStart = 0x6a09e667f3bcc908ull;

    explicit AmbientRandom(engine::World&) : random(defaultStart) {}
    engine::Random random;

    /// The stream of `world`.
    static engine::Random& Of(engine::World& world);
};
