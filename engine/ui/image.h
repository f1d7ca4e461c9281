#pragma once
// A picture on a canvas: a sprite by name, a tint, and how much of it is filled.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    /// The sprite's name; empty for none (a plain tinted rectangle).
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string name) { sprite_ = std::move(name); }
    /// 0..1; other values are clamped, non-finite ones ignored.
    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float amount);

private:
    std::string sprite_;
    float fill_amount_ = 1.0f;
};

}  // namespace engine
