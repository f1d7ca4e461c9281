#pragma once
// A linked GLSL program with its uniforms looked up by name (and remembered).

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/types.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; the answer is empty, or the compiler's complaint.
    std::string build(std::string_view name, const std::string& vertex, const std::string& fragment);
    const std::string& name() const { return name_; }
    void use() const;

    void set(const char* uniform, int v);
    void set(const char* uniform, float v);
    void set(const char* uniform, const Vec2& v);
    void set(const char* uniform, const Vec3& v);
    void set(const char* uniform, const Vec4& v);
    void set(const char* uniform, const Color& c);
    void set(const char* uniform, const Mat4& m);
    void set(const char* uniform, const glm::mat3& m);
    void set_array(const char* uniform, const Vec4* v, int count);

private:
    int location(const char* uniform);
    std::string name_;
    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
