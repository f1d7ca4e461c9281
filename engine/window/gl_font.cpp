// Glyphs rasterised by FreeType into atlases, and text laid out from them.

#include "engine/window/gl_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/window/gl_api.h"

namespace engine {

namespace {
// Turns UTF-8 text into textured quads, keeping one coverage texture per pixel size. A layout
// decodes the text, breaks it into lines by summing glyph advances, then places quads; the first
// time it meets a code point at a size, the glyph is rasterised and packed into that size's atlas.
// Later layouts reuse the cached entry. A font must be opened before the first layout at a size,
// since line metrics and glyphs are cached as they are first found, and a GL context must be
// current.
constexpr int kAtlasSize = 1024;
constexpr int kSmallest = 6, kLargest = 200;

// The header holds both FreeType handles as void pointers, so these casts restore their types.
FT_Library lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face face(void* p) { return static_cast<FT_Face>(p); }

// Code points of UTF-8 text; a broken sequence reads as one replacement mark.
std::vector<std::uint32_t> decode(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes, and -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // For a multi-byte lead this catches a sequence cut off by the end of the text, before the
        // loop below reads past it.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
        std::uint32_t code = extra == 0 ? c : c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xc0) != 0x80) ok = false;
            code = (code << 6) | (n & 0x3f);
        }
        out.push_back(ok ? code : 0xfffd);
        // After a bad continuation only the lead byte is skipped, so a valid character behind it
        // survives: E2 82 41 yields two marks and then 'A'.
        i += ok ? extra + 1 : 1;
    }
    return out;
}
}  // namespace

// An empty JOGTRAIL_FONT counts as unset.
std::string GlFont::default_file() {
    if (const char* chosen = std::getenv("JOGTRAIL_FONT"); chosen && *chosen) return chosen;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

GlFont::GlFont() {
    FT_Library l = nullptr;
    // On failure library_ stays null, which open() reports later.
    if (FT_Init_FreeType(&l) == 0) library_ = l;
}

GlFont::~GlFont() {
    // The GL pointers are null until they are loaded, so a font destroyed before that must not
    // call through them.
    for (auto& [size, a] : atlases_)
        if (a.texture && gl::DeleteTextures) gl::DeleteTextures(1, &a.texture);
    // The face goes before the library, because closing the library also frees the faces it owns.
    if (face_) FT_Done_Face(face(face_));
    if (library_) FT_Done_FreeType(lib(library_));
}

std::string GlFont::open(const std::string& file) {
    if (!library_) return "FreeType did not start";
    FT_Face f = nullptr;
    if (FT_New_Face(lib(library_), file.c_str(), 0, &f) != 0)
        return "cannot open the font '" + file + "' (install fonts-dejavu-core, or set JOGTRAIL_FONT)";
    face_ = f;
    return {};
}

GlFont::Atlas& GlFont::atlas(int pixel_size) {
    // A std::map keeps its elements in place, so the returned reference stays valid when atlases
    // for other sizes are added.
    auto [it, made] = atlases_.try_emplace(pixel_size);
    Atlas& a = it->second;
    if (made || a.texture == 0) {
        gl::GenTextures(1, &a.texture);
        gl::BindTexture(GL_TEXTURE_2D, a.texture);
        // Zero coverage everywhere keeps the gaps between glyphs transparent under linear
        // filtering.
        std::vector<std::uint8_t> empty(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (face_) {
            FT_Set_Pixel_Sizes(face(face_), 0, static_cast<FT_UInt>(pixel_size));
            const FT_Size_Metrics& m = face(face_)->size->metrics;
            // FreeType's metrics are in 1/64 pixel: a height of 1216 is 19 pixels.
            a.line_height = static_cast<float>(m.height) / 64.0f;
            a.ascender = static_cast<float>(m.ascender) / 64.0f;
        }
    }
    return a;
}

// Glyphs that fail to load or find no room are cached as well, with zero width, so they are not
// tried again. References into the unordered_map survive later insertions.
const GlFont::Glyph& GlFont::glyph(Atlas& a, int pixel_size, std::uint32_t code) {
    if (auto it = a.glyphs.find(code); it != a.glyphs.end()) return it->second;
    Glyph g;
    FT_Face f = face(face_);
    if (f) {
        // All sizes share one face, so its size is set again before each load; another atlas may
        // have used it last.
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size));
        FT_UInt index = FT_Get_Char_Index(f, code);
        // Index 0 means the font lacks the character, and a question mark stands in.
        if (index == 0) index = FT_Get_Char_Index(f, '?');
        if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) == 0) {
            const FT_Bitmap& bm = f->glyph->bitmap;
            g.width = static_cast<int>(bm.width);
            g.height = static_cast<int>(bm.rows);
            g.left = f->glyph->bitmap_left;
            g.top = f->glyph->bitmap_top;
            g.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
            // Glyphs fill rows from left to right. When one does not fit, the pen returns to x = 1
            // and drops below the tallest glyph of the finished row, leaving a texel between
            // neighbours so that filtering does not mix them.
            if (a.pen_x + g.width + 1 >= kAtlasSize) {
                a.pen_x = 1;
                a.pen_y += a.row_height + 1;
                a.row_height = 0;
            }
            if (g.width > 0 && g.height > 0 && a.pen_y + g.height + 1 < kAtlasSize) {
                // Rows are copied one by one because the bitmap's pitch may differ from its width.
                std::vector<std::uint8_t> rows(static_cast<std::size_t>(g.width) * g.height);
                for (int y = 0; y < g.height; ++y)
                    std::copy_n(bm.buffer + y * bm.pitch, g.width, rows.begin() + y * g.width);
                gl::BindTexture(GL_TEXTURE_2D, a.texture);
                // Rows are tightly packed bytes; under GL's default alignment of 4, a glyph 5
                // pixels wide would be read skewed.
                gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
                gl::TexSubImage2D(GL_TEXTURE_2D, 0, a.pen_x, a.pen_y, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE,
                                  rows.data());
                g.uv_min = Vec2(a.pen_x, a.pen_y) / float(kAtlasSize);
                g.uv_max = Vec2(a.pen_x + g.width, a.pen_y + g.height) / float(kAtlasSize);
                a.pen_x += g.width + 1;
                a.row_height = std::max(a.row_height, g.height);
            } else {
                g.width = g.height = 0;  // a space, or no room left: only its advance counts
            }
        }
    }
    return a.glyphs.emplace(code, g).first->second;
}

