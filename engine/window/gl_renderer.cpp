// The frame as the player sees it: cameras, surfaces, lights, fog, shadows and post effects.
// The interface (canvases, labels, world text) is drawn in gl_interface.cpp.

#include "engine/window/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_mesh.h"
#include "engine/window/gl_api.h"
#include "engine/window/gl_shaders.h"

namespace engine {

namespace {
// Goes in front of each source built in start(). GLSL wants the version directive before anything
// else, so the UNLIT define is put after it and not before.
constexpr const char* kVersion = "#version 330 core\n";
// Drawn when the world registers no light of its own: a sun from above and behind.
constexpr Vec3 kDefaultSunTowards{0.3f, 0.8f, -0.5f};
// Used only when the default sun steps in and the world has no RenderSettings; settings keep their
// own ambient even under the default sun.
constexpr Color kDefaultAmbient{0.45f, 0.45f, 0.5f, 1.0f};
// The flat colour a Skybox camera clears to unless the settings hold a skybox material with a main
// colour.
constexpr Color kSkyColor{0.55f, 0.72f, 0.9f, 1.0f};
// The shader values under which the world's directional lights publish themselves.
constexpr std::string_view kDirectionalCount = "global_directional_light_count";
// These are the ways the light travels; draw_camera turns them round, since the light arrays hold
// the way towards the light.
constexpr std::string_view kDirectionalWays = "global_directional_light_directions";
// Read side by side with the directions, entry k of one going with entry k of the other.
constexpr std::string_view kDirectionalColors = "global_directional_light_colors";
// The values of a projected shadow's material: the picture it casts, its colour and opacity.
constexpr std::string_view kShadowMap = "shadow_map";
constexpr std::string_view kShadowColor = "shadow_color";
// Where the material has no such value, the alpha of the shadow's tint serves as the opacity.
constexpr std::string_view kShadowOpacity = "shadow_opacity";

// The running hash comes in as h and goes out again, so calls can be chained; each byte is mixed
// in by xor and then multiply, which makes the result depend on the order of the bytes.
std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The length is hashed before the contents, so elements that move from one array to the next
// change the result: sub-meshes of 3 and 6 indices hash differently from 6 and 3 even when the
// joined run is the same. The raw bytes are read, so T must be plain data without padding.
template <class T>
std::uint64_t fnv(std::uint64_t h, const std::vector<T>& v) {
    const std::size_t n = v.size();
    h = fnv(h, &n, sizeof n);
    return v.empty() ? h : fnv(h, v.data(), v.size() * sizeof(T));
}

// A content signature: a mesh changed in place draws its new shape.
std::uint64_t signature(const Mesh& m) {
    // Covers exactly the arrays that upload() sends to the GPU; a new vertex attribute there must
    // be hashed here too, or changes to it would not reach the screen. The cost grows with the
    // mesh, and upload() pays it on every call, cached or not.
    std::uint64_t h = 1469598103934665603ull;
    h = fnv(h, m.positions());
    h = fnv(h, m.normals());
    h = fnv(h, m.uvs());
    h = fnv(h, m.colors());
    for (int s = 0; s < m.sub_mesh_count(); ++s) h = fnv(h, m.triangles(s));
    return h;
}

Vec4 to_vec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Only the characters of the name are lowered, so the word must be given in lower case. A hit
// anywhere within the name counts: "Ground_02" contains "ground".
bool contains_word(std::string_view name, std::string_view word) {
    auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return it != name.end();
}

// The hue is in turns, not degrees, and must not be negative. Its whole part after the
// multiplication picks one of six sectors and f is the way through it: h 0.5, s 0.45, v 0.85 gives
// sector 3, f 0, and the colour 0.4675, 0.85, 0.85.
Color hsv(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(h);
    const float f = h - static_cast<float>(i), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

// The vertex layout of the bound vertex array: position, normal, uv, colour.
void DescribeVertices() {
    using Vertex = GlRenderer::Vertex;
    // Attribute pointers remember the array buffer bound at the time of the call, so both the
    // vertex array and its buffer must be bound first. The numbers 0 to 3 are the contract with
    // the vertex shaders' inputs; a change to Vertex must be matched here.
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    gl::VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    for (unsigned i = 0; i < 4; ++i) gl::EnableVertexAttribArray(i);
}

/// The box round a mesh's points (a point at the origin when it has none).
void bounds_of(const std::vector<Vec3>& points, Vec3& lo, Vec3& hi) {
    // Starting from the first point and not from zero keeps the origin out of the box of a mesh
    // that lies away from it.
    lo = hi = points.empty() ? Vec3(0.0f) : points.front();
    for (const Vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

// Whether a box of a mesh may reach into a frustum, given the mesh's space to the frustum's clip
// space: false only when every corner lies beyond one face of it.
bool within(const Mat4& to_clip, const Vec3& lo, const Vec3& hi) {
    // Counts, for each axis, the corners beyond the lower and the upper face. Comparing with w
    // instead of dividing by it avoids a division by zero for corners level with the eye.
    int below[3] = {0, 0, 0}, above[3] = {0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the side on each axis: i = 5 is binary 101, so hi.x,
        // lo.y, hi.z.
        const Vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const Vec4 c = to_clip * Vec4(corner, 1.0f);
        for (int k = 0; k < 3; ++k) {
            // The two tests are independent, not an either-or: a corner behind the eye of a
            // perspective projection has a negative w and can lie beyond both faces at once.
            if (c[k] < -c.w) ++below[k];
            if (c[k] > c.w) ++above[k];
        }
    }
    for (int k = 0; k < 3; ++k)
        if (below[k] == 8 || above[k] == 8) return false;
    // A box that passes here may still miss the frustum, for instance past one of its edges. That
    // costs a needless draw, while a box that does reach in is not rejected.
    return true;
}

bool seen_by(const Camera& camera, const Object& o) {
    // The range test must come before the shift, because shifting by a negative count or by 32 and
    // more is undefined. An object on a layer outside 0 to 31 is seen by no camera.
    return o.layer() >= 0 && o.layer() < 32 && (camera.culling_mask & (1u << o.layer())) != 0;
}
}  // namespace

// The GPU copy of one mesh, kept in meshes_ under the mesh's address. The owner is weak so that
// the cache does not keep a mesh alive, and so that an address used again by another mesh can be
// told apart.
struct GlRenderer::GpuMesh {
    std::weak_ptr<Mesh> owner;
    // The content signature at the last upload; while it matches the mesh, the buffers are left as
    // they are.
    std::uint64_t signature = 0;
    unsigned vao = 0, vbo = 0, ebo = 0;
    // All sub-meshes share one index buffer: sizes of 6 and 3 indices are stored as (0, 6) and (6,
    // 3).
    std::vector<std::pair<int, int>> sub_meshes;  // first index, index count
    // In the mesh's own space, so it has to be taken through the object's matrix before it is
    // tested against a frustum.
    Vec3 lo{0.0f}, hi{0.0f};                      // the box round its corners
    // Set by upload() and cleared by forget_dead_meshes() at the end of each frame.
    bool used = false;
};

// Stands after GpuMesh because the cache owns objects of that type, and code that may destroy them
// needs the complete definition.
GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    // The GL functions are pointers filled in at run time. If they were not loaded, nothing was
    // created and a call through them would crash. Otherwise the GL context must still be current
    // here.
    if (!gl::DeleteBuffers) return;
    for (auto& [mesh, gpu] : meshes_) {
        gl::DeleteVertexArrays(1, &gpu->vao);
        gl::DeleteBuffers(1, &gpu->vbo);
        gl::DeleteBuffers(1, &gpu->ebo);
    }
    // The names are tested one by one because start() may have returned early, leaving the later
    // ones at zero.
    if (stream_vao_) gl::DeleteVertexArrays(1, &stream_vao_);
    if (stream_vbo_) gl::DeleteBuffers(1, &stream_vbo_);
    if (post_vao_) gl::DeleteVertexArrays(1, &post_vao_);
    if (post_fbo_) gl::DeleteFramebuffers(1, &post_fbo_);
    if (post_texture_) gl::DeleteTextures(1, &post_texture_);
    if (white_) gl::DeleteTextures(1, &white_);
    for (auto& [texture, target] : targets_) release(*target);
}

// Skips what was not made and zeroes the names afterwards, so it can be called on a half-built
// target and called twice without deleting a name that GL has since handed out again.
void GlRenderer::release(Target& t) {
    if (t.fbo) gl::DeleteFramebuffers(1, &t.fbo);
    if (t.color) gl::DeleteTextures(1, &t.color);
    if (t.depth) gl::DeleteRenderbuffers(1, &t.depth);
    t.fbo = t.color = t.depth = 0;
}

// Gathers the render textures that some material or projector displays, each once, in the order
// found. draw() uses the list to decide which texture cameras are worth running. The pointers are
// borrowed and meant for comparison within the frame.
std::vector<const Texture*> GlRenderer::shown_textures(World& world) const {
    std::vector<const Texture*> shown;
    // Without a target kept from before and without a camera that has a target texture there can
    // be no picture, so the walk over all renderers is spared.
    if (targets_.empty() && !any_texture_camera(world)) return shown;
    const auto show = [&](const Texture* t) {
        // Ordinary textures fail the cast and are left out. Layers and view are not considered
        // here, so a texture on a surface outside every camera's view still counts as shown.
        if (t && dynamic_cast<const RenderTexture*>(t) && std::find(shown.begin(), shown.end(), t) == shown.end())
            shown.push_back(t);
    };
    for (Renderer* r : world.find_objects_of_type<Renderer>())
        for (const MaterialRef& m : r->shared_materials())
            if (m) show(m->main_texture().get());
    // A projector shows the picture it casts.
    for (Projector* p : world.find_objects_of_type<Projector>())
        if (p->material && p->enabled() && p->object().active_in_hierarchy()) show(projected_texture(*p->material));
    return shown;
}

// The shadow map goes before the main texture. Both shown_textures() and draw_shadow() ask here,
// so the picture that gets drawn is the one that gets cast. The pointer is borrowed: the local
// reference ends with the call, and the material must go on holding the texture.
const Texture* GlRenderer::projected_texture(const Material& material) {
    const TextureRef map = material.get_texture(kShadowMap);
    return map ? map.get() : material.main_texture().get();
}

// Looks only at whether a target texture is set, not at whether the camera is enabled; it is a
// cheap early test, and draw() does the real filtering.
bool GlRenderer::any_texture_camera(World& world) {
    if (auto* rs = world.find_service<RenderSystem>())
        for (const Ref<Camera>& c : rs->cameras())
            if (c && c->target_texture) return true;
    return false;
}

// Finds or builds the GPU picture for a render texture. Each side is capped separately, so 8192 by
// 1024 becomes 4096 by 1024. A texture without area yields null.
GlRenderer::Target* GlRenderer::target_for(const RenderTextureRef& texture) {
    constexpr int kLargest = 4096;
    const int w = std::min(texture->width, kLargest), h = std::min(texture->height, kLargest);
    if (w <= 0 || h <= 0) return nullptr;
    auto& slot = targets_[texture.get()];
    // A kept target is dropped when another texture now lives at the same address or when the size
    // has changed, since the storage of its attachments is fixed at the size it was made with.
    if (slot && (slot->owner.lock() != texture || slot->width != w || slot->height != h)) {
        release(*slot);
        slot.reset();
    }
    if (slot) return slot.get();
    auto t = std::make_unique<Target>();
    t->owner = texture;
    t->width = w;
    t->height = h;
    gl::GenTextures(1, &t->color);
    gl::BindTexture(GL_TEXTURE_2D, t->color);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which are not made here; without this line the
    // texture would be incomplete and could not be sampled properly.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the filter from mixing in pixels of the opposite edge along the border.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Every camera picture needs depth to stand its surfaces right, whatever depth the texture asks.
    gl::GenRenderbuffers(1, &t->depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t->depth);
    // The packed depth and stencil format has to agree with the combined attachment point used
    // below.
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    gl::GenFramebuffers(1, &t->fbo);
    // The new framebuffer stays bound on return, while a target found in the cache binds nothing,
    // so callers must bind what they need themselves.
    gl::BindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color, 0);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->depth);
    const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
        release(*t);
        return nullptr;
    }
    slot = std::move(t);
    return slot.get();
}

