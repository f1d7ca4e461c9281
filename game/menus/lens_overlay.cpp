/*
 * Places and sizes the four lens overlays from a table of spacing steps. Positions and widths are
 * worked out from the stored bases on each call, so repeated calls do not add up. SetLensBases has
 * to run before SpaceLenses, since the bases start at zero.
 */
#include "game/menus/lens_overlay.h"

#include <array>

namespace {

/// One step of the lens spacing: how far each overlay moves outwards and how its width changes.
struct LensRow {
    float spacing, widthChangeA, widthChangeB;
};

// The index is the spacing step. Step 0 keeps the bases, and step 10 moves as far as step 9 but
// changes the widths differently.
constexpr std::array<LensRow, LensOverlay::lensSteps> lensRows = {{
    {0.0f, 0.0f, 0.0f},
    {0.01f, -0.02f, -0.02f},
    {0.02f, -0.03f, -0.03f},
    {0.04f, -0.05f, -0.05f},
    {0.05f, -0.06f, -0.06f},
    {0.06f, -0.07f, -0.07f},
    {0.08f, -0.09f, -0.09f},
    {0.10f, -0.11f, -0.11f},
    {0.12f, -0.13f, -0.13f},
    {0.14f, -0.15f, -0.15f},
    {0.14f, -0.11f, -0.17f},
}};

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    o->set_active(shown);
}

}  // namespace

void LensOverlay::SetLensBases() {
    lensBaseA1 = {0.485f, 0.0f, 0.0f};
    lensBaseA2 = {-0.485f, 0.0f, 0.0f};
    lensBaseB1 = {-0.433f, 0.0f, -0.08736998f};
    lensBaseB2 = {0.434f, 0.0f, -0.08736998f};
    lensScaleA = {0.98f, 1.0f, 1.0f};
    lensScaleB = {34.71075f, 35.0f, 10.0f};
}

// Any value other than 0 counts as the fix being on.
void LensOverlay::ShowLensPair(int lensFix) {
    Show(lensOverlayA1, lensFix == 0);
    Show(lensOverlayA2, lensFix == 0);
    Show(lensOverlayB1, lensFix != 0);
    Show(lensOverlayB2, lensFix != 0);
}

// Step 3 puts A1 at x = 0.485 + 0.04 = 0.525 and A2 at -0.525, and narrows pair A from 0.98 to
// 0.93.
void LensOverlay::SpaceLenses(int spacing) {
    if (spacing < 0 || spacing >= lensSteps) return;
    const LensRow& row = lensRows[static_cast<std::size_t>(spacing)];
    const engine::Vec3 d{row.spacing, 0.0f, 0.0f};
    // The sign follows the side: A1 and B2 have a positive base x and add the step, while A2 and
    // B1 have a negative one and subtract it.
    lensOverlayA1->transform().set_local_position(lensBaseA1 + d);
    lensOverlayA2->transform().set_local_position(lensBaseA2 - d);
    lensOverlayB1->transform().set_local_position(lensBaseB1 - d);
    lensOverlayB2->transform().set_local_position(lensBaseB2 + d);
    const engine::Vec3 scaleA = lensScaleA + engine::Vec3{row.widthChangeA, 0.0f, 0.0f};
    const engine::Vec3 scaleB = lensScaleB + engine::Vec3{row.widthChangeB, 0.0f, 0.0f};
    lensOverlayA1->transform().set_local_scale(scaleA);
    lensOverlayA2->transform().set_local_scale(scaleA);
    lensOverlayB1->transform().set_local_scale(scaleB);
    lensOverlayB2->transform().set_local_scale(scaleB);
}
