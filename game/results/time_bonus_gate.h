#pragma once
// A course gate that adds seconds to a count-down run (or ends the event).

#include "engine/core/component.h"

class TimeBonusGate : public engine::Component {};
