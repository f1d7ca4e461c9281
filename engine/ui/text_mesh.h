#pragma once
// Text placed in the world as a mesh (signs, floating labels), outside any canvas.

#include <string>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class TextMesh : public Component {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    /// 0 means the font's own size.
    int font_size() const { return font_size_; }
    void set_font_size(int size) { font_size_ = size < 0 ? 0 : size; }
    /// World units per font unit.
    float character_size() const { return character_size_; }
    void set_character_size(float size) { character_size_ = size; }

private:
    std::string text_;
    Color color_;
    int font_size_ = 0;
    float character_size_ = 1.0f;
};

}  // namespace engine
