#pragma once
// A platform that moves while an event runs.

#include "engine/core/component.h"

class MovingPlatform : public engine::Component {};
