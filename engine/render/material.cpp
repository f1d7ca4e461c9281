/*
 * Handles copying of materials and a sparse table of texture offsets and scales. The getters use
 * the const placement(), which adds nothing to the table, while the setters use the other
 * overload, which makes an entry on first use.
 */
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::make(ShaderRef shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::copy_of(const Material& original) {
    return std::make_shared<Material>(original);
}

const Material::Placement& Material::placement(std::string_view texture) const {
    // Static, so the returned reference stays valid after the call for a name without an entry.
    static const Placement untouched;
    auto it = placements_.find(texture);
    return it == placements_.end() ? untouched : it->second;
}

Material::Placement& Material::placement(std::string_view texture) {
    // An entry already there is kept, so setting a scale leaves an earlier offset alone.
    return placements_.try_emplace(std::string(texture)).first->second;
}

Vec2 Material::texture_offset(std::string_view texture) const { return placement(texture).offset; }

void Material::set_texture_offset(std::string_view texture, const Vec2& offset) {
    placement(texture).offset = offset;
}

Vec2 Material::texture_scale(std::string_view texture) const { return placement(texture).scale; }

void Material::set_texture_scale(std::string_view texture, const Vec2& scale) { placement(texture).scale = scale; }

void Material::disable_keyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

void Material::copy_properties_from(const Material& other) {
    // Assigns the base part alone, leaving shader_ and name_ untouched.
    static_cast<ShaderValues&>(*this) = other;
    keywords_ = other.keywords_;
    placements_ = other.placements_;
}

}  // namespace engine