// Gives the GL name of the picture, or 0 for no texture, for a texture that is not a render
// texture, and for one not yet drawn this frame. Callers take 0 to mean "show a colour instead".
unsigned GlRenderer::drawn_picture(const Texture* texture) const {
    if (!texture) return 0;
    // The key is the address as a RenderTexture, the same form target_for() stores. The cast
    // matters because the address of the base part need not be equal to it; a failed cast gives
    // null, which is not a key.
    auto it = targets_.find(static_cast<const void*>(dynamic_cast<const RenderTexture*>(texture)));
    return it != targets_.end() && it->second->drawn ? it->second->color : 0;
}

// Returns an empty image when the texture has no picture this frame. The read waits for the GPU to
// finish, so it is too slow for use in every frame. It leaves the target bound for reading.
PixelImage GlRenderer::read_picture(const Texture* texture) const {
    PixelImage img;
    if (!drawn_picture(texture)) return img;
    const Target& t = *targets_.at(static_cast<const void*>(dynamic_cast<const RenderTexture*>(texture)));
    img.width = t.width;
    img.height = t.height;
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    // Rows are packed without padding, as the tightly sized buffer expects.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // GL hands over the bottom row first; turning the rows round puts the top one first.
    flip_rows(img);
    return img;
}

bool GlRenderer::unlit_shader(std::string_view name) {
    // The words are in lower case as contains_word() requires. The slash in the last one keeps
    // names such as "Build" from counting as interface.
    for (std::string_view word : {"unlit", "particle", "sprite", "line", "sky", "interface", "ui/"})
        if (contains_word(name, word)) return true;
    return false;
}

