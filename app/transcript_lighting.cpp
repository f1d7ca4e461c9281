/*
 * Compares the light counts in the shader globals and the applied grading row with the values of
 * the last call, and says a line for each that changed. reset sets the remembered values to -1 and
 * drops the grading object, so the next after_frame searches the new scene for it.
 */
#include "app/transcript_lighting.h"

#include "engine/core/world.h"
#include "engine/render/shader_globals.h"
#include "game/player/zone_color_grading.h"
#include "game/world/global_directional_light.h"
#include "game/world/global_point_light.h"
#include "game/world/global_shadow_camera.h"
#include "game/world/global_spot_light.h"

namespace app {

namespace {

/// The row of the look under water; rows 0..9 are the areas.
constexpr int kUnderWater = 10;

}  // namespace

void LightingWatch::reset() {
    counts_ = {-1, -1, -1, -1};
    grading_.reset();
    gradingLooked_ = false;
    row_ = -1;
}

void LightingWatch::after_frame(engine::World& world, const Say& say) {
    const engine::ShaderGlobals* globals = world.find_service<engine::ShaderGlobals>();
    if (globals) {
        const std::array<int, 4> counts = {globals->get_int(GlobalDirectionalLight::countName, 0),
                                           globals->get_int(GlobalPointLight::countName, 0),
                                           globals->get_int(GlobalSpotLight::countName, 0),
                                           globals->get_int(GlobalShadowCamera::countName, 0)};
        // Four zeros are not told but are still remembered, so lights that go out and return with
        // the same counts are told again.
        if (counts != counts_ && counts != std::array<int, 4>{0, 0, 0, 0})
            say(Line("lights", "lights: {directional} directional, {point} point, {spot} spot, {shadow} shadow camera")
                    .with("directional", counts[0])
                    .with("point", counts[1])
                    .with("spot", counts[2])
                    .with("shadow", counts[3]),
                Detail::Normal);
        counts_ = counts;
    }

    // The flag, not the reference, records the search, so a scene without grading is searched once
    // rather than every frame.
    if (!gradingLooked_) {
        grading_ = world.find_object_of_type<ZoneColorGrading>();
        gradingLooked_ = true;
    }
    if (!grading_ || grading_->appliedRow == row_) return;
    // A negative row is stored without a line, so 3, -1, 3 tells area 4 twice.
    row_ = grading_->appliedRow;
    if (row_ == kUnderWater) say(Line("grading", "colour grading: under water").with("row", row_), Detail::Normal);
    else if (row_ >= 0)
        say(Line("grading", "colour grading: area {area}").with("area", row_ + 1).with("row", row_), Detail::Normal);
}

}  // namespace app
