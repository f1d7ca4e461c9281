#pragma once
// An event controller whose own steps do not run: scenes that only read or set its flags.

#include "game/state/event_controller.h"

namespace testsupport {

struct QuietController : EventController {
    void on_create() override {}
    void frame_step() override {}
};

}  // namespace testsupport
