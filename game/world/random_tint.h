#pragma once
// Gives its object's renderer a colour of its own, chosen once at start: a property block
// overrides one colour of the material for this renderer only.

#include <string>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/render/property_block.h"

class RandomTint : public engine::Component {
public:
    engine::PropertyBlock propertyBlock;
    std::string tintColorProperty;
    engine::Color tint;

    void on_start() override;
};
