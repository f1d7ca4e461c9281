#pragma once
// Turns its object about an axis every frame.

#include "engine/core/component.h"

class AxisRotator : public engine::Component {};
