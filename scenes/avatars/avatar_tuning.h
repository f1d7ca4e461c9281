#pragma once
// The tuning values that the world scene gives the player's avatars: working thresholds of the
// body-motion detector (a new player runs before any sensitivity is chosen), the jump and leap
// strengths, the waits of the delayed steps and the bird's flight.

class BirdFlight;
class BodyMotionController;

namespace scenes {

/// The runner avatar's body-motion controller, in free roam.
void TuneRunnerAvatar(BodyMotionController& body);
/// The bird avatar's body-motion controller and flight.
void TuneBirdAvatar(BodyMotionController& body, BirdFlight& flight);

}  // namespace scenes
