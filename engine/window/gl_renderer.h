#pragma once
// Draws what the render state holds, each frame: every enabled camera in depth order with its
// meshes, skinned meshes, lines, particles, sprites, world-space labels and canvases, lit by the
// world's lights and fogged by the render settings, each projector casting its shadow camera's
// picture onto the surfaces in its frustum, then the camera's post effects; then the screen
// canvases over everything.
//
// Programs are chosen by the material's shader name: names that say unlit, particle, sprite, line,
// sky or interface draw unlit; every other name (and no shader) draws lit.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/window/gl_font.h"
#include "engine/window/gl_program.h"
#include "engine/window/pixel_image.h"

namespace engine {

class World;
class Object;
class Camera;
class Canvas;
class RenderTexture;
class SkinnedMeshRenderer;
class Texture;

/// What the last frame drew, for tests and the benchmark.
struct FrameCounts {
    int cameras = 0;
    int surfaces = 0;
    int lines = 0;
    int particles = 0;
    int images = 0;
    int texts = 0;
    int shadows = 0;
    int post_effects = 0;
    /// Cameras drawn into textures that something showed.
    int texture_cameras = 0;
};

class GlRenderer {
public:
    /// One corner of a drawn triangle.
    struct Vertex {
        Vec3 position{0.0f};
        Vec3 normal{0.0f};
        Vec2 uv{0.0f};
        Vec4 color{1.0f};
    };

    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Builds the programs and opens the font (a context must be current); the answer is empty,
    /// or what is missing.
    std::string start(const std::string& font_file = GlFont::default_file());
    /// Draws one frame of `world` into the bound frame buffer `frame` of width x height.
    void draw(World& world, int width, int height, unsigned frame);
    const FrameCounts& counts() const { return counts_; }
    /// The picture a camera drew into `texture` in the last frame, top row first, its opacity
    /// kept; an empty picture when no camera drew it.
    PixelImage read_picture(const Texture* texture) const;

    /// The colour a material draws in: its main colour where it has one, else a steady colour
    /// told by its name (or the object's), so that unpainted parts stay apart on screen.
    static Color surface_color(const Material* material, std::string_view object_name);
    /// Whether a shader of that name draws unlit.
    static bool unlit_shader(std::string_view name);

private:
    static constexpr int kMaxLights = 8;
    struct GpuMesh;
    struct Lights {
        int count = 0;
        Vec4 position[kMaxLights];
        Vec4 color[kMaxLights];
        Vec4 spot[kMaxLights];
        Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
    };
    /// What one camera's drawing shares.
    struct Pass {
        World& world;
        Camera& camera;
        Mat4 view_projection{1.0f};
        Vec3 eye{0.0f};
        Lights lights;
        const class RenderSettings* settings = nullptr;
    };

    void draw_camera(World& world, Camera& camera, int width, int height, unsigned frame);
    void draw_object_surfaces(Pass& pass, Object& o);
    void draw_mesh(Pass& pass, Object& o, const MeshRef& mesh, const std::vector<MaterialRef>& materials);
    void draw_skinned(Pass& pass, Object& o, SkinnedMeshRenderer& r);
    void draw_line(Pass& pass, Object& o, class LineRenderer& r);
    void draw_particles(Pass& pass, Object& o, class ParticleSystem& p, const Material* material);
    void draw_shadow(Pass& pass, const std::vector<Object*>& objects, Object& o, class Projector& p);
    void draw_text_mesh(Pass& pass, Object& o, class TextMesh& t, Vec2 viewport);
    /// `viewport` is the size in pixels of the picture `to_clip` maps onto: texts are rasterised
    /// at the size they are drawn there.
    void draw_canvas(Canvas& canvas, const Mat4& to_clip, const Mat4& canvas_to_world, Vec2 viewport);
    void draw_element(Object& element, const Mat4& to_clip, const Mat4& element_to_canvas, Vec2 viewport,
                      float alpha);
    void post_effects(World& world, Camera& camera, int width, int height, unsigned frame);

    GlProgram& program_for(const Material* material);
    void bind_surface(Pass& pass, GlProgram& program, const Mat4& model, const Material* material,
                      std::string_view object_name, float alpha = 1.0f);
    void stream(const std::vector<Vertex>& vertices, unsigned mode);
    void stream_interface(const std::vector<Vertex>& vertices, const Mat4& to_clip, int mode, unsigned texture);
    GpuMesh& upload(const MeshRef& mesh);
    /// A skinned mesh bent into its pose of this frame: its triangles' corners, one list per
    /// sub-mesh, under `model`, and the box round them.
    struct Bent {
        Mat4 model{1.0f};
        std::vector<std::vector<Vertex>> sub_meshes;
        Vec3 lo{0.0f}, hi{0.0f};
    };
    /// Bent once a frame, on first use; none for an empty mesh.
    const Bent* bend(Object& o, SkinnedMeshRenderer& r);
    void forget_dead_meshes();

    /// The picture a camera draws into one of its textures.
    struct Target {
        std::weak_ptr<RenderTexture> owner;
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool drawn = false;  // this frame
    };
    static void release(Target& t);
    static bool any_texture_camera(World& world);
    /// The camera textures that the shown renderers' materials show.
    std::vector<const Texture*> shown_textures(World& world) const;
    /// Made on first use, again when the texture's size changes; none for a size of nothing.
    Target* target_for(const std::shared_ptr<RenderTexture>& texture);
    /// The camera texture a projector's material casts: its shadow map, else its main texture.
    static const Texture* projected_texture(const Material& material);
    /// The texture's picture if a camera drew it this frame, else 0.
    unsigned drawn_picture(const Texture* texture) const;

    GlProgram lit_, unlit_, interface_, post_, shadow_;
    GlFont font_;
    bool font_ok_ = false;
    /// The canvas being drawn's smallest text height in pixels (0: none).
    float text_floor_ = 0.0f;
    unsigned stream_vao_ = 0, stream_vbo_ = 0;
    unsigned post_vao_ = 0, post_texture_ = 0, post_fbo_ = 0;
    int post_width_ = 0, post_height_ = 0;
    unsigned white_ = 0;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const void*, std::unique_ptr<Target>> targets_;
    std::unordered_map<const SkinnedMeshRenderer*, Bent> bent_;
    FrameCounts counts_;
    std::uint64_t frame_number_ = 0;
};

}  // namespace engine
