// The interface as the player sees it: canvases over the screen or in the world, their pictures
// (tinted, partly filled) and labels, and text placed in the world.

#include <algorithm>
#include <cmath>
#include <optional>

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
/// The range of pixel sizes the font is rasterised at.
constexpr int kSmallestRaster = 6, kLargestRaster = 200;
/// Up to this pixel size every size has an atlas of its own; above it sizes go in steps.
constexpr int kExactRaster = 24;
constexpr float kRasterStep = 1.1f;

/// Where a point of `to_clip`'s space lands in the picture, in pixels from its middle; nothing
/// when it lies behind the eye.
std::optional<Vec2> on_picture(const Mat4& to_clip, Vec2 at, Vec2 viewport) {
    const Vec4 c = to_clip * Vec4(at, 0.0f, 1.0f);
    if (!(c.w > 1e-6f)) return std::nullopt;
    return Vec2(c.x, c.y) / c.w * viewport * 0.5f;
}

/// The picture's pixels one unit of `to_clip`'s space spans about `at`, across and up; zero
/// when the point lies behind the eye.
Vec2 pixels_per_unit(const Mat4& to_clip, Vec2 at, Vec2 viewport) {
    const auto here = on_picture(to_clip, at, viewport);
    const auto across = on_picture(to_clip, at + Vec2(1.0f, 0.0f), viewport);
    const auto up = on_picture(to_clip, at + Vec2(0.0f, 1.0f), viewport);
    if (!here || !across || !up) return Vec2(0.0f);
    return {glm::length(*across - *here), glm::length(*up - *here)};
}

/// Glyphs are rasterised at the size they are drawn, so that they stay sharp and keep every
/// stroke however small the panel is shown: a fixed raster scaled down loses thin strokes (a
/// dash, the bar of a colon) between the picture's pixels. Below `floor` pixels a text is drawn
/// at the floor, larger than laid out.
struct Raster {
    int size = 0;           // the font's pixel size
    float unit = 0.0f;      // units of the text's own space per raster pixel
    float wrap = 0.0f;      // raster pixels per unit of the width its lines break at
};
Raster raster_for(float font_size, const Vec2& scale, float floor = 0.0f) {
    const float per_unit = std::max(scale.x, scale.y);
    if (!(per_unit > 0.0f) || !(font_size > 0.0f)) return {};
    const float seen = font_size * per_unit;
    int size = std::clamp(static_cast<int>(std::lround(std::max(seen, floor))), kSmallestRaster, kLargestRaster);
    // Large sizes come in steps of about a tenth, so that text seen from ever new distances
    // does not make an atlas for each; a tenth either way keeps every stroke.
    if (size > kExactRaster) {
        const float steps = std::round(std::log(static_cast<float>(size) / kExactRaster) / std::log(kRasterStep));
        size = std::min(kLargestRaster, static_cast<int>(std::lround(kExactRaster * std::pow(kRasterStep, steps))));
    }
    // Grown to the floor, a glyph's pixel stays one pixel of the picture and the lines break
    // where they would at the laid-out size.
    const float drawn = floor > seen ? seen : static_cast<float>(size);
    return {size, font_size / drawn, static_cast<float>(size) / font_size};
}

/// The shift that puts a text's origin on a whole pixel, so that its glyphs, drawn at their own
/// size, fall on the picture's pixels instead of being smeared across two.
Vec2 onto_pixel(const Mat4& to_clip, Vec2 at, Vec2 viewport, const Vec2& scale) {
    const auto here = on_picture(to_clip, at, viewport);
    if (!here || !(scale.x > 0.0f) || !(scale.y > 0.0f)) return Vec2(0.0f);
    const Vec2 corner = *here + viewport * 0.5f;
    return (glm::round(corner) - corner) / scale;
}