// Picks a colour in this order: the material's main colour, a known word in the name, a colour
// computed from the name. The material's name is preferred and the object's stands in when there
// is no material or its name is empty.
Color GlRenderer::surface_color(const Material* material, std::string_view object_name) {
    if (material && material->has_color(Material::kMainColor)) return material->main_color();
    const std::string_view name = material && !material->name().empty() ? std::string_view(material->name()) : object_name;
    // A few kinds of surface keep the colours a player expects of them.
    struct Kind {
        std::string_view word;
        Color color;
    };
    static constexpr Kind kinds[] = {
        {"water", {0.25f, 0.5f, 0.8f, 1}}, {"ground", {0.45f, 0.62f, 0.32f, 1}}, {"grass", {0.42f, 0.65f, 0.3f, 1}},
        {"ring", {0.98f, 0.78f, 0.2f, 1}},  {"coin", {1.0f, 0.85f, 0.25f, 1}},   {"track", {0.72f, 0.5f, 0.38f, 1}},
        {"ice", {0.8f, 0.92f, 1.0f, 1}},    {"sand", {0.9f, 0.82f, 0.6f, 1}},
    };
    // The first word in the table wins, so "Ground Ice" takes the colour of ground. The order of
    // the entries is therefore part of the behaviour.
    for (const Kind& k : kinds)
        if (contains_word(name, k.word)) return k.color;
    // The same name gives the same colour in every frame and every run. Only the hue varies, in
    // 1000 steps: a hash ending in 250 gives hue 0.25, while saturation and brightness stay fixed
    // so that such surfaces look alike in tone.
    const std::uint64_t h = fnv(1469598103934665603ull, name.data(), name.size());
    return hsv(static_cast<float>(h % 1000) / 1000.0f, 0.45f, 0.85f);
}

// Builds everything that lasts for the renderer's life and needs a current GL context. Returns an
// empty string on success, else the reason, and stops at the first failure, so nothing may be
// drawn after a non-empty answer.
std::string GlRenderer::start(const std::string& font_file) {
    const std::string lit_fragment = std::string(kVersion) + glsl::kSurfaceFragment;
    // The lit and the unlit program come from one fragment source; the define selects the branch.
    const std::string unlit_fragment = std::string(kVersion) + "#define UNLIT 1\n" + glsl::kSurfaceFragment;
    const std::string surface_vertex = std::string(kVersion) + glsl::kSurfaceVertex;
    for (auto [program, name, vs, fs] :
         {std::tuple{&lit_, "lit", surface_vertex, lit_fragment}, std::tuple{&unlit_, "unlit", surface_vertex, unlit_fragment},
          std::tuple{&interface_, "interface", std::string(kVersion) + glsl::kInterfaceVertex,
                     std::string(kVersion) + glsl::kInterfaceFragment},
          std::tuple{&post_, "post", std::string(kVersion) + glsl::kPostVertex, std::string(kVersion) + glsl::kPostFragment},
          std::tuple{&shadow_, "projected shadow", surface_vertex,
                     std::string(kVersion) + glsl::kProjectedShadowFragment}}) {
        // The tuples hold pointers to the member programs, so building through them fills the
        // members themselves.
        if (std::string why = program->build(name, vs, fs); !why.empty()) return why;
    }
    if (std::string why = font_.open(font_file); !why.empty()) return why;
    font_ok_ = true;

    gl::GenVertexArrays(1, &stream_vao_);
    gl::GenBuffers(1, &stream_vbo_);
    // The layout is recorded once. Later calls to stream() replace the buffer's contents but not
    // its name, so the recorded pointers stay valid.
    gl::BindVertexArray(stream_vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
    DescribeVertices();
    // Holds no attributes at all: the post pass draws without a vertex buffer, but the core
    // profile still refuses to draw without a vertex array bound.
    gl::GenVertexArrays(1, &post_vao_);

    // A single white pixel stands in wherever there is no picture, so a shader that multiplies by
    // the texture leaves the colour as it is.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl::GenTextures(1, &white_);
    gl::BindTexture(GL_TEXTURE_2D, white_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::BindVertexArray(0);
    return {};
}

// No material, or a material without a shader, counts as lit; only a shader name with one of the
// words of unlit_shader() leads to the unlit program.
GlProgram& GlRenderer::program_for(const Material* material) {
    if (material && material->shader() && unlit_shader(material->shader()->name())) return unlit_;
    return lit_;
}

// Returns the GPU copy of a mesh, sending the data only when it is new or its contents have
// changed. Calling it also marks the mesh as used this frame. The mesh must not be null.
GlRenderer::GpuMesh& GlRenderer::upload(const MeshRef& mesh) {
    auto& slot = meshes_[mesh.get()];
    if (slot && slot->owner.lock() != mesh) slot.reset();  // a new mesh at a freed one's address
    const std::uint64_t sig = signature(*mesh);
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        gl::GenVertexArrays(1, &slot->vao);
        gl::GenBuffers(1, &slot->vbo);
        gl::GenBuffers(1, &slot->ebo);
        // Any value other than sig would do: it makes the comparison below fail, so that a fresh
        // entry is filled.
        slot->signature = sig + 1;
    }
    GpuMesh& g = *slot;
    g.owner = mesh;
    g.used = true;
    if (g.signature == sig) return g;
    g.signature = sig;
    const Mesh& m = *mesh;
    std::vector<Vertex> vertices(static_cast<std::size_t>(m.vertex_count()));
    // The box is renewed together with the buffers, so it cannot lag behind a mesh that was
    // changed in place.
    bounds_of(m.positions(), g.lo, g.hi);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = m.positions()[i];
        // Absent arrays leave the defaults of Vertex. An array that is present must have an entry
        // for each vertex, as it is read by the same index.
        if (!m.normals().empty()) vertices[i].normal = m.normals()[i];
        if (!m.uvs().empty()) vertices[i].uv = m.uvs()[i];
        if (!m.colors().empty()) vertices[i].color = to_vec(m.colors()[i]);
    }
    std::vector<std::uint32_t> indices;
    g.sub_meshes.clear();
    for (int s = 0; s < m.sub_mesh_count(); ++s) {
        const auto& tris = m.triangles(s);
        // The start is noted before the indices are appended, so it is the total of all earlier
        // sub-meshes.
        g.sub_meshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(tris.size()));
        for (int t : tris) indices.push_back(static_cast<std::uint32_t>(t));
    }
    gl::BindVertexArray(g.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                   GL_STATIC_DRAW);
    // The element buffer binding is stored in the bound vertex array, unlike the array buffer's.
    // It must therefore be made while g.vao is bound, and is then restored whenever g.vao is.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    DescribeVertices();
    // Unbinding keeps a later element buffer binding from being written into this mesh's vertex
    // array.
    gl::BindVertexArray(0);
    return g;
}

