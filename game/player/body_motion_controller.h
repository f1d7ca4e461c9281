#pragma once
// Turns the player's body motion into the avatar's movement. The game state switches it off on
// the runner avatar when an event mode is chosen.

#include "engine/core/component.h"

class BodyMotionController : public engine::Component {};
