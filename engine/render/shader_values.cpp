/*
 * Checks, clears and compares nine maps, one per kind of value. The kinds are independent: an int
 * and a float set under the same name are two entries, so has() must ask each map. A new kind has
 * to be added to has(), empty(), clear() and the comparison.
 */
#include "engine/render/shader_values.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

bool ShaderValues::has(std::string_view name) const {
    return ints_.contains(name) || floats_.contains(name) || colors_.contains(name) || vectors_.contains(name) ||
           matrices_.contains(name) || textures_.contains(name) || float_arrays_.contains(name) ||
           vector_arrays_.contains(name) || matrix_arrays_.contains(name);
}

bool ShaderValues::empty() const {
    return ints_.empty() && floats_.empty() && colors_.empty() && vectors_.empty() && matrices_.empty() &&
           textures_.empty() && float_arrays_.empty() && vector_arrays_.empty() && matrix_arrays_.empty();
}

// The attached log stays.
void ShaderValues::clear() {
    ints_.clear();
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    matrices_.clear();
    textures_.clear();
    float_arrays_.clear();
    vector_arrays_.clear();
    matrix_arrays_.clear();
}

// Textures compare by handle, not by description; the log is left out.
bool ShaderValues::operator==(const ShaderValues& o) const {
    return ints_ == o.ints_ && floats_ == o.floats_ && colors_ == o.colors_ && vectors_ == o.vectors_ &&
           matrices_ == o.matrices_ && textures_ == o.textures_ && float_arrays_ == o.float_arrays_ &&
           vector_arrays_ == o.vector_arrays_ && matrix_arrays_ == o.matrix_arrays_;
}

// With a kept length of 4 and 6 values given, the last 2 are lost.
void ShaderValues::report_dropped(std::string_view name, std::size_t given, std::size_t length) const {
    if (log_)
        log_->warning(fmt::format("shader array {} keeps its first length {}; {} values given, the rest dropped",
                                  name, length, given));
}

}  // namespace engine