// Ends the frame's bookkeeping. A mesh that is still alive keeps its buffers even when it was not
// drawn, so turning the camera away does not force a new upload.
void GlRenderer::forget_dead_meshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        GpuMesh& g = *it->second;
        // A mesh that died after being drawn this frame is still marked used, so its buffers go
        // one frame later.
        if (!g.used && g.owner.expired()) {
            gl::DeleteVertexArrays(1, &g.vao);
            gl::DeleteBuffers(1, &g.vbo);
            gl::DeleteBuffers(1, &g.ebo);
            it = meshes_.erase(it);
        } else {
            // Cleared for the next frame, in which upload() sets it again.
            g.used = false;
            ++it;
        }
    }
    // A picture whose texture is gone goes with it.
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second->owner.expired()) {
            release(*it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws vertices that live for one call only. The program and its values must be set beforehand.
// Replacing the whole store each time lets the driver hand out new memory instead of waiting for
// an earlier draw to finish with the old.
void GlRenderer::stream(const std::vector<Vertex>& vertices, unsigned mode) {
    if (vertices.empty()) return;
    gl::BindVertexArray(stream_vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, stream_vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                   GL_STREAM_DRAW);
    gl::DrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    gl::BindVertexArray(0);
}

// The shared way for interface triangles to reach the screen. Blending, depth test and viewport
// are the caller's business; texture 0 stands for the white pixel.
void GlRenderer::stream_interface(const std::vector<Vertex>& vertices, const Mat4& to_clip, int mode,
                                  unsigned texture) {
    if (vertices.empty()) return;
    interface_.use();
    interface_.set("u_transform", to_clip);
    interface_.set("u_mode", mode);
    interface_.set("u_texture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture ? texture : white_);
    stream(vertices, GL_TRIANGLES);
}

// Sets the values the surface programs need for one draw. A program keeps its values between
// draws, so each one is written every time, also where it is a default. Callers that want another
// colour or point size must set it after this call, or it is overwritten here.
void GlRenderer::bind_surface(Pass& pass, GlProgram& program, const Mat4& model, const Material* material,
                              std::string_view object_name, float alpha) {
    program.use();
    program.set("u_model", model);
    program.set("u_view_projection", pass.view_projection);
    // Normals need the inverse transpose to stay upright under uneven scale: a scale of 2, 1, 1
    // multiplies their x by 0.5, where the model matrix would double it and tilt them off the
    // surface.
    program.set("u_normal_matrix", glm::transpose(glm::inverse(glm::mat3(model))));
    // Offset in the first two parts and scale in the last two; without a material the texture lies
    // unmoved and unscaled.
    Vec4 placement{0.0f, 0.0f, 1.0f, 1.0f};
    if (material) {
        const Vec2 offset = material->texture_offset(Material::kMainTexture);
        const Vec2 scale = material->texture_scale(Material::kMainTexture);
        placement = {offset.x, offset.y, scale.x, scale.y};
    }
    program.set("u_uv_placement", placement);
    // Textures carry no pixels in this engine, save those a camera draws into: a material showing
    // one shows that camera's picture (under its main colour where it has one); any other
    // textured material shows its colour.
    const unsigned picture = material ? drawn_picture(material->main_texture().get()) : 0;
    // A bare picture is multiplied by white so that it shows its own colours instead of being
    // tinted by a colour made from the name.
    Color c = picture && !material->has_color(Material::kMainColor) ? Color{1.0f, 1.0f, 1.0f, 1.0f}
                                                                    : surface_color(material, object_name);
    c.a *= alpha;
    program.set("u_color", c);
    program.set("u_textured", picture ? 1 : 0);
    program.set("u_texture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, picture ? picture : white_);
    // Put back to 1 on each bind because draw_particles() raises it on the same unlit program.
    program.set("u_point_size", 1.0f);
    program.set("u_ambient", Vec3(pass.lights.ambient.r, pass.lights.ambient.g, pass.lights.ambient.b));
    program.set("u_light_count", pass.lights.count);
    if (pass.lights.count > 0) {
        program.set_array("u_light_position", pass.lights.position, pass.lights.count);
        program.set_array("u_light_color", pass.lights.color, pass.lights.count);
        program.set_array("u_light_spot", pass.lights.spot, pass.lights.count);
    }
    program.set("u_camera_position", pass.eye);
    const RenderSettings* s = pass.settings;
    if (s && s->fog) {
        // The numbers are the shader's codes: 1 linear, 2 exponential, 3 for any other mode, and 0
        // below for no fog.
        program.set("u_fog_mode", s->fog_mode == FogMode::Linear ? 1 : s->fog_mode == FogMode::Exponential ? 2 : 3);
        program.set("u_fog", Vec3(s->fog_start, s->fog_end, s->fog_density));
        program.set("u_fog_color", s->fog_color);
    } else {
        program.set("u_fog_mode", 0);
    }
}

// Draws one frame: first the cameras that fill textures, then those that fill the frame by rising
// depth, then the screen canvases on top. The per-frame state (counters, bent meshes, drawn marks)
// is reset at the start, and unused GPU copies are dropped at the end.
void GlRenderer::draw(World& world, int width, int height, unsigned frame) {
    counts_ = {};
    // Every camera of the frame sees the skinned meshes in the one pose.
    bent_.clear();
    ++frame_number_;
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame);
    gl::Viewport(0, 0, width, height);
    // Clearing obeys the scissor box and the depth mask, so both are set first; a leftover state
    // would let parts of the previous frame through.
    gl::Disable(GL_SCISSOR_TEST);
    gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without this GL ignores the size a vertex shader gives its points, and particles would not
    // get theirs.
    gl::Enable(GL_PROGRAM_POINT_SIZE);

    // A picture counts only from the moment its camera has run in this frame. Until then surfaces
    // that show it fall back to a colour.
    for (auto& [texture, target] : targets_) target->drawn = false;
    std::vector<Camera*> cameras, into_textures;
    if (auto* rs = world.find_service<RenderSystem>())
        for (const Ref<Camera>& c : rs->cameras())
            if (c && c->is_active_and_enabled()) (c->target_texture ? into_textures : cameras).push_back(c.get());
    // With a stable sort, cameras of equal depth keep the order in which the render system lists
    // them.
    const auto by_depth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    // The cameras that draw into textures go first, so that what shows their textures shows this
    // frame's picture. Only textures something shows are drawn: a picture nobody sees costs nothing.
    std::stable_sort(into_textures.begin(), into_textures.end(), by_depth);
    const std::vector<const Texture*> shown = shown_textures(world);
    for (Camera* c : into_textures) {
        if (std::find(shown.begin(), shown.end(), c->target_texture.get()) == shown.end()) continue;
        Target* target = target_for(c->target_texture);
        if (!target) continue;
        gl::BindFramebuffer(GL_FRAMEBUFFER, target->fbo);
        draw_camera(world, *c, target->width, target->height, target->fbo);
        // Marked after the drawing, so while the first camera of a texture runs, a surface showing
        // that same texture gets no picture. Sampling a texture that is being drawn into would be
        // undefined.
        target->drawn = true;
        ++counts_.texture_cameras;
    }
    // The texture cameras have changed both the framebuffer and the viewport, so the frame's own
    // are bound again.
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame);
    gl::Viewport(0, 0, width, height);
    std::stable_sort(cameras.begin(), cameras.end(), by_depth);
    for (Camera* c : cameras) draw_camera(world, *c, width, height, frame);

    // The screen canvases lie over every camera's picture, lower sort orders first.
    std::vector<Canvas*> screens;
    for (Canvas* c : world.find_objects_of_type<Canvas>())
        if (c->is_root() && c->render_mode() == CanvasMode::Screen) screens.push_back(c);
    std::stable_sort(screens.begin(), screens.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sort_order() < b->sort_order(); });
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel with the origin at the bottom left; the wide depth range leaves room
    // for elements moved forward or back.
    const Mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f);
    for (Canvas* c : screens) {
        const Vec2 size = c->screen_size();
        // Canvas space has its origin in the middle. With a screen of 1920 by 1080 and a scale
        // factor of 1.5, the canvas point (100, 0) lands on pixel (1110, 540).
        const Mat4 canvas_to_screen = glm::scale(glm::translate(Mat4(1.0f), Vec3(size * 0.5f, 0.0f)),
                                                 Vec3(c->scale_factor(), c->scale_factor(), 1.0f));
        draw_canvas(*c, pixels, canvas_to_screen, Vec2(width, height));
    }
    gl::Disable(GL_BLEND);
    // Has to come after the last draw, since the used marks it reads are set while drawing.
    forget_dead_meshes();
}

