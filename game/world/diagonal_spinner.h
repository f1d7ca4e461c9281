#pragma once
// Turns a quarter circle a second about the line through its position along its up plus its
// right.

#include "engine/core/component.h"

class DiagonalSpinner : public engine::Component {
public:
    void frame_step() override;
};
