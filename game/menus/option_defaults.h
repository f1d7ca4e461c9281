#pragma once
// Every stored option of the game with its one default, its reset value, its range and the
// labels the options screen offers. Everything that reads an option passes the default from
// here, and the options screen starts from the same values, so opening the screen on a fresh
// store writes back exactly what the world already assumed.

#include <array>
#include <span>
#include <string_view>

#include "game/state/store_keys.h"

namespace engine {
class Store;
}

/// A whole-number option: an on/off or other choice (the index of the chosen label), or a
/// stepped value.
struct IntOption {
    std::string_view key;
    std::string_view title;
    /// What a reader takes while nothing is stored, and where the options screen starts.
    int defaultValue = 0;
    /// What the options screen's reset stores.
    int resetValue = 0;
    /// The reset leaves the stored choice as it is.
    bool keptByReset = false;
    int lowest = 0;
    int highest = 1;
    /// One label per choice, or the names of a stepped value's steps; empty for plain numbers.
    std::span<const std::string_view> labels;
};

struct FloatOption {
    std::string_view key;
    std::string_view title;
    float defaultValue = 0.0f;
    float resetValue = 0.0f;
    float lowest = 0.0f;
    float highest = 0.0f;
};

/// A text option: a logical button's binding, kept as the bound key's name.
struct TextOption {
    std::string_view key;
    std::string_view defaultValue;
};

struct OptionDefaults {
    // --- Labels ------------------------------------------------------------------------------
    /// On/off options store the index of the chosen label: 0 on, 1 off.
    static constexpr std::array<std::string_view, 2> onOffLabels = {"On", "Off"};
    static constexpr std::array<std::string_view, 2> shownHiddenLabels = {"Shown", "Hidden"};
    static constexpr std::array<std::string_view, 3> difficultyLabels = {"Easy", "Normal", "Hard"};
    static constexpr std::array<std::string_view, 2> cameraLabels = {"Near", "Far"};
    static constexpr std::array<std::string_view, 2> lensFixLabels = {"Lens A", "Lens B"};
    /// The random choice carries the same name for the daytime and for the weather.
    static constexpr std::string_view randomName = "Random";
    static constexpr std::array<std::string_view, 3> daytimeNames = {"Day", "Night", randomName};
    static constexpr std::array<std::string_view, 6> weatherNames = {
        "Clear", "Cloudy", "Hazy", "Rain", "Storm", randomName};

    // --- The options screen's options, in the order the screen shows them --------------------
    static constexpr IntOption music{StoreKeys::musicSetting, "Music", 0, 0, false, 0, 1, onOffLabels};
    static constexpr IntOption ambientSound{StoreKeys::ambientSoundSetting, "Ambient sound", 0, 0, false,
                                            0, 1, onOffLabels};
    static constexpr IntOption footsteps{StoreKeys::footstepsSetting, "Footsteps", 0, 0, false, 0, 1,
                                         onOffLabels};
    static constexpr IntOption difficulty{StoreKeys::difficulty, "Difficulty", 0, 0, false, 0, 2,
                                          difficultyLabels};
    static constexpr IntOption shadows{StoreKeys::shadowsSetting, "Shadows", 0, 0, false, 0, 1, onOffLabels};
    static constexpr IntOption effects{StoreKeys::effectsSetting, "Effects", 0, 1, false, 0, 1, onOffLabels};
    static constexpr IntOption camera{StoreKeys::cameraSetting, "Camera", 0, 0, false, 0, 1, cameraLabels};
    static constexpr IntOption lensFix{StoreKeys::lensFixSetting, "Lens overlay", 0, 0, false, 0, 1,
                                       lensFixLabels};
    static constexpr IntOption lensSpacing{StoreKeys::lensSpacing, "Lens spacing", 0, 0, false, 0, 11, {}};
    static constexpr IntOption viewDistance{StoreKeys::viewDistance, "View distance", 0, 0, false, 0, 17, {}};
    static constexpr IntOption birds{StoreKeys::birdsSetting, "Birds", 0, 1, false, 0, 1, shownHiddenLabels};
    static constexpr FloatOption moveSensitivity{StoreKeys::moveSensitivity, "Movement sensitivity", 0.0f,
                                                 0.0f, -20.0f, 20.0f};
    static constexpr IntOption daytime{StoreKeys::daytimeSetting, "Daytime", 0, 0, true, 0, 2, daytimeNames};
    static constexpr IntOption weather{StoreKeys::weatherPreset, "Weather", 0, 0, true, 0, 5, weatherNames};
    static constexpr IntOption weatherEffects{StoreKeys::weatherEffectsSetting, "Weather effects", 0, 1, false,
                                              0, 1, onOffLabels};
    static constexpr IntOption fog{StoreKeys::fogSetting, "Fog", 0, 1, false, 0, 1, onOffLabels};
    static constexpr IntOption sunRays{StoreKeys::sunRaysSetting, "Sun rays", 0, 1, false, 0, 1, onOffLabels};
    static constexpr IntOption vignette{StoreKeys::vignetteSetting, "Vignette", 0, 1, false, 0, 1, onOffLabels};
    static constexpr IntOption colorGrading{StoreKeys::colorGradingSetting, "Colour grading", 0, 1, false, 0, 1,
                                            onOffLabels};
    static constexpr IntOption mirrors{StoreKeys::mirrorsSetting, "Mirrors", 0, 1, false, 0, 1, onOffLabels};
    static constexpr IntOption bl{StoreKeys::blSetting, "Bloom", 0, 1, false, 0, 1, onOffLabels};

    // --- Stored by the reset only; shown elsewhere or not at all ------------------------------
    static constexpr IntOption playedFlag{StoreKeys::playedFlag, "", 0, 1, false, 0, 1, {}};
    static constexpr IntOption lookAxis{StoreKeys::lookAxis, "", 0, 0, false, 0, 12, {}};
    /// The diagnostic read-outs: off until a player switches them on.
    static constexpr IntOption diagnostics{StoreKeys::diagnosticsSetting, "Diagnostics", 1, 1, false, 0, 1,
                                           onOffLabels};
    static constexpr FloatOption lookSensitivity{StoreKeys::lookSensitivity, "", 50.0f, 50.0f, 0.0f, 150.0f};
    /// The input map's four logical buttons in their order, each with its key's name.
    static constexpr std::array<TextOption, 4> keyBindings = {{
        {StoreKeys::runButton, "Mouse0"},
        {StoreKeys::jumpButton, "Mouse1"},
        {StoreKeys::turnLeftButton, "LeftArrow"},
        {StoreKeys::turnRightButton, "RightArrow"},
    }};

    /// Every whole-number option: the screen's in its order, then the played flag and the look axis.
    static std::span<const IntOption* const> AllIntOptions();
    static std::span<const FloatOption* const> AllFloatOptions();

    /// The stored value, or the option's default while nothing is stored.
    static int Read(const engine::Store& store, const IntOption& option);
    static float Read(const engine::Store& store, const FloatOption& option);
    /// `value` kept inside the option's range.
    static int Clamp(const IntOption& option, int value);
};
