#include "scenes/avatars/avatar_tuning.h"

#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/state/game_mode.h"

namespace scenes {

void TuneRunnerAvatar(BodyMotionController& body) {
    body.gameMode = GameMode::FreeRoam;
    // The step windows and reset levels of a neutral calibration.
    body.upWindowLow = 0.25f;
    body.upWindowHigh = 0.45f;
    body.downWindowLow = -0.45f;
    body.downWindowHigh = -0.25f;
    body.upResetLevel = 0.12f;
    body.downResetLevel = -0.12f;
    // Each half-step latched lifts the speed to the top within a few hundredths of a second;
    // between the halves it sinks as fast. A jog whose halves leave shorter gaps between them,
    // a harder or a quicker one, keeps the speed nearer the top: the race follows the effort.
    body.maxSpeed = 265.0f;
    body.accelerationTime = 0.035f;
    body.decelerationTime = 0.106f;
    body.jumpForceLimit = 400.0f;
    body.leapSpeed = 3.2f;
    body.courseJumpLift = 320.0f;
    body.duelJumpLift = 300.0f;
    body.motionStyle = 1;
    // A leap lasts a second, as an event's dialog sets it, and none runs before the first jump:
    // the avatar stands still until the player moves.
    body.leapDuration = 1.0f;
    body.leapTimer = body.leapDuration;
    body.moveResetDelay = 1.0f;
    body.jumpEndDelay = 0.3f;
    body.forwardJumpResetDelay = 0.6f;
    body.crouchRecoverDelay = 0.8f;
}

void TuneBirdAvatar(BodyMotionController& body, BirdFlight& flight) {
    body.gameMode = GameMode::RingFlight;
    // Below the flap level, so that each rise of the signal gives one flap.
    body.upResetLevel = 0.005f;
    body.moveResetDelay = 1.0f;
    // The bird never leaps: its animator has no leap states.
    body.leapTimer = body.leapDuration;
    flight.flapImpulse = 4.0f;
    flight.forwardDivisor = 10.0f;
}

}  // namespace scenes
