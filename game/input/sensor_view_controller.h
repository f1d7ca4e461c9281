#pragma once
// The head-tracking view for devices without a gyroscope. The menus and the world only switch it
// on and off; this stand-in holds nothing else until the view control work brings the real one.

#include "engine/core/component.h"

class SensorViewController : public engine::Component {};
