// Compiling, linking and feeding the renderer's GLSL programs.

#include "engine/window/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/window/gl_api.h"

namespace engine {

namespace {
// The attribute slots every program shares with the vertex layouts.
constexpr const char* kAttributes[] = {"a_position", "a_normal", "a_uv", "a_color"};

// The shader's name goes into `out` even when compiling fails, so the caller must delete it in
// both cases. An empty answer means success.
std::string compile(GLenum kind, const std::string& source, unsigned& out) {
    out = gl::CreateShader(kind);
    const char* text = source.c_str();
    gl::ShaderSource(out, 1, &text, nullptr);
    gl::CompileShader(out);
    int ok = 0;
    gl::GetShaderiv(out, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    char log[2048] = {};
    gl::GetShaderInfoLog(out, sizeof log, nullptr, log);
    return log[0] ? log : "the shader does not compile";
}
}  // namespace

GlProgram::~GlProgram() {
    // The pointer is null if the GL functions were never loaded.
    if (id_ && gl::DeleteProgram) gl::DeleteProgram(id_);
}

// Each step runs only while `why` is empty, so the first failure is the one reported. Build before
// setting uniforms, as locations are remembered from the first lookup.
std::string GlProgram::build(std::string_view name, const std::string& vertex, const std::string& fragment) {
    name_ = name;
    unsigned vs = 0, fs = 0;
    std::string why = compile(GL_VERTEX_SHADER, vertex, vs);
    if (why.empty()) why = compile(GL_FRAGMENT_SHADER, fragment, fs);
    if (why.empty()) {
        id_ = gl::CreateProgram();
        gl::AttachShader(id_, vs);
        gl::AttachShader(id_, fs);
        // Slots take effect at link time, so they must be bound before linking.
        for (unsigned i = 0; i < 4; ++i) gl::BindAttribLocation(id_, i, kAttributes[i]);
        gl::LinkProgram(id_);
        int ok = 0;
        gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
            why = log[0] ? log : "the program does not link";
        }
    }
    // Shaders attached to a program are only marked here, and GL frees them along with the
    // program; after a failure with no program they go at once.
    if (vs) gl::DeleteShader(vs);
    if (fs) gl::DeleteShader(fs);
    return why.empty() ? why : "shader program '" + name_ + "': " + why;
}

void GlProgram::use() const { gl::UseProgram(id_); }

// A name the program does not use is remembered as -1, which GL's uniform calls silently ignore.
int GlProgram::location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const int at = gl::GetUniformLocation(id_, uniform);
    locations_.emplace(uniform, at);
    return at;
}

// The setters write to the program in use, so use() must come first. The overload picks the GL
// call: a literal 1 goes out as an int, which GL rejects for a float uniform.
void GlProgram::set(const char* u, int v) { gl::Uniform1i(location(u), v); }
void GlProgram::set(const char* u, float v) { gl::Uniform1f(location(u), v); }
void GlProgram::set(const char* u, const Vec2& v) { gl::Uniform2f(location(u), v.x, v.y); }
void GlProgram::set(const char* u, const Vec3& v) { gl::Uniform3f(location(u), v.x, v.y, v.z); }
void GlProgram::set(const char* u, const Vec4& v) { gl::Uniform4f(location(u), v.x, v.y, v.z, v.w); }
void GlProgram::set(const char* u, const Color& c) { gl::Uniform4f(location(u), c.r, c.g, c.b, c.a); }
// GLM stores matrices by column as GL expects, hence no transpose.
void GlProgram::set(const char* u, const Mat4& m) { gl::UniformMatrix4fv(location(u), 1, GL_FALSE, glm::value_ptr(m)); }
void GlProgram::set(const char* u, const glm::mat3& m) {
    gl::UniformMatrix3fv(location(u), 1, GL_FALSE, glm::value_ptr(m));
}
// `count` is in vectors, not floats, and `v` must point to at least that many.
void GlProgram::set_array(const char* u, const Vec4* v, int count) {
    gl::Uniform4fv(location(u), count, glm::value_ptr(v[0]));
}

}  // namespace engine
