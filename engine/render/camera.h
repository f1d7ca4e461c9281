#pragma once
// A camera: what it sees (projection, clip planes, culling mask), how it clears, where it draws
// (the screen or a render texture), and a record of each render.
//
// Axes: the camera looks along its transform's forward. world_to_camera_matrix() and
// projection_matrix() follow the usual projection convention (camera space looks down -z, depth
// -1..1), so projection * world_to_camera maps a seen point into the -1..1 cube. Screen points
// are pixels from the bottom-left corner of the target (the render texture, else the screen);
// viewport points are 0..1 over the camera's viewport rectangle; the z of both is the distance in
// front of the camera along its forward.
//
// Every enabled camera on an active object renders once a frame, in order of depth, at the
// render system's turn. render() and render_with_shader() render once at once, also for a
// disabled camera. A render makes a released target texture's memory again, runs the
// CameraHooks of the object, and is recorded.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace engine {

class World;

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };
enum class RenderingPath { Forward, Deferred, VertexLit };

/// One render of a camera, as recorded.
struct CameraRender {
    std::uint64_t frame = 0;
    bool on_demand = false;
    ShaderRef replacement_shader;
    std::string replacement_tag;
    RenderTextureRef target;
};

class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    /// Bits of depth_texture_mode.
    static constexpr unsigned kDepthTexture = 1, kDepthNormalsTexture = 2, kMotionVectors = 4;
    /// How many recent renders are kept in renders().
    static constexpr std::size_t kKeptRenders = 32;

    /// The first enabled camera on an active object tagged kMainCameraTag (in creation order).
    static Ref<Camera> main(World& world);

    Camera() { mark_engine_kind(detail::CameraKind); }
    Camera(const Camera& o);

    /// Tracked by the render system from here; an override must call this one.
    void on_create() override;

    /// Vertical field of view in degrees.
    float field_of_view = 60.0f;
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    bool orthographic = false;
    /// Half the height of the view in orthographic mode.
    float orthographic_size = 5.0f;
    std::uint32_t culling_mask = 0xffffffffu;
    CameraClear clear_mode = CameraClear::Skybox;
    Color background_color{0.19f, 0.3f, 0.47f, 0.0f};
    /// Cameras render in increasing depth.
    float depth = 0.0f;
    unsigned depth_texture_mode = 0;
    RenderingPath rendering_path = RenderingPath::Forward;
    RenderTextureRef target_texture;
    /// x, y, width, height as fractions of the target.
    Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};

    /// Width over height: as set, else that of the camera's pixel rectangle.
    float aspect() const;
    void set_aspect(float aspect) { aspect_ = aspect; }
    void reset_aspect() { aspect_ = 0.0f; }
    int pixel_width() const;
    int pixel_height() const;

    Mat4 projection_matrix() const;
    Mat4 world_to_camera_matrix() const;

    Ray screen_point_to_ray(const Vec2& screen) const;
    Ray viewport_point_to_ray(const Vec2& viewport_point) const;
    Vec3 world_to_viewport_point(const Vec3& world) const;
    Vec3 world_to_screen_point(const Vec3& world) const;
    Vec3 viewport_to_screen_point(const Vec3& viewport_point) const;
    Vec3 screen_to_viewport_point(const Vec3& screen) const;

    /// Renders once now (with the persistent replacement shader, if any).
    void render();
    /// Renders once now with `shader` in place of each material's own, for sub-shaders whose
    /// `tag` matches (the tag is recorded as given).
    void render_with_shader(ShaderRef shader, std::string_view tag);
    /// From now on every render uses `shader` and `tag`, until reset.
    void set_replacement_shader(ShaderRef shader, std::string_view tag);
    void reset_replacement_shader();
    const ShaderRef& replacement_shader() const { return replacement_; }
    const std::string& replacement_tag() const { return replacement_tag_; }

    /// Renders so far, each frame's and on-demand ones.
    std::uint64_t render_count() const { return render_count_; }
    /// The most recent renders, oldest first.
    const std::deque<CameraRender>& renders() const { return renders_; }

private:
    friend class RenderSystem;
    void draw(bool on_demand, const ShaderRef& shader, std::string_view tag);
    float safe_aspect() const;
    float safe_near() const;
    float safe_far() const;
    void screen_rect(float& x, float& y, float& w, float& h) const;

    float aspect_ = 0.0f;
    ShaderRef replacement_;
    std::string replacement_tag_;
    std::uint64_t render_count_ = 0;
    std::deque<CameraRender> renders_;
};

}  // namespace engine
