#pragma once
// The lens overlay in front of the view, shared by the world's manager and the menu's preview:
// two pairs of overlay objects, pair A shown without the lens fix and pair B with it. Each
// overlay sits at its base place moved outwards by the stored spacing's step, and its width
// changes with the step; every overlay is placed whichever pair is shown. A step outside the
// table leaves the overlays where they are.

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

struct LensOverlay {
    engine::Ref<engine::Object> lensOverlayA1, lensOverlayA2, lensOverlayB1, lensOverlayB2;
    engine::Vec3 lensBaseA1{0.0f}, lensBaseA2{0.0f}, lensBaseB1{0.0f}, lensBaseB2{0.0f};
    engine::Vec3 lensScaleA{0.0f}, lensScaleB{0.0f};

    /// Steps of the spacing in the table (0..10).
    static constexpr int lensSteps = 11;

    /// The base places and scales of the four overlays.
    void SetLensBases();
    /// Pair A without the fix (`lensFix` 0), pair B with it.
    void ShowLensPair(int lensFix);
    /// Every overlay moved outwards by step `spacing`.
    void SpaceLenses(int spacing);
};
