#include <gtest/gtest.h>

#include "engine/audio/audio_log.h"
#include "engine/core/handlers.h"
#include "engine/store/store.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/race_runner.h"
#include "game/state/store_keys.h"
#include "tests/game/player/ground_fixture.h"

namespace {

using namespace groundtest;

// One footstep per surface: its clip once on the feet's source, with a pitch drawn from the
// surface's range (the pitch applies to the step just started).
TEST(GroundFootsteps, EachSurfacePlaysItsClipWithinItsPitchRange) {
    const struct {
        const char* surface;
        const char* clip;
        float lowest, highest;
    } rows[] = {
        {"Track", "track", 0.4f, 0.5f},  {"Gravel", "gravel", 0.8f, 1.1f}, {"Road", "road", 0.4f, 0.6f},
        {"Room", "room", 0.48f, 0.5f},   {"Sand", "sand", 0.58f, 0.6f},   {"Ice", "ice", 0.48f, 0.5f},
        {"Wood", "wood", 0.48f, 0.5f},
    };
    GroundScene s(1, 0);
    s.Step();
    for (const auto& r : rows) {
        for (int i = 0; i < 20; ++i) {
            s.Sounds().clear();
            s.Probe().surfaceName = r.surface;
            engine::call_handler(s.Probe(), "PlayStepSound");
            ASSERT_EQ(s.Sounds().plays().size(), 1u) << r.surface;
            const engine::AudioPlay& step = s.Sounds().plays().front();
            EXPECT_EQ(step.clip, r.clip);
            EXPECT_EQ(step.source, "Feet");
            EXPECT_GE(step.pitch, r.lowest) << r.surface;
            EXPECT_LE(step.pitch, r.highest) << r.surface;
        }
    }
}

TEST(GroundFootsteps, NoFootstepWhenOffOffTheAvatarOrOnAnotherSurface) {
    GroundScene s(1, 0);
    s.Step();
    auto stepOn = [&](const char* surface) {
        s.Sounds().clear();
        s.Probe().surfaceName = surface;
        s.Probe().PlayStepSound();
        return s.Sounds().plays().size();
    };
    EXPECT_EQ(stepOn("Trackb"), 0u);
    EXPECT_EQ(stepOn(GroundSurface::fallbackName.data()), 0u);
    EXPECT_EQ(stepOn(""), 0u);
    s.Probe().footstepsOff = 1;
    EXPECT_EQ(stepOn("Gravel"), 0u);
    s.Probe().footstepsOff = 0;
    s.avatar->set_tag(std::string(SceneNames::racerTag));
    EXPECT_EQ(stepOn("Gravel"), 0u);
    s.avatar->set_tag(std::string(SceneNames::avatarTag));
    EXPECT_EQ(stepOn("Gravel"), 1u);
}

TEST(GroundFootsteps, TheStoredOptionIsTakenAtStart) {
    GroundScene s(1, 0);
    s.world.store().set_int(StoreKeys::footstepsSetting, 1);
    s.Step();
    EXPECT_EQ(s.Probe().footstepsOff, 1);
    EXPECT_TRUE(s.Probe().retintPending);
}

// A fall sounds on the feet's source, and once more from the avatar's own source in the next
// physics step; the 1 s step clears the flag again.
TEST(GroundFallSound, PlaysOnTheFeetThenOnceMoreFromTheAvatar) {
    GroundScene s(1, 0);
    s.Step();
    s.Sounds().clear();
    engine::call_handler(s.Probe(), "EnfallSound");
    EXPECT_TRUE(s.Probe().fallSoundPending);
    ASSERT_EQ(s.Sounds().plays().size(), 1u);
    EXPECT_EQ(s.Sounds().plays()[0].source, "Feet");

    s.Step();
    ASSERT_EQ(s.Sounds().count("fall"), 2u);
    EXPECT_EQ(s.Sounds().plays()[1].source, "RunnerAvatar");
    EXPECT_FALSE(s.Probe().fallSoundPending);
    s.Step(5);
    EXPECT_EQ(s.Sounds().count("fall"), 2u);

    s.Probe().fallSoundPending = true;
    s.world.run_for(1.0, 0.02);  // each physics step plays a pending fall: once here
    EXPECT_EQ(s.Sounds().count("fall"), 3u);
}

TEST(GroundFallSound, TheOneSecondStepClearsThePendingSound) {
    GroundScene s(1, 0);
    s.Step();
    s.Probe().EnfallSound();
    s.Probe().fallSoundPending = true;
    // Frames without physics steps: only the 1 s step can clear it.
    for (int i = 0; i < 60; ++i) s.world.step(0.02, 0);
    EXPECT_FALSE(s.Probe().fallSoundPending);
    EXPECT_EQ(s.Sounds().count("fall"), 1u);
}

TEST(GroundProbe, TheCollisionOffStepReleasesTheRunnersSteeringAfterHalfASecond) {
    GroundScene s(1, 0);
    auto& runner = s.avatar->add<RaceRunner>([](RaceRunner& r) { r.holdSteering = true; });
    s.Step();
    engine::call_handler(s.Probe(), "Colff");
    s.world.run_for(0.4, 0.02);
    EXPECT_TRUE(runner.holdSteering);
    s.world.run_for(0.2, 0.02);
    EXPECT_FALSE(runner.holdSteering);
}

}  // namespace
