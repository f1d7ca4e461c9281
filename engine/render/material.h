#pragma once
// A material: a shader, named shader values, keywords, the offset and scale of each texture, a
// name. Renderers share materials by pointer; a renderer's own copy is a separate Material.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/shader.h"
#include "engine/render/shader_values.h"

namespace engine {

class Material : public ShaderValues {
public:
    /// The property names behind main_color() and main_texture().
    static constexpr std::string_view kMainColor = "main_color";
    static constexpr std::string_view kMainTexture = "main_texture";

    explicit Material(ShaderRef shader = nullptr, std::string name = {})
        : name_(std::move(name)), shader_(std::move(shader)) {}
    /// A new shared material on `shader` (which may be none).
    static std::shared_ptr<Material> make(ShaderRef shader, std::string name = {});
    /// A copy of `original`: shader, values, keywords, offsets and name.
    static std::shared_ptr<Material> copy_of(const Material& original);

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const ShaderRef& shader() const { return shader_; }
    void set_shader(ShaderRef shader) { shader_ = std::move(shader); }

    Color main_color() const { return get_color(kMainColor, Color{}); }
    void set_main_color(const Color& c) { set_color(kMainColor, c); }
    TextureRef main_texture() const { return get_texture(kMainTexture); }
    void set_main_texture(TextureRef t) { set_texture(kMainTexture, std::move(t)); }

    /// Offset and scale of a texture property's coordinates ((0,0) and (1,1) until set).
    Vec2 texture_offset(std::string_view texture) const;
    void set_texture_offset(std::string_view texture, const Vec2& offset);
    Vec2 texture_scale(std::string_view texture) const;
    void set_texture_scale(std::string_view texture, const Vec2& scale);

    void enable_keyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void disable_keyword(std::string_view keyword);
    bool is_keyword_enabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    /// The enabled keywords, sorted.
    std::vector<std::string> keywords() const { return {keywords_.begin(), keywords_.end()}; }

    /// Takes every value, keyword and offset of `other`; keeps its own shader and name.
    void copy_properties_from(const Material& other);

private:
    struct Placement {
        Vec2 offset{0.0f};
        Vec2 scale{1.0f};
    };
    const Placement& placement(std::string_view texture) const;
    Placement& placement(std::string_view texture);
    std::string name_;
    ShaderRef shader_;
    std::set<std::string, std::less<>> keywords_;
    std::map<std::string, Placement, std::less<>> placements_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
