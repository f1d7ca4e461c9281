#pragma once
// Text for the renderer: a font file rasterised by FreeType into one glyph atlas per pixel size,
// and lines laid out into textured quads (wrapped at spaces to a width, each line centred).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class GlFont {
public:
    /// The Debian font the game's texts are set in, or JOGTRAIL_FONT when that is set.
    static std::string default_file();

    GlFont();
    ~GlFont();
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    /// Opens the font file; the answer is empty, or why it cannot be used.
    std::string open(const std::string& file);

    /// One glyph's quad, in pixels with y up: the block's top edge at y = 0, lines going down.
    struct Quad {
        Vec2 min{0.0f}, max{0.0f};
        Vec2 uv_min{0.0f}, uv_max{0.0f};
    };
    struct Layout {
        std::vector<Quad> quads;
        Vec2 size{0.0f};
        /// The atlas texture the quads sample (its red channel is the coverage).
        unsigned texture = 0;
    };
    /// Lays out UTF-8 text at a pixel size; lines wider than `wrap_width` (if positive) break at
    /// spaces. Each line is centred on x = 0.
    Layout layout(std::string_view text, int pixel_size, float wrap_width);

private:
    struct Glyph {
        Vec2 uv_min{0.0f}, uv_max{0.0f};
        int width = 0, height = 0, left = 0, top = 0;
        float advance = 0.0f;
    };
    struct Atlas {
        unsigned texture = 0;
        int pen_x = 1, pen_y = 1, row_height = 0;
        float line_height = 0.0f, ascender = 0.0f;
        std::unordered_map<std::uint32_t, Glyph> glyphs;
    };
    Atlas& atlas(int pixel_size);
    const Glyph& glyph(Atlas& a, int pixel_size, std::uint32_t code);
    float width_of(Atlas& a, int pixel_size, const std::vector<std::uint32_t>& line);

    void* library_ = nullptr;
    void* face_ = nullptr;
    std::map<int, Atlas> atlases_;
};

}  // namespace engine