float GlFont::width_of(Atlas& a, int pixel_size, const std::vector<std::uint32_t>& line) {
    float w = 0.0f;
    for (std::uint32_t c : line) w += glyph(a, pixel_size, c).advance;
    return w;
}

GlFont::Layout GlFont::layout(std::string_view text, int pixel_size, float wrap_width) {
    Layout out;
    // Clamping comes before the atlas lookup, so out-of-range sizes share the atlas at the limit.
    pixel_size = std::clamp(pixel_size, kSmallest, kLargest);
    Atlas& a = atlas(pixel_size);
    out.texture = a.texture;
    // Break into lines: at new lines, and at the last space that keeps a line within the width.
    std::vector<std::vector<std::uint32_t>> lines(1);
    for (std::uint32_t c : decode(text)) {
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        if (c == '\r') continue;
        auto& line = lines.back();
        line.push_back(c);
        // A space never triggers a break, so trailing spaces may hang over the width. A word with
        // no space before it stays whole, even if too wide.
        if (wrap_width > 0.0f && c != ' ' && width_of(a, pixel_size, line) > wrap_width) {
            auto space = std::find(line.rbegin(), line.rend(), std::uint32_t(' '));
            if (space != line.rend()) {
                // With "ab c" too wide, cut is 3: "c" starts the next line and "ab" stays, the
                // space being dropped.
                const auto cut = line.rend() - space;  // the space's position + 1
                std::vector<std::uint32_t> rest(line.begin() + cut, line.end());
                line.resize(cut - 1);
                // This may reallocate lines and leave the reference `line` dangling, so it comes
                // last.
                lines.push_back(std::move(rest));
            }
        }
    }
    const float line_height = a.line_height > 0 ? a.line_height : pixel_size * 1.2f;
    // y is the baseline: with an ascender of 15, a glyph whose top is 12 reaches y = -3.
    float y = -a.ascender;
    for (const auto& line : lines) {
        const float w = width_of(a, pixel_size, line);
        out.size.x = std::max(out.size.x, w);
        // Rounding keeps the line's start on a whole pixel: a width of 25 starts at -13.
        float x = -std::round(w * 0.5f);
        for (std::uint32_t c : line) {
            const Glyph& g = glyph(a, pixel_size, c);
            if (g.width > 0) {
                Quad q;
                q.min = {x + g.left, y + g.top - g.height};
                q.max = {x + g.left + g.width, y + g.top};
                // The atlas's rows run downward, the quad's y upward.
                q.uv_min = {g.uv_min.x, g.uv_max.y};
                q.uv_max = {g.uv_max.x, g.uv_min.y};
                out.quads.push_back(q);
            }
            x += g.advance;
        }
        y -= line_height;
    }
    // Empty text still counts as one line, so its height is one line height.
    out.size.y = line_height * static_cast<float>(lines.size());
    return out;
}

}  // namespace engine
