#pragma once
// Values for shader inputs by name: ints, floats, colours, vectors, matrices, textures and arrays
// of floats, vectors and matrices. Materials, property blocks and the global values are such sets.
//
// An array keeps the length of its first upload: a later upload replaces the whole array, its
// elements past the new values become zero, and values beyond the first length are dropped (with
// a warning when a log is attached). clear() forgets the lengths too.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/texture.h"

namespace engine {

class Log;

class ShaderValues {
public:
    void set_int(std::string_view name, int v) { put(ints_, name, v); }
    void set_float(std::string_view name, float v) { put(floats_, name, v); }
    void set_color(std::string_view name, const Color& v) { put(colors_, name, v); }
    void set_vector(std::string_view name, const Vec4& v) { put(vectors_, name, v); }
    void set_matrix(std::string_view name, const Mat4& v) { put(matrices_, name, v); }
    /// nullptr stores "no texture" under the name.
    void set_texture(std::string_view name, TextureRef v) { put(textures_, name, std::move(v)); }
    void set_float_array(std::string_view name, const std::vector<float>& v) { put_array(float_arrays_, name, v); }
    void set_vector_array(std::string_view name, const std::vector<Vec4>& v) { put_array(vector_arrays_, name, v); }
    void set_matrix_array(std::string_view name, const std::vector<Mat4>& v) { put_array(matrix_arrays_, name, v); }

    /// The value under the name, or the fallback when none was set.
    int get_int(std::string_view name, int fallback = 0) const { return get(ints_, name, fallback); }
    float get_float(std::string_view name, float fallback = 0.0f) const { return get(floats_, name, fallback); }
    Color get_color(std::string_view name, const Color& fallback = {0, 0, 0, 0}) const {
        return get(colors_, name, fallback);
    }
    Vec4 get_vector(std::string_view name, const Vec4& fallback = Vec4(0.0f)) const {
        return get(vectors_, name, fallback);
    }
    Mat4 get_matrix(std::string_view name, const Mat4& fallback = Mat4(1.0f)) const {
        return get(matrices_, name, fallback);
    }
    TextureRef get_texture(std::string_view name) const { return get(textures_, name, TextureRef()); }
    /// The array under the name (empty when none was uploaded).
    const std::vector<float>& get_float_array(std::string_view name) const { return get_array(float_arrays_, name); }
    const std::vector<Vec4>& get_vector_array(std::string_view name) const { return get_array(vector_arrays_, name); }
    const std::vector<Mat4>& get_matrix_array(std::string_view name) const { return get_array(matrix_arrays_, name); }

    bool has_int(std::string_view name) const { return ints_.contains(name); }
    bool has_float(std::string_view name) const { return floats_.contains(name); }
    bool has_color(std::string_view name) const { return colors_.contains(name); }
    bool has_vector(std::string_view name) const { return vectors_.contains(name); }
    bool has_matrix(std::string_view name) const { return matrices_.contains(name); }
    bool has_texture(std::string_view name) const { return textures_.contains(name); }
    /// Some value of any kind is set under the name.
    bool has(std::string_view name) const;

    bool empty() const;
    void clear();

    /// Where dropped array values are reported (nullptr: silently).
    void report_to(Log* log) { log_ = log; }

    bool operator==(const ShaderValues& o) const;

private:
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    template <class T>
    static void put(Map<T>& m, std::string_view name, T v) {
        auto it = m.find(name);
        if (it == m.end()) m.emplace(std::string(name), std::move(v));
        else it->second = std::move(v);
    }
    template <class T>
    static T get(const Map<T>& m, std::string_view name, const T& fallback) {
        auto it = m.find(name);
        return it == m.end() ? fallback : it->second;
    }
    template <class T>
    static const std::vector<T>& get_array(const Map<std::vector<T>>& m, std::string_view name) {
        static const std::vector<T> none;
        auto it = m.find(name);
        return it == m.end() ? none : it->second;
    }
    template <class T>
    void put_array(Map<std::vector<T>>& m, std::string_view name, const std::vector<T>& v);
    void report_dropped(std::string_view name, std::size_t given, std::size_t length) const;

    Map<int> ints_;
    Map<float> floats_;
    Map<Color> colors_;
    Map<Vec4> vectors_;
    Map<Mat4> matrices_;
    Map<TextureRef> textures_;
    Map<std::vector<float>> float_arrays_;
    Map<std::vector<Vec4>> vector_arrays_;
    Map<std::vector<Mat4>> matrix_arrays_;
    Log* log_ = nullptr;
};

template <class T>
void ShaderValues::put_array(Map<std::vector<T>>& m, std::string_view name, const std::vector<T>& v) {
    auto it = m.find(name);
    if (it == m.end()) {
        if (!v.empty()) m.emplace(std::string(name), v);
        return;
    }
    std::vector<T>& kept = it->second;
    const std::size_t length = kept.size();
    if (v.size() > length) report_dropped(name, v.size(), length);
    for (std::size_t i = 0; i < length; ++i) kept[i] = i < v.size() ? v[i] : T(0.0f);
}

}  // namespace engine
