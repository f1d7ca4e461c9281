#pragma once
// Keeps a panel that stands in the world before the player's head inside the head camera's
// picture. The panel is laid out for a wide view; where its controls would reach past the
// picture's lower or side edges (a short window, a narrow one), it shrinks about the point at eye
// level until the farthest control stands inside, and it grows back when the view has room
// again. The point at eye level stays where it is, so a head at rest still looks at the same row.
// The fit follows the camera's field of view and shape, not where the head turns.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"

class PanelFit : public engine::Component {
public:
    /// The camera that sees the panel.
    engine::Ref<engine::Camera> camera;
    /// The panel's point at eye level (world), and the panel's own place and scale as laid out.
    engine::Vec3 eyePoint{0.0f};
    engine::Vec3 laidOutPosition{0.0f};
    float laidOutScale = 1.0f;
    /// How far from the picture's edges the farthest control keeps (a share of the half view).
    float margin = 0.04f;

    /// The share of the laid-out size the panel now has (1 when everything fits as laid out).
    float fit() const { return fit_; }
    /// Fits the panel now, whatever the view was before.
    void Refit();

    void on_start() override;
    void late_step() override;

private:
    float fit_ = 1.0f;
    float seenAspect_ = 0.0f;
    float seenView_ = 0.0f;
    bool seenOrthographic_ = false;
};
