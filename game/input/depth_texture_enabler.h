#pragma once
// Makes its camera render a depth texture.

#include "engine/core/component.h"

class DepthTextureEnabler : public engine::Component {
public:
    void on_start() override;
};
