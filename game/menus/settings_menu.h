#pragma once
// The options screen: shows every stored option, lets the player choose or step it, and offers a
// reset to the standard values, the deletion of everything stored, a save, and the battery level.
// The store is the truth: every handler reads the stored value first (with the held value as
// default) or writes it; the held values are only defaults and display state. The held values
// start from the one table of option defaults that the world reads with, so opening the screen
// on a fresh store changes nothing the world does.
//
// The same object carries the input map, which the screen asks to reload and show the look axis
// and sensitivity (by handler name, as the scene binds it).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/text.h"
#include "game/menus/option_defaults.h"

class SettingsMenu : public engine::Component {
public:
    using LabelRef = engine::Ref<engine::Text>;

    /// One option on the screen: its held value and its labels (one per choice for choice
    /// options; the value label first for stepped ones).
    struct Option {
        int heldValue = 0;
        std::vector<LabelRef> optionLabels;
    };
    struct FloatSetting {
        float heldValue = 0.0f;
        std::vector<LabelRef> optionLabels;
    };

    Option music{OptionDefaults::music.defaultValue, {}};
    Option ambientSound{OptionDefaults::ambientSound.defaultValue, {}};
    Option footsteps{OptionDefaults::footsteps.defaultValue, {}};
    Option difficulty{OptionDefaults::difficulty.defaultValue, {}};
    Option shadows{OptionDefaults::shadows.defaultValue, {}};
    Option effects{OptionDefaults::effects.defaultValue, {}};
    Option camera{OptionDefaults::camera.defaultValue, {}};
    Option lensFix{OptionDefaults::lensFix.defaultValue, {}};
    Option lensSpacing{OptionDefaults::lensSpacing.defaultValue, {}};
    Option viewDistance{OptionDefaults::viewDistance.defaultValue, {}};
    Option birds{OptionDefaults::birds.defaultValue, {}};
    FloatSetting moveSensitivity{OptionDefaults::moveSensitivity.defaultValue, {}};
    Option daytime{OptionDefaults::daytime.defaultValue, {}};
    Option weather{OptionDefaults::weather.defaultValue, {}};
    Option weatherEffects{OptionDefaults::weatherEffects.defaultValue, {}};
    Option fog{OptionDefaults::fog.defaultValue, {}};
    Option sunRays{OptionDefaults::sunRays.defaultValue, {}};
    Option vignette{OptionDefaults::vignette.defaultValue, {}};
    Option colorGrading{OptionDefaults::colorGrading.defaultValue, {}};
    Option mirrors{OptionDefaults::mirrors.defaultValue, {}};
    Option bl{OptionDefaults::bl.defaultValue, {}};

    engine::Color32 unselectedColor{160, 160, 160, 255};
    engine::Color32 selectedColor{255, 255, 255, 255};
    LabelRef batteryLabel;
    std::string batteryTextPrefix = "Battery: ";
    std::string batteryTextSuffix = "%";
    /// Shown when the device cannot tell its battery level.
    std::string batteryUnknownText = "Battery: unknown";

    static constexpr engine::Color32 batteryHighColor{101, 255, 96, 255};
    static constexpr engine::Color32 batteryLowColor{255, 0, 0, 255};
    static constexpr engine::Color32 batteryMiddleColor{249, 166, 17, 255};
    static constexpr engine::Color32 white{255, 255, 255, 255};

    /// How the scene lays out and binds one option: its row of labels, the handler a label's
    /// control calls with its own index (choices), or the two stepper handlers.
    struct ScreenRow {
        std::string_view title;
        /// The choice labels, or the step names; empty for plain numbers.
        std::span<const std::string_view> labels;
        std::string_view choose;
        std::string_view up;
        std::string_view down;
        /// The option's label list on a screen.
        std::vector<LabelRef>& (*optionLabels)(SettingsMenu&);
    };
    /// Every option of the screen, in its order.
    static std::span<const ScreenRow> ScreenRows();

    void on_create() override;

    // Choices: the argument is the chosen label's index.
    void ConfMusic(int n);
    void ConfSound(int n);
    void ConfFoot(int n);
    void ConfDiff(int n);
    void ConfShadow(int n);
    void ConfEffects(int n);
    /// Stores the choice and highlights none of the labels.
    void ConfCam(int n);
    void ConfLfix(int n);
    /// Stores the view distance and shows its number in the first label.
    void ConfGfxplane(int n);
    void ConfBird(int n);
    void ConfWeath(int n);
    void ConfFog(int n);
    void ConfSunr(int n);
    void ConfVin(int n);
    void ConfLut(int n);
    void ConfMir(int n);
    void ConfBl(int n);

    // Steppers: one step within the option's range; at an end the value is stored again.
    void LensUp();
    void LensDown();
    void ViewUp();
    void ViewDw();
    void DaytimeUp();
    void DaytimeDown();
    void RainsUp();
    void RainsDown();
    void ConfSenseUp();
    void ConfSenseDw();

    // Show only, nothing stored.
    void ConfCgap();
    void SetSens();
    void Setrn();
    void SetBattery();

    /// Stores the standard value of every option except daytime and weather, and shows them.
    void DefaultSets();
    /// Deletes every stored key; the screen keeps showing what it showed.
    void ResetGame();
    /// Writes the store to storage.
    void SaveSets();

    const engine::HandlerTable* handlers() const override;

private:
    enum class Highlight { Chosen, None, Number };
    void Choose(Option& slot, const IntOption& option, int n, Highlight highlight = Highlight::Chosen);
    void Step(Option& slot, const IntOption& option, int step);
    void StepSensitivity(float step);
    void ShowValue(Option& slot, const IntOption& option);
    void ShowSensitivity();
    /// Calls a handler of the input map (or whatever on this object answers to it).
    void TellOwnObject(std::string_view handler);

    /// An option the player stores is saved at once; the screen's creation and its reset store
    /// many and save them once, when the last of these holds ends.
    class SaveHold {
    public:
        explicit SaveHold(SettingsMenu& menu);
        ~SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;

    private:
        SettingsMenu& menu_;
    };
    int saveHolds_ = 0;
};