// Draws the world for one camera into the framebuffer that is already bound; frame names that
// framebuffer for the post effects. The order is clear, lights, solid surfaces, shadows, other
// see-through things, world panels, post effects.
void GlRenderer::draw_camera(World& world, Camera& camera, int width, int height, unsigned frame) {
    ++counts_.cameras;
    const Vec4 vp = camera.viewport;
    // The viewport is in fractions of the target: (0.5, 0, 0.5, 1) on 1280 by 720 gives x 640, y
    // 0, width 640, height 720.
    const int x = static_cast<int>(std::lround(vp.x * width)), y = static_cast<int>(std::lround(vp.y * height));
    const int w = static_cast<int>(std::lround(vp.z * width)), h = static_cast<int>(std::lround(vp.w * height));
    // A camera without area skips its clear and its post effects too, though it has been counted.
    if (w <= 0 || h <= 0) return;
    gl::Viewport(x, y, w, h);
    // Clearing ignores the viewport and covers the whole target; the scissor box is what keeps
    // this camera from wiping its neighbours.
    gl::Scissor(x, y, w, h);
    gl::Enable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    switch (camera.clear_mode) {
        case CameraClear::Skybox: {
            const RenderSettings* s = world.find_service<RenderSettings>();
            Color sky = kSkyColor;
            // Only the skybox material's main colour is used, as a flat background.
            if (s && s->skybox && s->skybox->has_color(Material::kMainColor)) sky = s->skybox->main_color();
            gl::ClearColor(sky.r, sky.g, sky.b, 1.0f);
            gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::SolidColor:
            // A picture drawn for a texture keeps the background's opacity: a shadow camera's
            // picture is see-through wherever no caster stands.
            gl::ClearColor(camera.background_color.r, camera.background_color.g, camera.background_color.b,
                           camera.target_texture ? camera.background_color.a : 1.0f);
            gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            // The colours of earlier cameras stay as a backdrop, and with the depth gone
            // everything drawn now lies over them.
            gl::Clear(GL_DEPTH_BUFFER_BIT);
            break;
        // The old depth stays as well, so new surfaces can be hidden by what earlier cameras drew.
        case CameraClear::Nothing:
            break;
    }

    Pass pass{world, camera, Mat4(1.0f), Vec3(0.0f), {}, nullptr};
    // Applied from right to left: world to camera, then camera to clip space.
    pass.view_projection = camera.projection_matrix() * camera.world_to_camera_matrix();
    pass.eye = camera.object().transform().position();
    pass.settings = world.find_service<RenderSettings>();
    if (pass.settings) pass.lights.ambient = pass.settings->ambient_light;
    // Light components take the first places and the published lights fill what is left, up to
    // kMaxLights; the rest are left out.
    for (Light* l : world.find_objects_of_type<Light>()) {
        if (pass.lights.count == kMaxLights) break;
        const Transform& t = l->object().transform();
        const int i = pass.lights.count++;
        // Intensity is multiplied into the colour, and the fourth part carries the range instead
        // of an opacity.
        const Color c{l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, l->range};
        pass.lights.color[i] = to_vec(c);
        if (l->type == LightType::Directional) {
            // The fourth part tells the kinds apart: 0 marks a way towards the light, 1 below
            // marks a place in the world.
            pass.lights.position[i] = Vec4(-t.forward(), 0.0f);
            pass.lights.spot[i] = Vec4(0.0f);
        } else {
            pass.lights.position[i] = Vec4(t.position(), 1.0f);
            // The cone is compared by the cosine of half its angle: 60 degrees gives cos 30, about
            // 0.866. The clamp keeps the half angle at or below 89.5 degrees, so a spot's value
            // stays above zero and cannot be confused with the 0 of a light without a cone.
            const float half = glm::radians(std::clamp(l->spot_angle, 1.0f, 179.0f) * 0.5f);
            pass.lights.spot[i] = Vec4(t.forward(), l->type == LightType::Spot ? std::cos(half) : 0.0f);
        }
    }
    // The world's own lights publish themselves as shader values: the directional ones as their
    // count, the ways they shine and their colours.
    if (const auto* globals = world.find_service<ShaderGlobals>()) {
        const int n = globals->get_int(kDirectionalCount, 0);
        const auto& ways = globals->get_vector_array(kDirectionalWays);
        const auto& colors = globals->get_vector_array(kDirectionalColors);
        // The count is not taken on trust: 3 lights announced with 2 directions and 4 colours
        // yields two.
        for (int k = 0; k < n && static_cast<std::size_t>(k) < std::min(ways.size(), colors.size()); ++k) {
            const Vec3 way(ways[static_cast<std::size_t>(k)]);
            // A direction of no length has no way to point, and normalising it would divide by
            // zero.
            if (pass.lights.count == kMaxLights || glm::length(way) < 1e-6f) continue;
            const int i = pass.lights.count++;
            pass.lights.position[i] = Vec4(-glm::normalize(way), 0.0f);
            pass.lights.color[i] = Vec4(Vec3(colors[static_cast<std::size_t>(k)]), 0.0f);
            pass.lights.spot[i] = Vec4(0.0f);
        }
    }
    if (pass.lights.count == 0) {
        pass.lights.count = 1;
        pass.lights.position[0] = Vec4(glm::normalize(kDefaultSunTowards), 0.0f);
        pass.lights.color[0] = Vec4(0.75f, 0.72f, 0.65f, 0.0f);
        pass.lights.spot[0] = Vec4(0.0f);
        if (!pass.settings) pass.lights.ambient = kDefaultAmbient;
    }

    gl::Enable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again at the same depth is not rejected; among solid
    // surfaces the later one wins a tie.
    gl::DepthFunc(GL_LEQUAL);
    // Solid things show their outsides only (front faces wind clockwise on screen), so a camera
    // inside a dome or a sky sphere still sees the world.
    gl::Enable(GL_CULL_FACE);
    gl::FrontFace(GL_CW);
    gl::CullFace(GL_BACK);
    gl::Disable(GL_BLEND);
    // One list serves the solid pass, the shadows and the see-through pass, so they all work on
    // the same objects.
    const std::vector<Object*> objects = world.all_objects();
    for (Object* o : objects)
        if (o->active_in_hierarchy() && seen_by(camera, *o)) draw_object_surfaces(pass, *o);
    gl::Disable(GL_CULL_FACE);

    // See-through things after the solid ones: shadows, lines, particles, world text.
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but no longer written: solid things hide see-through ones, while
    // see-through ones do not cut holes in each other. They are drawn in the order of the list,
    // not sorted by distance.
    gl::DepthMask(GL_FALSE);
    // Projectors cast wherever they point, whatever layer they stand on.
    for (Object* o : objects) {
        if (!o->active_in_hierarchy()) continue;
        for (const auto& c : o->components())
            if (c->enabled() && !c->pending_destroy())
                if (auto* p = dynamic_cast<Projector*>(c.get())) draw_shadow(pass, objects, *o, *p);
    }
    for (Object* o : objects) {
        if (!o->active_in_hierarchy() || !seen_by(camera, *o)) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled() || c->pending_destroy()) continue;
            if (auto* l = dynamic_cast<LineRenderer*>(c.get())) draw_line(pass, *o, *l);
            else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) {
                // The particles borrow the material of the object's Renderer. Without one, or with
                // a disabled one, draw_particles() uses its own colour.
                auto r = o->get_component<Renderer>();
                draw_particles(pass, *o, *ps, r && r->enabled() ? r->shared_material().get() : nullptr);
            } else if (auto* t = dynamic_cast<TextMesh*>(c.get())) draw_text_mesh(pass, *o, *t, Vec2(w, h));
        }
    }
    // World-space panels are interface: they read over whatever stands between them and the eye.
    // Lower sort orders first, so that a higher one reads over them.
    gl::Disable(GL_DEPTH_TEST);
    std::vector<Canvas*> panels;
    for (Canvas* c : world.find_objects_of_type<Canvas>())
        if (c->is_root() && c->render_mode() == CanvasMode::World && seen_by(camera, c->object())) panels.push_back(c);
    std::stable_sort(panels.begin(), panels.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sort_order() < b->sort_order(); });
    for (Canvas* c : panels) draw_canvas(*c, pass.view_projection, c->object().transform().local_to_world(), Vec2(w, h));
    // Depth writing must be back on before the next camera, because clearing depth has no effect
    // while it is off.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    // The copy in post_effects() is clipped by the scissor box too, so the box goes first.
    gl::Disable(GL_SCISSOR_TEST);
    post_effects(world, camera, width, height, frame);
}

