#pragma once
// The base of everything an interface draws (labels, images): a colour, and whether pointers
// can hit it. Interface raycasts find graphics.

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    /// Pointers hit only graphics that are raycast targets.
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }
    /// The colour's alpha times the alpha of the canvas groups above.
    float visible_alpha() const;

private:
    Color color_;
    bool raycast_target_ = true;
};

}  // namespace engine
