#pragma once
// The results board: enabling it judges the finished run, stores it and shows the outcome.

#include "engine/core/component.h"

class EventResultBoard : public engine::Component {};
