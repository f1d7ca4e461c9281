#pragma once
// The colour grading of each area, on the view camera's object. A stand-in with the row call of
// the ground probe until the colour-grading work brings the real component under this name and
// header.

#include "engine/core/component.h"

class ZoneColorGrading : public engine::Component {
public:
    /// Loads a row of the grading tables: 0..9 the areas, 10 water.
    virtual void SetColCorrection(int row) {}
};
