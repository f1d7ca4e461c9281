#pragma once
// The shaders the scenes know, by name: the same name gives the same shader, an unknown one none.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"

namespace engine {

class World;

class ShaderRegistry {
public:
    explicit ShaderRegistry(World&) {}

    /// Makes the shader of that name known (a second call returns the same shader).
    ShaderRef add(std::string_view name);
    /// The shader of that name, or nullptr when no scene registered it.
    ShaderRef find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    /// Every registered name, sorted.
    std::vector<std::string> names() const;

private:
    std::map<std::string, ShaderRef, std::less<>> shaders_;
};

}  // namespace engine
