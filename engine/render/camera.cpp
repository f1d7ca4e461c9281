/*
 * Converts between world, viewport and screen space for a camera, builds its matrices and rays,
 * and carries out and records its renders. Pixel sizes come from screen_rect(), and the safe_
 * helpers stand in for aspect and clip values that cannot be used. Rays and projected points are
 * worked out directly from the transform with z growing forward; only world_to_camera_matrix()
 * turns z round for the projection matrix. render() and render_with_shader() both end in draw(),
 * which runs the hooks around the record.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;

// Keeps a divisor at least 1e-6 from zero without changing its sign: -1e-9 becomes -1e-6, and 0
// becomes 1e-6.
float nonzero(float v) { return std::abs(v) < kTiny ? (v < 0 ? -kTiny : kTiny) : v; }
}  // namespace

Ref<Camera> Camera::main(World& world) {
    // The render system knows every camera: asked each frame, a search of the world would cost.
    const RenderSystem* render = world.find_service<RenderSystem>();
    if (!render) return {};
    // A camera or object waiting to be destroyed can still be in the list, so both are checked.
    for (const Ref<Camera>& c : render->cameras())
        if (c && c->is_active_and_enabled() && !c->pending_destroy() && !c->object().pending_destroy() &&
            c->object().compare_tag(kMainCameraTag))
            return c;
    return {};
}

// Fields are copied by hand, so a new one must be added here too. The render count and the
// recorded renders are left out: a copy starts with no history.
Camera::Camera(const Camera& o)
    : Component(o),
      field_of_view(o.field_of_view),
      near_clip(o.near_clip),
      far_clip(o.far_clip),
      orthographic(o.orthographic),
      orthographic_size(o.orthographic_size),
      culling_mask(o.culling_mask),
      clear_mode(o.clear_mode),
      background_color(o.background_color),
      depth(o.depth),
      depth_texture_mode(o.depth_texture_mode),
      rendering_path(o.rendering_path),
      target_texture(o.target_texture),
      viewport(o.viewport),
      aspect_(o.aspect_),
      replacement_(o.replacement_),
      replacement_tag_(o.replacement_tag_) {}

void Camera::on_create() { world().service<RenderSystem>().track(*this); }

// A viewport of (0.5, 0, 0.5, 1) on a 1920 by 1080 target gives x 960, y 0, w 960, h 1080. Nothing
// is clamped here, so w and h may be zero or negative.
void Camera::screen_rect(float& x, float& y, float& w, float& h) const {
    float full_w, full_h;
    if (target_texture) {
        full_w = static_cast<float>(target_texture->width);
        full_h = static_cast<float>(target_texture->height);
    } else {
        full_w = static_cast<float>(world().device().screen_width);
        full_h = static_cast<float>(world().device().screen_height);
    }
    x = viewport.x * full_w;
    y = viewport.y * full_h;
    w = viewport.z * full_w;
    h = viewport.w * full_h;
}

int Camera::pixel_width() const {
    float x, y, w, h;
    screen_rect(x, y, w, h);
    return static_cast<int>(std::lround(std::max(0.0f, w)));
}

int Camera::pixel_height() const {
    float x, y, w, h;
    screen_rect(x, y, w, h);
    return static_cast<int>(std::lround(std::max(0.0f, h)));
}

float Camera::aspect() const {
    // 0 means not set; a negative or non-finite value is treated the same way and falls back to
    // the pixel rectangle, or to 1 when that is empty.
    if (aspect_ > 0.0f && std::isfinite(aspect_)) return aspect_;
    float x, y, w, h;
    screen_rect(x, y, w, h);
    return w > 0.0f && h > 0.0f ? w / h : 1.0f;
}

float Camera::safe_aspect() const {
    float a = aspect();
    return a > 0.0f && std::isfinite(a) ? a : 1.0f;
}

float Camera::safe_near() const { return std::isfinite(near_clip) ? near_clip : 0.3f; }

float Camera::safe_far() const {
    float n = safe_near();
    // Keeps far beyond near, since equal planes would make the projection divide by zero: near 0.3
    // with far 0.1 gives 0.31.
    return std::isfinite(far_clip) && far_clip > n + kTiny ? far_clip : n + 0.01f;
}

Mat4 Camera::projection_matrix() const {
    const float a = safe_aspect(), n = safe_near(), f = safe_far();
    if (orthographic) {
        const float s = orthographic_size;
        return glm::ortho(-s * a, s * a, -s, s, n, f);
    }
    const float fov = std::clamp(field_of_view, 0.01f, 179.0f);
    // Perspective needs a near plane above zero, hence the floor; the orthographic branch takes
    // near as it is.
    return glm::perspective(glm::radians(fov), a, std::max(n, kTiny), f);
}

Mat4 Camera::world_to_camera_matrix() const {
    const Transform& t = transform();
    Mat4 camera_to_world = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The flip comes after the inverse, in camera space: a point 5 units ahead ends at z -5. The
    // transform's scale is left out, so a scaled object does not distort the view.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(camera_to_world);
}

Ray Camera::viewport_point_to_ray(const Vec2& v) const {
    const Transform& t = transform();
    const Quat rot = t.rotation();
    const float a = safe_aspect(), n = safe_near();
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Ray ray;
    if (orthographic) {
        const float s = orthographic_size;
        ray.origin = t.position() + rot * Vec3(nx * s * a, ny * s, n);
        ray.direction = rot * kForward;
    } else {
        const float half = std::tan(glm::radians(std::clamp(field_of_view, 0.01f, 179.0f)) * 0.5f);
        // At depth 1, so local * n lies on the near plane, where the ray starts. With a 90 degree
        // field of view and aspect 1, viewport (1, 0.5) gives (1, 0, 1).
        const Vec3 local(nx * half * a, ny * half, 1.0f);
        ray.origin = t.position() + rot * (local * n);
        ray.direction = glm::normalize(rot * local);
    }
    return ray;
}

Ray Camera::screen_point_to_ray(const Vec2& screen) const {
    Vec3 v = screen_to_viewport_point(Vec3(screen, 0.0f));
    return viewport_point_to_ray(Vec2(v));
}

Vec3 Camera::world_to_viewport_point(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const float a = safe_aspect();
    float nx, ny;
    if (orthographic) {
        const float s = nonzero(orthographic_size);
        nx = local.x / (s * a);
        ny = local.y / s;
    } else {
        const float half = std::tan(glm::radians(std::clamp(field_of_view, 0.01f, 179.0f)) * 0.5f);
        // Behind the camera z is negative and the divide mirrors x and y, so callers must check
        // the returned z. With a 90 degree field of view and aspect 1, local (1, 0, 2) gives x
        // 0.75, but (1, 0, -2) gives 0.25.
        const float z = nonzero(local.z);
        nx = local.x / (z * half * a);
        ny = local.y / (z * half);
    }
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, local.z};
}

Vec3 Camera::world_to_screen_point(const Vec3& world) const {
    return viewport_to_screen_point(world_to_viewport_point(world));
}

Vec3 Camera::viewport_to_screen_point(const Vec3& v) const {
    float x, y, w, h;
    screen_rect(x, y, w, h);
    return {x + v.x * w, y + v.y * h, v.z};
}

Vec3 Camera::screen_to_viewport_point(const Vec3& s) const {
    float x, y, w, h;
    screen_rect(x, y, w, h);
    // An empty rectangle would divide by zero here without nonzero().
    return {(s.x - x) / nonzero(w), (s.y - y) / nonzero(h), s.z};
}

void Camera::render() { draw(true, replacement_, replacement_tag_); }

// Bypasses the persistent replacement for this one render and leaves it set.
void Camera::render_with_shader(ShaderRef shader, std::string_view tag) { draw(true, shader, tag); }

void Camera::set_replacement_shader(ShaderRef shader, std::string_view tag) {
    replacement_ = std::move(shader);
    replacement_tag_ = std::string(tag);
}

void Camera::reset_replacement_shader() {
    replacement_.reset();
    replacement_tag_.clear();
}

void Camera::draw(bool on_demand, const ShaderRef& shader, std::string_view tag) {
    if (target_texture && !target_texture->is_created()) target_texture->create();
    World& w = world();
    auto hooks = [&](bool before) {
        // Looked up afresh for each of the two passes, so a hook enabled or disabled in between is
        // heard or skipped accordingly.
        for (CameraHooks* h : object().get_components<CameraHooks>()) {
            // CameraHooks is not itself a Component, so the enabled state is reached by a
            // cross-cast; a hook that is no component is skipped.
            auto* c = dynamic_cast<Component*>(h);
            if (!c || !c->is_active_and_enabled()) continue;
            if (before) w.guarded("on_pre_render", [&] { h->on_pre_render(*this); });
            else w.guarded("on_post_render", [&] { h->on_post_render(*this); });
        }
    };
    hooks(true);
    // Raised between the passes: on_pre_render sees the count without this render, on_post_render
    // sees it included and recorded.
    ++render_count_;
    renders_.push_back({w.time().frame_count, on_demand, shader, std::string(tag), target_texture});
    while (renders_.size() > kKeptRenders) renders_.pop_front();
    hooks(false);
}

}  // namespace engine
