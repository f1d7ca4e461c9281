/*
 * Gives checked access to the eight grading parameters, singly or as a whole row.
 */
#include "engine/render/color_grading.h"

#include <algorithm>

#include "engine/core/missing.h"

namespace engine {

float ColorGrading::parameter(int index) const { return at(parameters_, index); }

void ColorGrading::set_parameter(int index, float value) { at(parameters_, index) = value; }

void ColorGrading::set_parameters(const std::vector<float>& row) {
    // Checked before copying, so a rejected row leaves the old parameters untouched and a longer
    // one cannot overrun the array.
    if (row.size() != parameters_.size())
        throw Missing("colour grading row of " + std::to_string(row.size()) + " values, 8 needed");
    std::copy(row.begin(), row.end(), parameters_.begin());
}

}  // namespace engine