// Draws the solid parts of one object. A MeshRenderer takes its shape from the MeshFilter on the
// same object and draws nothing without one; skinned meshes and sprites carry their own.
void GlRenderer::draw_object_surfaces(Pass& pass, Object& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled() || c->pending_destroy()) continue;
        if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) {
            auto filter = o.get_component<MeshFilter>();
            if (filter && filter->shared_mesh()) draw_mesh(pass, o, filter->shared_mesh(), mr->shared_materials());
        } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(c.get())) {
            draw_skinned(pass, o, *sr);
        } else if (auto* sp = dynamic_cast<SpriteRenderer*>(c.get())) {
            if (!sp->sprite) continue;
            // A flat card the sprite's size, facing along the object's forward.
            const float ppu = sp->sprite->pixels_per_unit > 0 ? sp->sprite->pixels_per_unit : 100.0f;
            const Vec2 size = Vec2(sp->sprite->rect.z, sp->sprite->rect.w) / ppu;
            // The pivot is a fraction of the card and becomes the object's origin. A sprite of 200
            // by 100 pixels at 100 per unit measures 2 by 1; pivot (0.5, 0.5) puts it from (-1,
            // -0.5) to (1, 0.5).
            const Vec2 lo = -size * sp->sprite->pivot, hi = lo + size;
            Vec4 col = to_vec(sp->color);
            std::vector<Vertex> quad;
            for (Vec2 p : {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, lo.y), Vec2(hi.x, hi.y),
                           Vec2(lo.x, hi.y)})
                quad.push_back({Vec3(sp->flip_x ? -p.x : p.x, sp->flip_y ? -p.y : p.y, 0.0f), Vec3(0, 0, -1), Vec2(0), col});
            const Material* m = sp->shared_material().get();
            bind_surface(pass, unlit_, o.transform().local_to_world(), m, o.name());
            // The sprite's tint travels in the vertices. Without a main colour bind_surface() has
            // just chosen one from the name, which is replaced here so that it does not mix with
            // the tint.
            if (!m || !m->has_color(Material::kMainColor)) unlit_.set("u_color", Color{});
            stream(quad, GL_TRIANGLES);
            ++counts_.surfaces;
        }
    }
}

void GlRenderer::draw_mesh(Pass& pass, Object& o, const MeshRef& mesh, const std::vector<MaterialRef>& materials) {
    if (mesh->vertex_count() == 0) return;
    GpuMesh& g = upload(mesh);
    const Mat4 model = o.transform().local_to_world();
    gl::BindVertexArray(g.vao);
    for (std::size_t s = 0; s < g.sub_meshes.size(); ++s) {
        const auto [first, count] = g.sub_meshes[s];
        if (count == 0) continue;
        // When there are fewer materials than sub-meshes the last one serves the rest: three
        // sub-meshes with two materials use 0, 1, 1. An empty list gives null, which the calls
        // below accept.
        const Material* m = materials.empty() ? nullptr : materials[std::min(s, materials.size() - 1)].get();
        GlProgram& program = program_for(m);
        bind_surface(pass, program, model, m, o.name());
        gl::BindVertexArray(g.vao);
        // With an index buffer bound, the last argument is a byte offset into it: a sub-mesh that
        // starts at index 6 begins at byte 24.
        gl::DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
        ++counts_.surfaces;
    }
    gl::BindVertexArray(0);
}

// Computes the posed shape of a skinned mesh once a frame and keeps it in bent_ under its
// renderer, so every camera and shadow gets the same one without repeating the work. draw()
// empties the store at the start of the frame. Null means there is nothing to draw.
const GlRenderer::Bent* GlRenderer::bend(Object& o, SkinnedMeshRenderer& r) {
    if (auto it = bent_.find(&r); it != bent_.end()) return &it->second;
    const MeshRef& mesh = r.shared_mesh;
    if (!mesh || mesh->vertex_count() == 0) return nullptr;
    const Mesh& m = *mesh;
    // Bend the mesh on the CPU: blend shapes first, then the bones.
    std::vector<Vec3> positions = m.positions();
    for (int s = 0; s < m.blend_shape_count(); ++s) {
        // The weight becomes a share of its maximum, so half the maximum adds half of each delta.
        // Several shapes add up on the same points.
        const float w = r.blend_shape_weight(s) / SkinnedMeshRenderer::kMaxBlendWeight;
        if (w == 0.0f) continue;
        const auto& deltas = m.blend_shape(s).position_deltas;
        for (std::size_t i = 0; i < positions.size() && i < deltas.size(); ++i) positions[i] += deltas[i] * w;
    }
    // Blend shapes move only the points; the normals stay as they were until the bones turn them.
    std::vector<Vec3> normals = m.normals();
    // Bones are used only if each point has its weights and there are bind poses; otherwise the
    // mesh is drawn rigidly with the object's own matrix.
    const bool skinned = !r.bones.empty() && m.bone_weights().size() == positions.size() && !m.bind_poses().empty();
    Bent& b = bent_[&r];
    b.model = o.transform().local_to_world();
    if (skinned) {
        // Bones that are missing or have no bind pose keep the object's matrix, so the points tied
        // to them stay with the object.
        std::vector<Mat4> bones(r.bones.size(), b.model);
        for (std::size_t k = 0; k < r.bones.size(); ++k) {
            const Ref<Object>& bone = r.bones[k];
            // Right to left: the bind pose takes a point from the mesh into the bone's space as it
            // was when bound, and the bone's present matrix takes it from there to the world.
            if (bone && k < m.bind_poses().size()) bones[k] = bone->transform().local_to_world() * m.bind_poses()[k];
        }
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const BoneWeight& bw = m.bone_weights()[i];
            Mat4 blend(0.0f);
            float total = 0.0f;
            for (int k = 0; k < 4; ++k) {
                const int bone = bw.bone[static_cast<std::size_t>(k)];
                const float wt = bw.weight[static_cast<std::size_t>(k)];
                // Entries without weight or with a bone outside the list are left out, and the
                // total counts only those that remain.
                if (wt <= 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= bones.size()) continue;
                blend += bones[static_cast<std::size_t>(bone)] * wt;
                total += wt;
            }
            // Dividing by the total makes up for entries left out: weights 0.5 and 0.25 act as two
            // thirds and one third. A point with no usable weight follows the object, which also
            // avoids dividing by zero.
            if (total <= 0.0f) blend = b.model;
            else blend /= total;
            positions[i] = Vec3(blend * Vec4(positions[i], 1.0f));
            if (i < normals.size()) normals[i] = glm::mat3(blend) * normals[i];
        }
        // The points are now in world space, so the object's matrix must not be applied a second
        // time.
        b.model = Mat4(1.0f);
    }
    // The box is in the space of the bent points, so it has to be used together with b.model.
    bounds_of(positions, b.lo, b.hi);
    b.sub_meshes.resize(static_cast<std::size_t>(std::max(m.sub_mesh_count(), 0)));
    for (int s = 0; s < m.sub_mesh_count(); ++s) {
        std::vector<Vertex>& tri = b.sub_meshes[static_cast<std::size_t>(s)];
        // The triangles are written out corner by corner because stream() draws without an index
        // buffer: indices 0 1 2 2 1 3 become six vertices. They must lie within the mesh's points.
        for (int index : m.triangles(s)) {
            const auto i = static_cast<std::size_t>(index);
            Vertex v;
            v.position = positions[i];
            if (i < normals.size()) v.normal = normals[i];
            if (i < m.uvs().size()) v.uv = m.uvs()[i];
            if (i < m.colors().size()) v.color = to_vec(m.colors()[i]);
            tri.push_back(v);
        }
    }
    return &b;
}

