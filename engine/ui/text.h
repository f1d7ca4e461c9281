#pragma once
// A text label on a canvas. Hidden by disabling the component or its object.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    int font_size() const { return font_size_; }
    /// Sizes below 0 are kept as 0.
    void set_font_size(int size) { font_size_ = size < 0 ? 0 : size; }

private:
    std::string text_;
    int font_size_ = 14;
};

}  // namespace engine
