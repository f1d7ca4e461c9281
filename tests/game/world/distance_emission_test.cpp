#include "game/world/distance_emission.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;
using engine::Vec3;

struct SprayScene : Scene {
    engine::ParticleSystem* spray = nullptr;
    engine::Object* target = nullptr;
    DistanceEmission* d = nullptr;
    SprayScene(float distance, float multiplier = 1.0f, float nearDistance = 150.0f,
               float farDistance = 500.0f) {
        target = &Make("Player", {distance, 0.0f, 0.0f});
        engine::Object& o = Make("Fountain");
        spray = &o.add<engine::ParticleSystem>();
        spray->rate_over_time_multiplier = multiplier;
        d = &o.add<DistanceEmission>([&](DistanceEmission& e) {
            e.target = *target;
            e.nearDistance = nearDistance;
            e.farDistance = farDistance;
        });
        Frames(1);
    }
    float Rate() const { return spray->rate_over_time_multiplier; }
};

// Emission switches fully on within the near distance and off beyond it: at start by a plain
// comparison, then at every check by the truncated step; exactly at the near distance the start
// says off and the checks say on. The base rate is the multiplier as a whole number.
TEST(DistanceEmission, SwitchesAtTheNearDistanceAtStartAndAtEveryCheck) {
    struct Case {
        float distance, multiplier;
        float atStart, atCheck;
    };
    for (const Case c : {Case{149.0f, 1.0f, 1.0f, 1.0f}, Case{150.0f, 1.0f, 0.0f, 1.0f},
                         Case{151.0f, 1.0f, 0.0f, 0.0f}, Case{400.0f, 1.0f, 0.0f, 0.0f},
                         Case{10.0f, 2.7f, 2.0f, 2.0f}, Case{600.0f, 2.7f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        SprayScene s(c.distance, c.multiplier);
        EXPECT_EQ(s.Rate(), c.atStart);
        s.Run(1.05);
        EXPECT_EQ(s.Rate(), c.atCheck);
    }
    // The check follows the target as it moves away and back.
    SprayScene s(10.0f);
    s.target->transform().set_position({300.0f, 0.0f, 0.0f});
    s.Run(1.05);
    EXPECT_EQ(s.Rate(), 0.0f);
    s.target->transform().set_position({0.0f, 100.0f, 0.0f});
    s.Run(1.0);
    EXPECT_EQ(s.Rate(), 1.0f);
}

// Equal near and far distances would divide by zero: the step then lies at the near distance.
TEST(DistanceEmission, EqualDistancesStillGiveAStep) {
    EXPECT_EQ(DistanceEmission::EmissionStep(100.0f, 100.0f, 100.0f), 1);
    EXPECT_EQ(DistanceEmission::EmissionStep(100.5f, 100.0f, 100.0f), 0);
    EXPECT_EQ(DistanceEmission::EmissionStep(INFINITY, 150.0f, 500.0f), 0);
    EXPECT_EQ(DistanceEmission::EmissionStep(NAN, 150.0f, 500.0f), 0);
    SprayScene s(50.0f, 3.0f, 100.0f, 100.0f);
    s.Run(1.05);
    EXPECT_EQ(s.Rate(), 3.0f);
    EXPECT_EQ(s.Problems(), 0u);
}

}  // namespace