// Every call sends the bent corners to the GPU again; what is shared between cameras is the
// bending, not the upload.
void GlRenderer::draw_skinned(Pass& pass, Object& o, SkinnedMeshRenderer& r) {
    const Bent* b = bend(o, r);
    if (!b) return;
    const auto& mats = r.shared_materials();
    for (std::size_t s = 0; s < b->sub_meshes.size(); ++s) {
        const std::vector<Vertex>& tri = b->sub_meshes[s];
        if (tri.empty()) continue;
        const Material* mat = mats.empty() ? nullptr : mats[std::min(s, mats.size() - 1)].get();
        GlProgram& program = program_for(mat);
        bind_surface(pass, program, b->model, mat, o.name());
        stream(tri, GL_TRIANGLES);
        ++counts_.surfaces;
    }
}

// Turns the points into a flat strip of triangles in world space. Fewer than two points make no
// line.
void GlRenderer::draw_line(Pass& pass, Object& o, LineRenderer& r) {
    std::vector<Vec3> points = r.positions();
    if (points.size() < 2) return;
    if (!r.use_world_space)
        for (Vec3& p : points) p = o.transform().transform_point(p);
    // The closing point is added after the change to world space, so it needs no conversion of its
    // own.
    if (r.loop) points.push_back(points.front());
    // A ribbon that keeps its face to the camera.
    std::vector<Vertex> ribbon;
    // At least 1, as there are two points or more, so dividing by it is fine.
    const float last = static_cast<float>(points.size() - 1);
    auto side = [&](std::size_t i) {
        // The direction at a point runs from its predecessor to its successor, which makes both
        // segments meet in the same edge; at the ends the missing neighbour is replaced by the
        // point itself.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        Vec3 s = glm::cross(along, points[i] - pass.eye);
        const float len = glm::length(s);
        // The cross product vanishes when the line runs straight at the eye or its points
        // coincide; world up then stands in for a division by zero.
        return len > 1e-6f ? s / len : Vec3(0.0f, 1.0f, 0.0f);
    };
    auto corner = [&](std::size_t i, float sign) {
        // Goes by the point's number, not by length along the line. With five points the second
        // has t 0.25, so a width from 1 to 3 is 1.5 there.
        const float t = static_cast<float>(i) / last;
        const float width = r.start_width + (r.end_width - r.start_width) * t;
        const Color c{r.start_color.r + (r.end_color.r - r.start_color.r) * t,
                      r.start_color.g + (r.end_color.g - r.start_color.g) * t,
                      r.start_color.b + (r.end_color.b - r.start_color.b) * t,
                      r.start_color.a + (r.end_color.a - r.start_color.a) * t};
        return Vertex{points[i] + side(i) * (width * 0.5f * sign), Vec3(0.0f), Vec2(t, sign > 0 ? 1.0f : 0.0f), to_vec(c)};
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vertex a = corner(i, -1), b = corner(i, 1), c = corner(i + 1, -1), d = corner(i + 1, 1);
        // Two triangles for each segment. The corners at point i + 1 are computed alike for the
        // next segment, so no gap opens between them.
        ribbon.insert(ribbon.end(), {a, b, d, a, d, c});
    }
    const Material* m = r.shared_material().get();
    bind_surface(pass, unlit_, Mat4(1.0f), m, o.name());
    if (!m || !m->has_color(Material::kMainColor)) unlit_.set("u_color", Color{});
    stream(ribbon, GL_TRIANGLES);
    ++counts_.lines;
}

// The number of points is capped at 2000, which bounds the work however many particles the system
// reports.
void GlRenderer::draw_particles(Pass& pass, Object& o, ParticleSystem& p, const Material* material) {
    const int n = std::min(p.particle_count(), 2000);
    if (n <= 0) return;
    // The state model knows how many particles live, not where: each one drifts upward from a
    // steady place around the system, by its number.
    std::vector<Vertex> points(static_cast<std::size_t>(n));
    const Vec3 centre = o.transform().position();
    const float t = p.time();
    for (int i = 0; i < n; ++i) {
        // The place depends only on the number and the system's time, so nothing is stored and all
        // cameras agree. The distance from the centre stays between 0.3 and 1, and the height
        // wraps at 1.5: particle 1 at time 2 has 1.2 + 0.37 = 1.57 and so starts again at 0.07.
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 0.3f + 0.7f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        const float rise = std::fmod(t * 0.6f + static_cast<float>(i) * 0.37f, 1.5f);
        points[static_cast<std::size_t>(i)].position = centre + Vec3(std::cos(a) * r, rise, std::sin(a) * r);
    }
    bind_surface(pass, unlit_, Mat4(1.0f), material, o.name());
    if (!material || !material->has_color(Material::kMainColor)) unlit_.set("u_color", Color{1.0f, 0.95f, 0.7f, 0.9f});
    // Must follow bind_surface(), which sets the size to 1.
    unlit_.set("u_point_size", 5.0f);
    stream(points, GL_POINTS);
    // Counts systems, not single particles.
    ++counts_.particles;
}

