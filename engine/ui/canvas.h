#pragma once
// The root of a tree of interface elements: laid over the screen, or placed in the world as a
// flat panel. Headless, nothing is drawn; the canvas answers where its elements are.

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/ui/rect.h"

namespace engine {

enum class CanvasMode {
    Screen,  ///< covers the screen, in screen pixels divided by the scale factor
    World,   ///< a panel in the world, placed by its Transform
};

/// The ray an event camera casts through a screen point (world-space canvases).
using ScreenRay = std::function<std::optional<Ray>(const Vec2& screen)>;

/// Where a point or ray meets an element's plane.
struct CanvasHit {
    Vec2 local{0.0f};     ///< in the element's own space (its pivot at the origin)
    Vec3 point{0.0f};     ///< world point (world canvases) or the screen point with z 0
    float distance = 0;   ///< along the ray (world canvases), else 0
};

class Canvas : public Component {
public:
    CanvasMode render_mode() const { return mode_; }
    void set_render_mode(CanvasMode m) { mode_ = m; }
    /// Higher orders are drawn later, so in front.
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }
    /// A canvas inside another orders its elements by its own sort order only when this is set.
    bool override_sorting() const { return override_sorting_; }
    void set_override_sorting(bool on) { override_sorting_ = on; }
    /// Screen pixels per canvas unit (screen canvases); non-positive or non-finite is ignored.
    float scale_factor() const { return scale_factor_; }
    void set_scale_factor(float f);
    /// The smallest height in picture pixels a window draws this canvas's texts at, however
    /// small the canvas is shown (0, the default: none); a text drawn larger than it is laid out
    /// keeps its line breaks.
    float min_text_pixels() const { return min_text_pixels_; }
    void set_min_text_pixels(float pixels) { min_text_pixels_ = pixels > 0.0f ? pixels : 0.0f; }
    /// How screen points become rays for a world-space canvas (its event camera).
    void set_screen_ray(ScreenRay ray) { screen_ray_ = std::move(ray); }
    const ScreenRay& screen_ray() const { return screen_ray_; }

    /// No canvas above this one.
    bool is_root() const;
    /// The topmost canvas above (or this one); it decides mode and screen placement.
    const Canvas& root_canvas() const;
    /// The canvas whose sort order places this one's elements.
    const Canvas& sorting_canvas() const;
    /// The root canvas of the object's nearest canvas, or none.
    static Ref<Canvas> of(const Object& o);

    Vec2 screen_size() const;
    /// A screen canvas's area in its own units, centred on its origin; a world canvas's own
    /// rectangle transform (empty without one).
    Rect rect() const;

    /// Where a screen point meets an element of this (root) canvas, without bounds checks.
    std::optional<CanvasHit> locate(const Object& element, const Vec2& screen) const;
    /// Where a world ray meets an element (world canvases only; hits behind the origin miss).
    std::optional<CanvasHit> locate(const Object& element, const Ray& world_ray) const;
    /// The screen point of a point in an element's own space (screen canvases only).
    std::optional<Vec2> to_screen(const Object& element, const Vec2& local) const;

    /// Re-places the elements when the screen size or scale factor changed since last time.
    void refresh_layout();

    void on_create() override;
    void late_step() override;

private:
    Mat4 element_to_canvas(const Object& element) const;

    CanvasMode mode_ = CanvasMode::Screen;
    int sort_order_ = 0;
    bool override_sorting_ = false;
    float scale_factor_ = 1.0f;
    float min_text_pixels_ = 0.0f;
    ScreenRay screen_ray_;
    Vec2 laid_out_size_{-1.0f};
};

}  // namespace engine
