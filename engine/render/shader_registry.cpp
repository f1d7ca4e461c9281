/*
 * Keeps one shader per name: adding looks the name up first and makes a shader only on a miss.
 */
#include "engine/render/shader_registry.h"

namespace engine {

ShaderRef ShaderRegistry::add(std::string_view name) {
    if (auto found = find(name)) return found;
    auto shader = std::make_shared<const Shader>(std::string(name));
    shaders_.emplace(std::string(name), shader);
    return shader;
}

ShaderRef ShaderRegistry::find(std::string_view name) const {
    // The map's transparent comparator allows a lookup by view without building a string.
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second;
}

std::vector<std::string> ShaderRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(shaders_.size());
    for (const auto& [name, shader] : shaders_) out.push_back(name);
    return out;
}

}  // namespace engine