// Draws the surfaces a projector reaches a second time, blended over the finished solid ones, with
// its picture laid on them. It relies on draw_camera() having blending on and depth writing off,
// and on the picture having been drawn earlier in the frame.
void GlRenderer::draw_shadow(Pass& pass, const std::vector<Object*>& objects, Object& o, Projector& p) {
    // A projector casts its material's picture: the picture a camera drew of the casters this
    // frame. One given no material, or a picture nobody drew, casts nothing.
    if (!p.material) return;
    const unsigned picture = drawn_picture(projected_texture(*p.material));
    if (!picture) return;
    const Material& m = *p.material;
    Color tint = m.has_color(kShadowColor) ? m.get_color(kShadowColor)
                 : m.has_color(Material::kMainColor) ? m.main_color()
                                                     : Color{0.0f, 0.0f, 0.0f, 1.0f};
    // The opacity value replaces the tint's alpha and is not multiplied with it.
    const float opacity = std::clamp(m.has_float(kShadowOpacity) ? m.get_float(kShadowOpacity) : tint.a, 0.0f, 1.0f);
    // Written as a negation so that a value that is not a number leaves here as well.
    if (!(opacity > 0.0f)) return;

    // The projector looks along its forward as a camera does.
    const Transform& t = o.transform();
    // Only position and rotation go in, so scaling the object does not alter the shadow. GL's
    // projections look along negative z; the flip turns a point 5 units ahead of the projector
    // into z -5, which is in front.
    const Mat4 view = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) *
                      glm::inverse(glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()));
    const float aspect = std::isfinite(p.aspect_ratio) && p.aspect_ratio > 0.0f ? p.aspect_ratio : 1.0f;
    constexpr float kTiny = 1e-4f;
    const float near_clip = std::isfinite(p.near_clip) ? p.near_clip : 0.1f;
    // The far plane has to lie beyond the near one or the projection divides by zero: near 1 with
    // far 0.5 uses 1.01.
    const float far_clip = std::isfinite(p.far_clip) && p.far_clip > near_clip + kTiny ? p.far_clip : near_clip + 0.01f;
    Mat4 projection;
    if (p.orthographic) {
        const float s = p.orthographic_size;
        if (!(s > 0.0f) || !std::isfinite(s)) return;
        // The size is half the height: size 5 with aspect 2 covers 20 by 10 units. A size that is
        // zero, negative or not finite casts nothing.
        projection = glm::ortho(-s * aspect, s * aspect, -s, s, near_clip, far_clip);
    } else {
        const float fov = std::clamp(std::isfinite(p.field_of_view) ? p.field_of_view : 60.0f, 0.01f, 179.0f);
        // A perspective projection needs a near plane in front of the eye, so it is raised here;
        // the orthographic one above takes it as given.
        projection = glm::perspective(glm::radians(fov), aspect, std::max(near_clip, kTiny), far_clip);
    }
    const Mat4 to_projector = projection * view;

    shadow_.use();
    shadow_.set("u_view_projection", pass.view_projection);
    // This program shares the vertex shader of the surfaces, so the values that shader reads have
    // to be set here too.
    shadow_.set("u_uv_placement", Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    shadow_.set("u_point_size", 1.0f);
    shadow_.set("u_projector", to_projector);
    shadow_.set("u_projector_towards", -t.forward());
    shadow_.set("u_projector_position", t.position());
    shadow_.set("u_projector_orthographic", p.orthographic ? 1 : 0);
    shadow_.set("u_shadow", Vec4(tint.r, tint.g, tint.b, opacity));
    shadow_.set("u_picture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, picture);
    // The surfaces again, at their own depth, pulled a hair towards the eye.
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    gl::PolygonOffset(-1.0f, -1.0f);
    // Culling was switched off after the solid pass. It is needed again so that only the faces
    // which were drawn there take the shadow.
    gl::Enable(GL_CULL_FACE);
    bool cast = false;
    const auto place = [&](const Mat4& model) {
        shadow_.set("u_model", model);
        shadow_.set("u_normal_matrix", glm::transpose(glm::inverse(glm::mat3(model))));
        cast = true;
    };
    for (Object* r : objects) {
        // The same test as for the solid surfaces: a shadow on an object this camera does not draw
        // would hang in the air.
        if (!r->active_in_hierarchy() || !seen_by(pass.camera, *r)) continue;
        // A set bit leaves the layer out. The shift is in range because seen_by() has already
        // turned away layers outside 0 to 31.
        if ((p.ignore_layers & (1u << r->layer())) != 0) continue;
        for (const auto& c : r->components()) {
            if (!c->enabled() || c->pending_destroy()) continue;
            if (dynamic_cast<MeshRenderer*>(c.get())) {
                auto filter = r->get_component<MeshFilter>();
                if (!filter || !filter->shared_mesh() || filter->shared_mesh()->vertex_count() == 0) continue;
                const Mat4 model = r->transform().local_to_world();
                GpuMesh& g = upload(filter->shared_mesh());
                // The box is in the mesh's space, hence the model matrix in the product. Surfaces
                // wholly outside the projector's volume are skipped before anything is set for
                // them.
                if (!within(to_projector * model, g.lo, g.hi)) continue;
                place(model);
                gl::BindVertexArray(g.vao);
                for (const auto& [first, count] : g.sub_meshes)
                    if (count > 0)
                        gl::DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
            } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(c.get())) {
                // A skinned surface takes the shadow in the pose it is drawn in this frame.
                const Bent* b = bend(*r, *skinned);
                if (!b || !within(to_projector * b->model, b->lo, b->hi)) continue;
                place(b->model);
                for (const std::vector<Vertex>& tri : b->sub_meshes) stream(tri, GL_TRIANGLES);
            }
        }
    }
    // The lines, particles and texts that follow expect neither culling nor offset, so both are
    // undone.
    gl::BindVertexArray(0);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    // Counts projectors that reached at least one surface, not the surfaces.
    if (cast) ++counts_.shadows;
}

// Runs the camera's picture through colour grading and vignette, both taken from components on the
// camera's object. With neither active it returns before touching any GL state.
void GlRenderer::post_effects(World& world, Camera& camera, int width, int height, unsigned frame) {
    auto grading = camera.object().get_component<ColorGrading>();
    auto vignette = camera.object().get_component<Vignette>();
    const bool grade = grading && grading->enabled();
    const bool darken = vignette && vignette->enabled() && vignette->intensity > 0.0f;
    if (!grade && !darken) return;
    ++counts_.post_effects;
    // One copy texture is shared by all cameras and follows the size of the target at hand, so
    // cameras with targets of different sizes cause it to be made anew at each change.
    if (post_width_ != width || post_height_ != height) {
        if (post_fbo_) gl::DeleteFramebuffers(1, &post_fbo_);
        if (post_texture_) gl::DeleteTextures(1, &post_texture_);
        gl::GenTextures(1, &post_texture_);
        gl::BindTexture(GL_TEXTURE_2D, post_texture_);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl::GenFramebuffers(1, &post_fbo_);
        gl::BindFramebuffer(GL_FRAMEBUFFER, post_fbo_);
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, post_texture_, 0);
        post_width_ = width;
        post_height_ = height;
    }
    // Copy the picture aside, then draw it back through the effects over the camera's area.
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, post_fbo_);
    gl::BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame);
    const Vec4 vp = camera.viewport;
    // Rounded the same way as in draw_camera(), so the effects cover exactly the pixels this
    // camera drew and leave its neighbours alone.
    gl::Viewport(static_cast<int>(std::lround(vp.x * width)), static_cast<int>(std::lround(vp.y * height)),
                 static_cast<int>(std::lround(vp.z * width)), static_cast<int>(std::lround(vp.w * height)));
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    post_.use();
    post_.set("u_picture", 0);
    post_.set("u_region", vp);
    post_.set("u_grading", grade ? 1 : 0);
    if (grade) {
        const auto& values = grading->parameters();
        for (int i = 0; i < ColorGrading::kParameterCount; ++i) {
            // Array elements are set one at a time by their full name, such as u_grade[3].
            const std::string name = "u_grade[" + std::to_string(i) + "]";
            post_.set(name.c_str(), values[static_cast<std::size_t>(i)]);
        }
    }
    post_.set("u_vignette", darken ? 1 : 0);
    post_.set("u_vignette_intensity", darken ? std::clamp(vignette->intensity, 0.0f, 1.0f) : 0.0f);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, post_texture_);
    gl::BindVertexArray(post_vao_);
    // Three vertices without any attributes, so the shader has to place them by their number
    // alone.
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::BindVertexArray(0);
    gl::Viewport(0, 0, width, height);
    (void)world;
}

}  // namespace engine
