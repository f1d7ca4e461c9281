/*
 * Gathers the options into lists that can be walked, and reads or clamps one option by its own
 * default and range.
 */
#include "game/menus/option_defaults.h"

#include <algorithm>

#include "engine/store/store.h"

namespace {

using D = OptionDefaults;

// The diagnostics option is not in this list, so a walk over it leaves that option alone. The size
// must match the entries, as missing ones would be null pointers.
constexpr std::array<const IntOption*, 22> kIntOptions = {
    &D::music,    &D::ambientSound,   &D::footsteps, &D::difficulty, &D::shadows,      &D::effects,
    &D::camera,   &D::lensFix,        &D::lensSpacing, &D::viewDistance, &D::birds,    &D::daytime,
    &D::weather,  &D::weatherEffects, &D::fog,       &D::sunRays,    &D::vignette,     &D::colorGrading,
    &D::mirrors,  &D::bl,             &D::playedFlag, &D::lookAxis,
};

constexpr std::array<const FloatOption*, 2> kFloatOptions = {&D::moveSensitivity, &D::lookSensitivity};

}  // namespace

std::span<const IntOption* const> OptionDefaults::AllIntOptions() { return kIntOptions; }

std::span<const FloatOption* const> OptionDefaults::AllFloatOptions() { return kFloatOptions; }

int OptionDefaults::Read(const engine::Store& store, const IntOption& option) {
    return store.get_int(option.key, option.defaultValue);
}

float OptionDefaults::Read(const engine::Store& store, const FloatOption& option) {
    return store.get_float(option.key, option.defaultValue);
}

// For difficulty, with range 0 to 2, a value of 5 becomes 2 and -1 becomes 0.
int OptionDefaults::Clamp(const IntOption& option, int value) {
    return std::clamp(value, option.lowest, option.highest);
}
