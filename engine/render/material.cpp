#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::make(ShaderRef shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::copy_of(const Material& original) {
    return std::make_shared<Material>(original);
}

Vec2 Material::texture_offset(std::string_view texture) const {
    auto it = placements_.find(texture);
    return it == placements_.end() ? Vec2(0.0f) : it->second.offset;
}

void Material::set_texture_offset(std::string_view texture, const Vec2& offset) {
    auto it = placements_.try_emplace(std::string(texture)).first;
    it->second.offset = offset;
}

Vec2 Material::texture_scale(std::string_view texture) const {
    auto it = placements_.find(texture);
    return it == placements_.end() ? Vec2(1.0f) : it->second.scale;
}

void Material::set_texture_scale(std::string_view texture, const Vec2& scale) {
    auto it = placements_.try_emplace(std::string(texture)).first;
    it->second.scale = scale;
}

void Material::disable_keyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

void Material::copy_properties_from(const Material& other) {
    static_cast<ShaderValues&>(*this) = other;
    keywords_ = other.keywords_;
    placements_ = other.placements_;
}

}  // namespace engine
