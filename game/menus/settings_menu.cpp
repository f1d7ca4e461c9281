/*
 * Runs the options screen: it loads stored options into slots, shows them on labels, and writes
 * each change back to the store. Static tables tie an option to its slot, labels and handlers, so
 * loading and resetting are loops over the same entries as the buttons use. Choices go through
 * Choose, stepped values through Step or StepSensitivity, and the show-only methods refresh labels
 * from the store. Changes are made under a SaveHold, which flushes the store once when the
 * outermost one ends.
 */
#include "game/menus/settings_menu.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/input/key_binding_menu.h"

namespace {

using D = OptionDefaults;

// Maps each channel from 0 to 255 onto 0 to 1, so 51 becomes 0.2.
engine::Color ToColor(engine::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A number as its shortest plain text, whole numbers without a decimal point: 0, -3, 57.5.
template <class T>
std::string PlainText(T value) {
    // The shortest form of an int, float or double fits in 32 characters, so the result needs no
    // error check.
    std::array<char, 32> digits{};
    auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

void Paint(const SettingsMenu::LabelRef& label, engine::Color32 color) { label->set_color(ToColor(color)); }

// Label n of a list, if the scene gave it one.
const SettingsMenu::LabelRef* LabelAt(const std::vector<SettingsMenu::LabelRef>& labels, int n) {
    // An index outside the list gives null, which the caller must test before using the label.
    if (n < 0 || static_cast<std::size_t>(n) >= labels.size()) return nullptr;
    return &labels[static_cast<std::size_t>(n)];
}

// Taking the member as a template argument turns each slot into a plain function with one
// signature, so a row can hold it whatever the slot's type.
template <auto Member>
std::vector<SettingsMenu::LabelRef>& LabelsOf(SettingsMenu& menu) {
    return (menu.*Member).optionLabels;
}

using M = SettingsMenu;

// One row per option, in screen order. A row names either one handler that takes the chosen index
// or an up and down pair, with the unused names left empty. The names must match those registered
// in handlers().
const std::array<M::ScreenRow, 21> kRows = {{
    {D::music.title, D::music.labels, "ConfMusic", "", "", &LabelsOf<&M::music>},
    {D::ambientSound.title, D::ambientSound.labels, "ConfSound", "", "", &LabelsOf<&M::ambientSound>},
    {D::footsteps.title, D::footsteps.labels, "ConfFoot", "", "", &LabelsOf<&M::footsteps>},
    {D::difficulty.title, D::difficulty.labels, "ConfDiff", "", "", &LabelsOf<&M::difficulty>},
    {D::shadows.title, D::shadows.labels, "ConfShadow", "", "", &LabelsOf<&M::shadows>},
    {D::effects.title, D::effects.labels, "ConfEffects", "", "", &LabelsOf<&M::effects>},
    {D::camera.title, D::camera.labels, "ConfCam", "", "", &LabelsOf<&M::camera>},
    {D::lensFix.title, D::lensFix.labels, "ConfLfix", "", "", &LabelsOf<&M::lensFix>},
    {D::lensSpacing.title, {}, "", "LensUp", "LensDown", &LabelsOf<&M::lensSpacing>},
    {D::viewDistance.title, {}, "", "ViewUp", "ViewDw", &LabelsOf<&M::viewDistance>},
    {D::birds.title, D::birds.labels, "ConfBird", "", "", &LabelsOf<&M::birds>},
    {D::moveSensitivity.title, {}, "", "ConfSenseUp", "ConfSenseDw", &LabelsOf<&M::moveSensitivity>},
    {D::daytime.title, D::daytime.labels, "", "DaytimeUp", "DaytimeDown", &LabelsOf<&M::daytime>},
    {D::weather.title, D::weather.labels, "", "RainsUp", "RainsDown", &LabelsOf<&M::weather>},
    {D::weatherEffects.title, D::weatherEffects.labels, "ConfWeath", "", "", &LabelsOf<&M::weatherEffects>},
    {D::fog.title, D::fog.labels, "ConfFog", "", "", &LabelsOf<&M::fog>},
    {D::sunRays.title, D::sunRays.labels, "ConfSunr", "", "", &LabelsOf<&M::sunRays>},
    {D::vignette.title, D::vignette.labels, "ConfVin", "", "", &LabelsOf<&M::vignette>},
    {D::colorGrading.title, D::colorGrading.labels, "ConfLut", "", "", &LabelsOf<&M::colorGrading>},
    {D::mirrors.title, D::mirrors.labels, "ConfMir", "", "", &LabelsOf<&M::mirrors>},
    {D::bl.title, D::bl.labels, "ConfBl", "", "", &LabelsOf<&M::bl>},
}};

// The options chosen by label index (and the view distance), with their handlers.
struct Choice {
    // Pointers to members keep the table free of any one menu; they are applied to `this` when it
    // is walked.
    M::Option M::*slot;
    const IntOption* option;
    void (M::*handler)(int);
};

// An entry here is loaded and written back by on_create and set by DefaultSets. Lens spacing,
// daytime, weather and movement sensitivity are not in it, so they need their own calls in both
// places.
const std::array<Choice, 17> kChoices = {{
    {&M::music, &D::music, &M::ConfMusic},
    {&M::ambientSound, &D::ambientSound, &M::ConfSound},
    {&M::footsteps, &D::footsteps, &M::ConfFoot},
    {&M::difficulty, &D::difficulty, &M::ConfDiff},
    {&M::shadows, &D::shadows, &M::ConfShadow},
    {&M::effects, &D::effects, &M::ConfEffects},
    {&M::camera, &D::camera, &M::ConfCam},
    {&M::lensFix, &D::lensFix, &M::ConfLfix},
    {&M::viewDistance, &D::viewDistance, &M::ConfGfxplane},
    {&M::birds, &D::birds, &M::ConfBird},
    {&M::weatherEffects, &D::weatherEffects, &M::ConfWeath},
    {&M::fog, &D::fog, &M::ConfFog},
    {&M::sunRays, &D::sunRays, &M::ConfSunr},
    {&M::vignette, &D::vignette, &M::ConfVin},
    {&M::colorGrading, &D::colorGrading, &M::ConfLut},
    {&M::mirrors, &D::mirrors, &M::ConfMir},
    {&M::bl, &D::bl, &M::ConfBl},
}};

}  // namespace

std::span<const SettingsMenu::ScreenRow> SettingsMenu::ScreenRows() { return kRows; }

// ---- creation

SettingsMenu::SaveHold::SaveHold(SettingsMenu& menu) : menu_(menu) { ++menu_.saveHolds_; }

// Holds nest, and only the one that brings the count to zero flushes. In on_create the count is 1,
// each Choose takes it to 2 and back to 1, and the single flush comes when on_create returns.
SettingsMenu::SaveHold::~SaveHold() {
    if (--menu_.saveHolds_ == 0) menu_.world().store().flush();
}

void SettingsMenu::on_create() {
    // Time runs at normal speed from here, whatever scale was set before.
    world().time().time_scale = 1.0f;
    SaveHold save(*this);
    engine::Store& store = world().store();
    // The slot's present value is the fallback, so an option with nothing stored keeps what the
    // slot already held.
    for (const Choice& c : kChoices) (this->*c.slot).heldValue = store.get_int(c.option->key, (this->*c.slot).heldValue);
    // A difficulty stored outside its choices is shown, and stored back, as the nearest one.
    difficulty.heldValue = D::Clamp(D::difficulty, difficulty.heldValue);
    // The sensitivity is a float, so it cannot be an entry in the table of whole-number choices.
    moveSensitivity.heldValue = store.get_float(D::moveSensitivity.key, moveSensitivity.heldValue);

    // Every choice and the view distance go back into the store, so the store holds what the
    // screen shows.
    for (const Choice& c : kChoices) (this->*c.handler)((this->*c.slot).heldValue);
    // These three read the options outside the table and only show them; unlike the loop above,
    // they store nothing.
    ConfCgap();
    SetSens();
    Setrn();
    SetBattery();
    TellOwnObject("Setupaxis");
    TellOwnObject("SetupAxisSense");
}

// Calls a handler by name on the other components of this object. The menu skips itself, so a
// handler of its own with that name is not run.
void SettingsMenu::TellOwnObject(std::string_view handler) {
    for (const auto& c : object().components())
        if (c.get() != this) engine::call_handler(*c, handler);
}

// ---- choices

void SettingsMenu::Choose(Option& slot, const IntOption& option, int n, Highlight highlight) {
    // When a button calls this directly, this is the outermost hold and the change is flushed on
    // return, including on the early returns.
    SaveHold save(*this);
    slot.heldValue = n;
    // Stored before any label is looked up, so the value is kept even when no label matches it.
    world().store().set_int(option.key, n);
    // Clearing all labels first leaves at most one of them highlighted.
    for (const LabelRef& label : slot.optionLabels) Paint(label, unselectedColor);
    if (highlight == Highlight::None) return;
    // A stored value outside the labels (a store written by something else) highlights nothing.
    const LabelRef* label = LabelAt(slot.optionLabels, highlight == Highlight::Number ? 0 : n);
    // The labels then all stay in the unselected colour.
    if (!label) return;
    // A number is not a label index, so it is written into label 0: a view distance of 12 shows as
    // "12" there.
    if (highlight == Highlight::Number) (*label)->set_text(PlainText(n));
    Paint(*label, selectedColor);
}

void SettingsMenu::ConfMusic(int n) { Choose(music, D::music, n); }
void SettingsMenu::ConfSound(int n) { Choose(ambientSound, D::ambientSound, n); }
void SettingsMenu::ConfFoot(int n) { Choose(footsteps, D::footsteps, n); }
void SettingsMenu::ConfDiff(int n) { Choose(difficulty, D::difficulty, n); }
void SettingsMenu::ConfShadow(int n) { Choose(shadows, D::shadows, n); }
void SettingsMenu::ConfEffects(int n) { Choose(effects, D::effects, n); }
// With no highlight, both camera choices keep the unselected colour; the value is still stored.
void SettingsMenu::ConfCam(int n) { Choose(camera, D::camera, n, Highlight::None); }
void SettingsMenu::ConfLfix(int n) { Choose(lensFix, D::lensFix, n); }
// Shares its slot and stored key with ViewUp and ViewDw, which change the distance by one instead
// of setting it.
void SettingsMenu::ConfGfxplane(int n) { Choose(viewDistance, D::viewDistance, n, Highlight::Number); }
void SettingsMenu::ConfBird(int n) { Choose(birds, D::birds, n); }
void SettingsMenu::ConfWeath(int n) { Choose(weatherEffects, D::weatherEffects, n); }
void SettingsMenu::ConfFog(int n) { Choose(fog, D::fog, n); }
void SettingsMenu::ConfSunr(int n) { Choose(sunRays, D::sunRays, n); }
void SettingsMenu::ConfVin(int n) { Choose(vignette, D::vignette, n); }
void SettingsMenu::ConfLut(int n) { Choose(colorGrading, D::colorGrading, n); }
void SettingsMenu::ConfMir(int n) { Choose(mirrors, D::mirrors, n); }
void SettingsMenu::ConfBl(int n) { Choose(bl, D::bl, n); }

// ---- steppers

void SettingsMenu::Step(Option& slot, const IntOption& option, int step) {
    SaveHold save(*this);
    engine::Store& store = world().store();
    // Starts from the stored value, not the slot's, and brings it into range before stepping. A
    // lens spacing stored as 15 becomes 11, so one step down gives 10, while a step up stays at
    // 11.
    int value = D::Clamp(option, store.get_int(option.key, slot.heldValue));
    if (step > 0 && value < option.highest) ++value;
    if (step < 0 && value > option.lowest) --value;
    slot.heldValue = value;
    // ShowValue reads the slot, so heldValue must be set before it.
    ShowValue(slot, option);
    store.set_int(option.key, value);
}

// The first label shows the number, or the name of the step for named steps.
void SettingsMenu::ShowValue(Option& slot, const IntOption& option) {
    // For an option with names, heldValue is used as an index and must already be in range; Step
    // and Setrn clamp it first. Weather 3 shows "Rain", and lens spacing 3 shows "3". Only the
    // text changes here, not the colour.
    const LabelRef& label = engine::at(slot.optionLabels, 0);
    if (option.labels.empty()) label->set_text(PlainText(slot.heldValue));
    else label->set_text(std::string(engine::at(option.labels, slot.heldValue)));
}

void SettingsMenu::LensUp() { Step(lensSpacing, D::lensSpacing, +1); }
void SettingsMenu::LensDown() { Step(lensSpacing, D::lensSpacing, -1); }
void SettingsMenu::ViewUp() { Step(viewDistance, D::viewDistance, +1); }
void SettingsMenu::ViewDw() { Step(viewDistance, D::viewDistance, -1); }
void SettingsMenu::DaytimeUp() { Step(daytime, D::daytime, +1); }
void SettingsMenu::DaytimeDown() { Step(daytime, D::daytime, -1); }
void SettingsMenu::RainsUp() { Step(weather, D::weather, +1); }
void SettingsMenu::RainsDown() { Step(weather, D::weather, -1); }

void SettingsMenu::StepSensitivity(float step) {
    SaveHold save(*this);
    engine::Store& store = world().store();
    float value = store.get_float(D::moveSensitivity.key, moveSensitivity.heldValue);
    // The limit is tested before the step is added, so whole steps from the default 0 stop at
    // exactly 20 or -20.
    if (step > 0 && value < D::moveSensitivity.highest) value += step;
    if (step < 0 && value > D::moveSensitivity.lowest) value += step;
    moveSensitivity.heldValue = value;
    store.set_float(D::moveSensitivity.key, value);
    // Comes after heldValue is set, since it shows the slot rather than the store.
    ShowSensitivity();
}

// Uses label 0 for the number and label 2 in white, so the slot needs at least three labels; label
// 1 is left alone.
void SettingsMenu::ShowSensitivity() {
    const LabelRef& value = engine::at(moveSensitivity.optionLabels, 0);
    value->set_text(PlainText(moveSensitivity.heldValue));
    Paint(value, selectedColor);
    Paint(engine::at(moveSensitivity.optionLabels, 2), white);
}

void SettingsMenu::ConfSenseUp() { StepSensitivity(+1.0f); }
void SettingsMenu::ConfSenseDw() { StepSensitivity(-1.0f); }

// ---- show only

void SettingsMenu::ConfCgap() {
    // Falls back on the option's own default, where SetSens and Setrn fall back on the value the
    // slot holds.
    lensSpacing.heldValue = D::Read(world().store(), D::lensSpacing);
    ShowValue(lensSpacing, D::lensSpacing);
}

void SettingsMenu::SetSens() {
    moveSensitivity.heldValue = world().store().get_float(D::moveSensitivity.key, moveSensitivity.heldValue);
    ShowSensitivity();
}

// Both values index name lists, so they are clamped before being shown: a stored weather of 9
// shows as 5, "Random". The clamped value stays in the slot and is not written back.
void SettingsMenu::Setrn() {
    engine::Store& store = world().store();
    daytime.heldValue = D::Clamp(D::daytime, store.get_int(D::daytime.key, daytime.heldValue));
    weather.heldValue = D::Clamp(D::weather, store.get_int(D::weather.key, weather.heldValue));
    ShowValue(daytime, D::daytime);
    ShowValue(weather, D::weather);
}

void SettingsMenu::SetBattery() {
    const float level = world().device().battery_level;
    // The finite test is needed for NaN, which would pass the comparison with zero.
    if (!std::isfinite(level) || level < 0.0f) {
        // The device cannot tell: say so rather than show a negative percentage.
        Paint(batteryLabel, batteryLowColor);
        batteryLabel->set_text(batteryUnknownText);
        return;
    }
    // The level is a share from 0 to 1. Exactly 0.5 and exactly 0.2 both take the middle colour.
    Paint(batteryLabel, level > 0.5f ? batteryHighColor : level < 0.2f ? batteryLowColor : batteryMiddleColor);
    // Rounded to a thousandth of a percent so that a level such as 0.575 reads 57.5.
    const double percent = std::round(static_cast<double>(level) * 100000.0) / 1000.0;
    // As a float 0.575 is slightly less than that, about 57499.999 after scaling; rounding makes
    // it 57500, and dividing by 1000 gives 57.5.
    batteryLabel->set_text(batteryTextPrefix + PlainText(percent) + batteryTextSuffix);
}

// ---- reset, delete, save

void SettingsMenu::DefaultSets() {
    SaveHold save(*this);
    engine::Store& store = world().store();
    // Daytime and weather are marked as kept, so the player's choices for them survive the reset.
    for (const IntOption* option : D::AllIntOptions())
        if (!option->keptByReset) store.set_int(option->key, option->resetValue);
    for (const FloatOption* option : D::AllFloatOptions()) store.set_float(option->key, option->resetValue);
    for (const TextOption& binding : D::keyBindings) store.set_string(binding.key, binding.defaultValue);

    // The kept options are read back from the store, so their slots hold the stored choice, or the
    // default when none is stored.
    weather.heldValue = D::Read(store, D::weather);
    daytime.heldValue = D::Read(store, D::daytime);

    // Running the handlers brings slots and labels into line with the store. They take the reset
    // value, which can differ from the default: effects start at 0, on, but reset to 1, off.
    for (const Choice& c : kChoices) (this->*c.handler)(c.option->resetValue);
    // These show what the store holds, so they must follow the writes above.
    ConfCgap();
    Setrn();
    SetSens();

    TellOwnObject("Setupaxis");
    TellOwnObject("SetupAxisSense");
    // Restarted only after the default bindings are stored. Inactive objects are searched too, so
    // a hidden binding menu is also found.
    if (auto bindings = world().find_object_of_type<KeyBindingMenu>(engine::Find::IncludeInactive))
        bindings->Restart();
}

// Clears everything in the store, not just the options. Slots and labels on the screen are not
// touched here.
void SettingsMenu::ResetGame() { world().store().delete_all(); }

// Flushes at once, even while a SaveHold is open.
void SettingsMenu::SaveSets() { world().store().flush(); }

const engine::HandlerTable* SettingsMenu::handlers() const {
    // Built on the first call and shared by every menu. Renaming an entry also means changing the
    // matching name in kRows and any scene control that calls it by name.
    static const auto table = engine::HandlerTable()
                                  .add("ConfMusic", &SettingsMenu::ConfMusic)
                                  .add("ConfSound", &SettingsMenu::ConfSound)
                                  .add("ConfFoot", &SettingsMenu::ConfFoot)
                                  .add("ConfDiff", &SettingsMenu::ConfDiff)
                                  .add("ConfShadow", &SettingsMenu::ConfShadow)
                                  .add("ConfEffects", &SettingsMenu::ConfEffects)
                                  .add("ConfCam", &SettingsMenu::ConfCam)
                                  .add("ConfLfix", &SettingsMenu::ConfLfix)
                                  .add("ConfGfxplane", &SettingsMenu::ConfGfxplane)
                                  .add("ConfBird", &SettingsMenu::ConfBird)
                                  .add("ConfWeath", &SettingsMenu::ConfWeath)
                                  .add("ConfFog", &SettingsMenu::ConfFog)
                                  .add("ConfSunr", &SettingsMenu::ConfSunr)
                                  .add("ConfVin", &SettingsMenu::ConfVin)
                                  .add("ConfLut", &SettingsMenu::ConfLut)
                                  .add("ConfMir", &SettingsMenu::ConfMir)
                                  .add("ConfBl", &SettingsMenu::ConfBl)
                                  .add("LensUp", &SettingsMenu::LensUp)
                                  .add("LensDown", &SettingsMenu::LensDown)
                                  .add("ViewUp", &SettingsMenu::ViewUp)
                                  .add("ViewDw", &SettingsMenu::ViewDw)
                                  .add("DaytimeUp", &SettingsMenu::DaytimeUp)
                                  .add("DaytimeDown", &SettingsMenu::DaytimeDown)
                                  .add("RainsUp", &SettingsMenu::RainsUp)
                                  .add("RainsDown", &SettingsMenu::RainsDown)
                                  .add("ConfSenseUp", &SettingsMenu::ConfSenseUp)
                                  .add("ConfSenseDw", &SettingsMenu::ConfSenseDw)
                                  .add("ConfCgap", &SettingsMenu::ConfCgap)
                                  .add("SetSens", &SettingsMenu::SetSens)
                                  .add("Setrn", &SettingsMenu::Setrn)
                                  .add("SetBattery", &SettingsMenu::SetBattery)
                                  .add("DefaultSets", &SettingsMenu::DefaultSets)
                                  .add("ResetGame", &SettingsMenu::ResetGame)
                                  .add("SaveSets", &SettingsMenu::SaveSets);
    return &table;
}
