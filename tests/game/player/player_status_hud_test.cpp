/*
 * Drives the status display one frame at a time: the tests write speed, signal, flap power and
 * game mode into the objects it reads, run a frame, and compare the bars, anchors and angles that
 * come out. The fixture adds a bird controller and flight beside the runner's, so a test can
 * change the mode and see which source feeds the display. The number of frames run is part of each
 * expectation, because a mode change reaches the position and the bars in different frames.
 */
#include "game/player/player_status_hud.h"

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/math/rotation.h"
#include "engine/store/store.h"
#include "game/player/bird_flight.h"

namespace {

// The status display with a second controller and a bird flight for the bird modes.
struct HudFixture : BodyFixture {
    engine::Object* birdObject = nullptr;
    BodyMotionController* birdBody = nullptr;
    BirdFlight* flight = nullptr;

    HudFixture() {
        motion->Rest(-1);
        world.build([&] {
            birdObject = &world.create("BirdBody");
            birdObject->set_active(false);  // only its fields are read
            birdBody = &birdObject->add<BodyMotionController>();
            flight = &birdObject->add<BirdFlight>();
        });
        status->birdController = birdBody;
        status->bird = flight;
        status->birdAnchorTravel = 4.0f;
    }
    engine::Object& BirdAnchor() { return *status->birdAnchor; }
};

// Pitches above 180 lose a full turn: 350 - 360 = -10 and 280 - 360 = -80, while 0, 10 and 89 pass
// unchanged.
TEST(PlayerStatusHud, HeadPitchIsTheLocalPitchWrappedIntoPlusMinusOneEighty) {
    HudFixture f;
    const struct {
        float pitch, expected;
    } cases[] = {{350, -10}, {280, -80}, {10, 10}, {0, 0}, {89, 89}};
    for (const auto& c : cases) {
        f.hud->transform().set_local_euler_angles({c.pitch, 0.0f, 0.0f});
        f.Run(BodyFixture::frame);
        EXPECT_NEAR(f.status->headPitch, c.expected, 1e-3) << c.pitch;
    }
}

TEST(PlayerStatusHud, TheFirstChildTurnsAgainstTheYawAndTheFollowerTakesIt) {
    HudFixture f;
    f.hud->transform().set_local_euler_angles({20.0f, 70.0f, 0.0f});
    f.Run(BodyFixture::frame);
    // For a yaw of 70 the child's local yaw reads 250, which is 70 + 180. The follower below gets
    // the 70 alone, with none of the display's pitch of 20.
    EXPECT_NEAR(f.hud->child(0).transform().local_euler_angles().y, 250.0f, 1e-3);
    const engine::Vec3 follower = f.status->yawFollower->transform().euler_angles();
    EXPECT_NEAR(follower.x, 0.0f, 1e-3);
    EXPECT_NEAR(follower.y, 70.0f, 1e-3);
}

TEST(PlayerStatusHud, TheSpeedBarShowsTheRunSpeedOutOfTwoHundredFifteen) {
    HudFixture f;
    // With the controller disabled its own update can't replace the speed written here.
    f.body->set_enabled(false);
    // 107.5 / 215 fills half the bar; 430 / 215 would be 2 and is held at 1.
    for (auto [speed, fill] : {std::pair{107.5f, 0.5f}, std::pair{215.0f, 1.0f}, std::pair{430.0f, 1.0f}}) {
        f.body->speed = speed;
        f.Run(BodyFixture::frame);
        EXPECT_FLOAT_EQ(f.status->speedBar->fill_amount(), fill) << speed;
    }
    f.body->signal = 0.4f;
    f.Run(BodyFixture::frame);
    EXPECT_FLOAT_EQ(f.status->energyBar->fill_amount(), 0.4f);
}

TEST(PlayerStatusHud, InTheBirdModesTheBarShowsHalfTheLiftAndTheAnchorSlidesWithIt) {
    HudFixture f;
    f.Run(BodyFixture::frame);
    f.state->gameMode = GameMode::RingFlight;
    f.flight->flapPower = 2.0f;
    f.Run(BodyFixture::frame);  // the mode is judged one frame late
    f.Run(BodyFixture::frame);
    EXPECT_FLOAT_EQ(f.status->speedBar->fill_amount(), 1.0f);
    // Half of flapPower 2 is 1, so the anchor slides the whole travel of 4 from z -9.72 to -13.72;
    // flapPower 1 slides it half as far, to -11.72.
    EXPECT_EQ(f.BirdAnchor().transform().local_position(), engine::Vec3(0.0f, 3.4f, -9.72f - 4.0f));
    f.flight->flapPower = 1.0f;
    f.Run(BodyFixture::frame);
    EXPECT_NEAR(f.BirdAnchor().transform().local_position().z, -9.72f - 2.0f, 1e-5);
    // After this call the anchor stays at its home although flapPower 2 would slide it by 4 again.
    f.status->Resetcpos();
    f.flight->flapPower = 2.0f;
    f.Run(BodyFixture::frame);
    EXPECT_EQ(f.BirdAnchor().transform().local_position(), PlayerStatusHud::birdAnchorHome);
    f.status->Setcpos();
    EXPECT_FALSE(f.status->barFixed);
}

TEST(PlayerStatusHud, TheDisplayStandsOnTheAnchorOfTheModeAndTracksItsControllerAFrameLater) {
    HudFixture f;
    f.status->runnerAnchor->transform().set_position({1.0f, 2.0f, 3.0f});
    f.BirdAnchor().transform().set_position({-5.0f, 8.0f, 0.0f});
    f.body->set_enabled(false);
    f.body->signal = 0.3f;
    f.birdBody->signal = 0.7f;
    f.Run(BodyFixture::frame);
    EXPECT_EQ(f.hud->transform().position(), engine::Vec3(1.0f, 2.0f, 3.0f));

    f.state->gameMode = GameMode::FreeFlight;
    f.Run(BodyFixture::frame);
    EXPECT_EQ(f.status->gameMode, GameMode::FreeFlight);
    EXPECT_EQ(f.hud->transform().position(), f.BirdAnchor().transform().position());
    EXPECT_FLOAT_EQ(f.status->energyBar->fill_amount(), 0.3f);  // still the runner's signal in this frame
    f.Run(BodyFixture::frame);
    EXPECT_FLOAT_EQ(f.status->energyBar->fill_amount(), 0.7f);
    EXPECT_EQ(f.status->trackedController.get(), f.birdBody);
}

TEST(PlayerStatusHud, ItsStartOpensTheFirstEventsAndKeepsTheScreenAwake) {
    HudFixture f;
    // A stored 0 must be overwritten with 1, not taken as a choice already made.
    f.world.store().set_int(StoreKeys::EventKey(GameMode::Race, 0, 0, StoreKeys::eventOpenSuffix), 0);
    f.Run(BodyFixture::frame);
    EXPECT_EQ(f.world.device().sleep_timeout, engine::DeviceInfo::kNeverSleep);
    auto open = [&](int mode, int area, int difficulty) {
        // The default of -1 tells a key that was never written from one stored as 0.
        return f.world.store().get_int(StoreKeys::EventKey(mode, area, difficulty, StoreKeys::eventOpenSuffix), -1);
    };
    // Counting over every mode, area and difficulty catches an event opened by mistake, which the
    // single checks below would miss.
    int flags = 0;
    for (int d = 0; d <= 2; ++d)
        for (int mode = 0; mode < GameMode::count; ++mode)
            for (int area = 0; area < 10; ++area)
                if (open(mode, area, d) == 1) ++flags;
    EXPECT_EQ(flags, 21);
    EXPECT_EQ(open(GameMode::Race, 0, 0), 1);
    EXPECT_EQ(open(GameMode::PendulumChallenge, 2, 0), 1);
    EXPECT_EQ(open(GameMode::JumpDuckCourse, 3, 0), 1);
    EXPECT_EQ(open(GameMode::SitupDuel, 0, 1), 1);
    EXPECT_EQ(open(GameMode::PlatformStages, 1, 1), -1);
    EXPECT_EQ(open(GameMode::Race, 0, 2), -1);
}

TEST(PlayerStatusHud, TheEnergyBarCanBeSetFromTheScene) {
    HudFixture f;
    f.Run(BodyFixture::frame);
    EXPECT_TRUE(engine::call_handler(*f.status, "SetEnergyhBar", 0.25f));
    EXPECT_FLOAT_EQ(f.status->energyBar->fill_amount(), 0.25f);
    // No frame runs between the calls and the checks, since a frame would fill the bar from the
    // controller's signal again.
    f.status->SetEnergyhBar(3.0f);
    EXPECT_FLOAT_EQ(f.status->energyBar->fill_amount(), 1.0f);
}

}  // namespace
