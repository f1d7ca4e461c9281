#pragma once
// A shader known by name. Headless there is no program behind it: the name is its identity.

#include <memory>
#include <string>

namespace engine {

class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// The name it was registered under.
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// A shader handle: one registered name, one handle; comparing handles compares shaders.
using ShaderRef = std::shared_ptr<const Shader>;

}  // namespace engine
