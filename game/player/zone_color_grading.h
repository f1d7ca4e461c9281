#pragma once
// The colour grading of each area, on the view camera's object beside the colour-grading effect:
// it loads the effect's eight parameters from one row of its tables, 1.5 s after the scene starts
// (the current area's row) and whenever the ground probe asks (an area's row, or the row of the
// underwater look). Whether the effect is on at all is the game manager's, by the stored option.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color_grading.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"

class ZoneColorGrading : public engine::Component {
public:
    /// Eight tables, one per parameter of the effect in its order; entry r of each forms row r:
    /// rows 0..9 the areas, row 10 under water.
    std::vector<std::vector<float>> gradingTables;
    /// The effect on this object, kept when found.
    engine::Ref<engine::ColorGrading> gradingEffect;
    /// The row the effect shows now (-1 before the first).
    int appliedRow = -1;

    static constexpr int parameterCount = engine::ColorGrading::kParameterCount;
    static constexpr double startDelay = 1.5;

    void on_start() override;
    engine::Routine StartRoutine();

    /// Loads row `row` into the effect's eight parameters; without the effect nothing happens.
    /// A row outside the tables ends the call.
    virtual void SetColCorrection(int row);
};
