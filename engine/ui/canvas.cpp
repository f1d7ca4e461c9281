/*
 * Converts between screen points, world rays and positions on an element's own z = 0 plane, and
 * passes size changes on to the elements. Screen canvases measure in pixels divided by the scale
 * factor from the screen's centre; world canvases need a ray, given directly or made by the screen
 * ray function. Layout is checked at creation, in late_step and on a new scale factor, but
 * elements are touched only when the resulting size differs.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr float kEdgeOn = 1e-6f;

/// Meets the plane z = 0 of a space given by `to_local`; `line` accepts hits behind the origin.
std::optional<float> meet_plane(const Mat4& to_local, const Vec3& origin, const Vec3& direction, bool line,
                                Vec2& local) {
    // The point takes w = 1 and the direction w = 0, so translation moves only the origin. The
    // direction is not normalised, so t means the same in local and world space.
    Vec3 o(to_local * Vec4(origin, 1.0f));
    Vec3 d(to_local * Vec4(direction, 0.0f));
    if (std::abs(d.z) < kEdgeOn) return std::nullopt;
    float t = -o.z / d.z;
    // An element scaled to zero can bring NaN through the inverse, which slips past the comparison
    // above, so t itself is tested.
    if (!std::isfinite(t) || (!line && t < 0.0f)) return std::nullopt;
    local = Vec2(o + d * t);
    return t;
}
}  // namespace

void Canvas::set_scale_factor(float f) {
    if (!std::isfinite(f) || f <= 0.0f) return;
    scale_factor_ = f;
    // Before creation the factor is only stored; on_create does the first layout.
    if (created()) refresh_layout();
}

bool Canvas::is_root() const {
    const Object* p = object().parent();
    return !p || !p->get_component_in_parent<Canvas>();
}

const Canvas& Canvas::root_canvas() const {
    const Canvas* c = this;
    while (const Object* p = c->object().parent()) {
        auto above = p->get_component_in_parent<Canvas>();
        if (!above) break;
        c = above.get();
    }
    return *c;
}

const Canvas& Canvas::sorting_canvas() const {
    const Canvas* c = this;
    // Climbs until a canvas sets its own order; the topmost one is used even without the flag.
    while (!c->override_sorting_) {
        const Object* p = c->object().parent();
        auto above = p ? p->get_component_in_parent<Canvas>() : Ref<Canvas>();
        if (!above) break;
        c = above.get();
    }
    return *c;
}

Ref<Canvas> Canvas::of(const Object& o) {
    auto nearest = o.get_component_in_parent<Canvas>();
    if (!nearest) return {};
    return Ref<Canvas>(const_cast<Canvas*>(&nearest->root_canvas()));
}

Vec2 Canvas::screen_size() const {
    const DeviceInfo& d = world().device();
    return {static_cast<float>(d.screen_width), static_cast<float>(d.screen_height)};
}

Rect Canvas::rect() const {
    if (mode_ == CanvasMode::Screen && is_root()) {
        // With an 800 by 600 screen and a factor of 2 this is 400 by 300, starting at (-200,
        // -150).
        Vec2 size = screen_size() / scale_factor_;
        return {-size * 0.5f, size};
    }
    if (auto rt = get_component<RectTransform>()) return rt->rect();
    return {};
}

Mat4 Canvas::element_to_canvas(const Object& element) const {
    Mat4 m(1.0f);
    // Each parent's matrix goes on the left, and the canvas's own is left out, so the result is in
    // canvas space.
    for (const Object* o = &element; o && o != &object(); o = o->parent()) m = o->transform().local_matrix() * m;
    return m;
}

std::optional<CanvasHit> Canvas::locate(const Object& element, const Vec2& screen) const {
    if (mode_ == CanvasMode::World) {
        if (!screen_ray_) return std::nullopt;
        auto ray = screen_ray_(screen);
        if (!ray) return std::nullopt;
        return locate(element, *ray);
    }
    // A screen canvas is seen straight on: the screen point is a line along z in canvas space.
    Vec2 at = (screen - screen_size() * 0.5f) / scale_factor_;
    Mat4 to_local = glm::inverse(element_to_canvas(element));
    CanvasHit hit;
    if (!meet_plane(to_local, Vec3(at, 0.0f), kForward, true, hit.local)) return std::nullopt;
    hit.point = Vec3(screen, 0.0f);
    return hit;
}

std::optional<CanvasHit> Canvas::locate(const Object& element, const Ray& world_ray) const {
    if (mode_ != CanvasMode::World) return std::nullopt;
    CanvasHit hit;
    auto t = meet_plane(element.transform().world_to_local(), world_ray.origin, world_ray.direction, false,
                        hit.local);
    if (!t) return std::nullopt;
    hit.point = world_ray.point_at(*t);
    // t counts lengths of the direction: t = 2 with a direction of length 3 is a distance of 6.
    hit.distance = *t * glm::length(world_ray.direction);
    return hit;
}

std::optional<Vec2> Canvas::to_screen(const Object& element, const Vec2& local) const {
    if (mode_ != CanvasMode::Screen) return std::nullopt;
    Vec3 at(element_to_canvas(element) * Vec4(local, 0.0f, 1.0f));
    // Undoes the mapping in locate: on an 800 by 600 screen with factor 2, canvas point (100, 0)
    // lands at (600, 300).
    return Vec2(at) * scale_factor_ + screen_size() * 0.5f;
}

void Canvas::refresh_layout() {
    if (mode_ != CanvasMode::Screen || !is_root()) return;
    Vec2 now = screen_size() / scale_factor_;
    // The stored size starts at -1, so the first call goes through.
    if (now == laid_out_size_) return;
    laid_out_size_ = now;
    for (Object* child : object().children())
        if (auto rt = child->get_component<RectTransform>()) rt->refresh_layout();
}

void Canvas::on_create() { refresh_layout(); }
void Canvas::late_step() { refresh_layout(); }

}  // namespace engine