void add_quad(std::vector<GlRenderer::Vertex>& out, const Vec2& lo, const Vec2& hi, const Vec2& uv_lo,
              const Vec2& uv_hi, const Vec4& color) {
    const GlRenderer::Vertex a{Vec3(lo.x, lo.y, 0), Vec3(0), Vec2(uv_lo.x, uv_lo.y), color};
    const GlRenderer::Vertex b{Vec3(hi.x, lo.y, 0), Vec3(0), Vec2(uv_hi.x, uv_lo.y), color};
    const GlRenderer::Vertex c{Vec3(hi.x, hi.y, 0), Vec3(0), Vec2(uv_hi.x, uv_hi.y), color};
    const GlRenderer::Vertex d{Vec3(lo.x, hi.y, 0), Vec3(0), Vec2(uv_lo.x, uv_hi.y), color};
    out.insert(out.end(), {a, b, c, a, c, d});
}
}  // namespace

void GlRenderer::draw_canvas(Canvas& canvas, const Mat4& to_clip, const Mat4& canvas_to_world, Vec2 viewport) {
    // The canvas's own object may carry a picture or label too, under its elements.
    text_floor_ = canvas.min_text_pixels();
    draw_element(canvas.object(), to_clip * canvas_to_world, Mat4(1.0f), viewport, 1.0f);
    text_floor_ = 0.0f;
}

void GlRenderer::draw_element(Object& element, const Mat4& to_clip, const Mat4& element_to_canvas, Vec2 viewport,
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
            const Vec2 centre = rect.center();
            const Vec2 scale = pixels_per_unit(transform, centre, viewport);
            const Raster raster = raster_for(static_cast<float>(text->font_size()), scale, text_floor_);
            if (raster.size == 0) continue;
            const float per_pixel = raster.unit;
            const float wrap = rect.size.x > 0.0f ? rect.size.x * raster.wrap : 0.0f;
            const GlFont::Layout layout = font_.layout(text->text(), raster.size, wrap);
            // The block sits in the middle of the label's rectangle, its first line's top on a
            // whole pixel.
            Vec2 top_left{centre.x, centre.y + std::round(layout.size.y * 0.5f) * per_pixel};
            top_left += onto_pixel(transform, top_left, viewport, scale);
            quads.clear();
            const Vec4 col{text->color().r, text->color().g, text->color().b, shown};
            for (const GlFont::Quad& q : layout.quads)
                add_quad(quads, top_left + q.min * per_pixel, top_left + q.max * per_pixel, q.uv_min, q.uv_max, col);
            stream_interface(quads, transform, 1, layout.texture);
            ++counts_.texts;
        }
    }
    for (Object* child : element.children())
        draw_element(*child, to_clip, element_to_canvas * child->transform().local_matrix(), viewport, alpha);
}

void GlRenderer::draw_text_mesh(Pass& pass, Object& o, TextMesh& t, Vec2 viewport) {
    if (!font_ok_ || t.text().empty()) return;
    const int size = t.font_size() > 0 ? t.font_size() : kWorldTextSize;
    // In font pixels at the text's size: rasterised at the size it is seen.
    const float font_unit = kWorldTextUnit * t.character_size();
    const Mat4 to_clip = pass.view_projection * o.transform().local_to_world();
    const Raster raster = raster_for(static_cast<float>(size), pixels_per_unit(to_clip, Vec2(0.0f), viewport) * font_unit);
    if (raster.size == 0) return;
    const float unit = font_unit * raster.unit;
    const GlFont::Layout layout = font_.layout(t.text(), raster.size, 0.0f);
    std::vector<Vertex> quads;
    const Vec4 col{t.color().r, t.color().g, t.color().b, t.color().a};
    const Vec2 top{0.0f, layout.size.y * unit * 0.5f};
    for (const GlFont::Quad& q : layout.quads) add_quad(quads, top + q.min * unit, top + q.max * unit, q.uv_min, q.uv_max, col);
    stream_interface(quads, to_clip, 1, layout.texture);
    ++counts_.texts;
}

}  // namespace engine
