// The interface as the player sees it: canvases over the screen or in the world, their pictures
// (tinted, partly filled) and labels, and text placed in the world.

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/window/gl_api.h"
#include "engine/window/gl_renderer.h"

namespace engine {

namespace {
/// World units per font pixel of text placed in the world, at character size 1.
constexpr float kWorldTextUnit = 0.1f;
/// The font size of world text that names none.
constexpr int kWorldTextSize = 16;
/// The colour of an untinted plate: dark, so that the white labels on it read.
constexpr Color kPlate{0.13f, 0.2f, 0.32f, 0.96f};

void add_quad(std::vector<GlRenderer::Vertex>& out, const Vec2& lo, const Vec2& hi, const Vec2& uv_lo,
              const Vec2& uv_hi, const Vec4& color) {
    const GlRenderer::Vertex a{Vec3(lo.x, lo.y, 0), Vec3(0), Vec2(uv_lo.x, uv_lo.y), color};
    const GlRenderer::Vertex b{Vec3(hi.x, lo.y, 0), Vec3(0), Vec2(uv_hi.x, uv_lo.y), color};
    const GlRenderer::Vertex c{Vec3(hi.x, hi.y, 0), Vec3(0), Vec2(uv_hi.x, uv_hi.y), color};
    const GlRenderer::Vertex d{Vec3(lo.x, hi.y, 0), Vec3(0), Vec2(uv_lo.x, uv_hi.y), color};
    out.insert(out.end(), {a, b, c, a, c, d});
}
}  // namespace

void GlRenderer::draw_canvas(Canvas& canvas, const Mat4& to_clip, const Mat4& canvas_to_world, float pixel_scale) {
    // The canvas's own object may carry a picture or label too, under its elements.
    draw_element(canvas.object(), to_clip * canvas_to_world, Mat4(1.0f), pixel_scale, 1.0f);
}

void GlRenderer::draw_element(Object& element, const Mat4& to_clip, const Mat4& element_to_canvas, float pixel_scale,
                              float alpha) {
    if (!element.active_in_hierarchy()) return;
    const Mat4 transform = to_clip * element_to_canvas;
    const Rect rect = RectTransform::rect_of(element);
    std::vector<Vertex> quads;
    for (const auto& c : element.components()) {
        if (!c->enabled() || c->pending_destroy()) continue;
        if (auto* image = dynamic_cast<Image*>(c.get())) {
            const float shown = image->visible_alpha();
                    if (shown <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) continue;
            // A partly filled picture shows its left part.
            const Vec2 hi{rect.min.x + rect.size.x * image->fill_amount(), rect.max().y};
            quads.clear();
            // A picture without a sprite is a plate of the interface's own colour, tinted.
            const Color& tint = image->color();
            const Color base = image->sprite().empty() ? kPlate : Color{};
            const Vec4 col{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * shown};
            add_quad(quads, rect.min, hi, Vec2(0), Vec2(image->fill_amount(), 1.0f), col);
            stream_interface(quads, transform, 0, 0);
            ++counts_.images;
        } else if (auto* text = dynamic_cast<Text*>(c.get())) {
            const float shown = text->visible_alpha();
            if (!font_ok_ || shown <= 0.0f || text->text().empty() || text->font_size() <= 0) continue;
            const int raster = std::clamp(static_cast<int>(std::lround(text->font_size() * pixel_scale)), 6, 200);
            const float per_pixel = static_cast<float>(text->font_size()) / static_cast<float>(raster);
            const float wrap = rect.size.x > 0.0f ? rect.size.x / per_pixel : 0.0f;
            const GlFont::Layout layout = font_.layout(text->text(), raster, wrap);
            // The block sits in the middle of the label's rectangle.
            const Vec2 centre = rect.center();
            const Vec2 top_left{centre.x, centre.y + layout.size.y * per_pixel * 0.5f};
            quads.clear();
            const Vec4 col{text->color().r, text->color().g, text->color().b, shown};
            for (const GlFont::Quad& q : layout.quads)
                add_quad(quads, top_left + q.min * per_pixel, top_left + q.max * per_pixel, q.uv_min, q.uv_max, col);
            stream_interface(quads, transform, 1, layout.texture);
            ++counts_.texts;
        }
    }
    for (Object* child : element.children())
        draw_element(*child, to_clip, element_to_canvas * child->transform().local_matrix(), pixel_scale, alpha);
}

void GlRenderer::draw_text_mesh(Pass& pass, Object& o, TextMesh& t) {
    if (!font_ok_ || t.text().empty()) return;
    const int size = t.font_size() > 0 ? t.font_size() : kWorldTextSize;
    // Rastered at twice its size, so that a label seen from near stays sharp.
    const int raster = std::clamp(size * 2, 6, 200);
    const float unit = kWorldTextUnit * t.character_size() * static_cast<float>(size) / static_cast<float>(raster);
    const GlFont::Layout layout = font_.layout(t.text(), raster, 0.0f);
    std::vector<Vertex> quads;
    const Vec4 col{t.color().r, t.color().g, t.color().b, t.color().a};
    const Vec2 top{0.0f, layout.size.y * unit * 0.5f};
    for (const GlFont::Quad& q : layout.quads) add_quad(quads, top + q.min * unit, top + q.max * unit, q.uv_min, q.uv_max, col);
    stream_interface(quads, pass.view_projection * o.transform().local_to_world(), 1, layout.texture);
    ++counts_.texts;
}

}  // namespace engine
