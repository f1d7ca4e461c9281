/*
 * Opens the options screen on a small world and checks what it reads, shows and stores.
 * OptionsScreen builds an inactive object with labels wired from SettingsMenu::ScreenRows and then
 * switches it on, which runs the menu's opening. Tests seed the store before Open to see what
 * opening makes of it, or after Open to see where a press starts from. Presses go through direct
 * calls or engine::call_handler, and results are read from the store, the label texts and the
 * label colours. InputMapDouble records the calls that reach the input map, and OptionDefaults
 * supplies the keys and defaults on both sides of the comparison.
 */
#include "game/menus/settings_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/menus/option_defaults.h"
#include "game/state/store_keys.h"
#include "tests/support/temp_dir.h"

namespace {

using D = OptionDefaults;
using engine::Color32;

/// Stands in for the input map on the options object: counts what the screen asks of it.
struct InputMapDouble : engine::Component {
    // Names are kept in call order and never cleared, so a test can check the sequence as well as
    // the count. Opening adds two entries and a reset adds two more.
    std::vector<std::string> heard;
    void Setupaxis() { heard.push_back("Setupaxis"); }
    void SetupAxisSense() { heard.push_back("SetupAxisSense"); }
    // The menu knows nothing of this test type, so calls can reach it only by handler name. The
    // names in the table must stay the ones the menu sends, or nothing is recorded.
    const engine::HandlerTable* handlers() const override {
        static const auto t = engine::HandlerTable()
                                  .add("Setupaxis", &InputMapDouble::Setupaxis)
                                  .add("SetupAxisSense", &InputMapDouble::SetupAxisSense);
        return &t;
    }
};

// Maps a byte channel to the 0 to 1 range, so 255 gives 1.0 and 51 gives 0.2. Tests compare the
// result with EXPECT_EQ, which is exact, so the divisor must match the conversion behind the label
// colours.
engine::Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// The options screen laid out as the scene does: one label per choice, or a value label and the
// captions of the two steppers; closed until Open.
struct OptionsScreen {
    engine::World world;
    engine::Object* screen = nullptr;

    OptionsScreen() { world.store().set_log(&world.log()); }

    SettingsMenu& Open() {
        engine::Object& o = world.create("Options");
        // The object stays off while its parts are added, so that the menu's opening finds the
        // battery label, the option labels and the input map in place. Switching it on first would
        // open a menu without labels.
        o.set_active(false);
        o.add<InputMapDouble>();
        auto& battery = world.create("Battery", &o).add<engine::Text>();
        o.add<SettingsMenu>([&](SettingsMenu& m) {
            m.batteryLabel = battery;
            for (const auto& row : SettingsMenu::ScreenRows()) {
                // A row without a choose handler is a stepper and gets three labels: index 0 holds
                // the value and the other two are captions. A row with choices gets one label for
                // each, so the label index equals the stored choice.
                const std::size_t count = row.choose.empty() ? 3 : row.labels.size();
                for (std::size_t i = 0; i < count; ++i)
                    row.optionLabels(m).emplace_back(
                        world.create(std::string(row.title) + " " + std::to_string(i), &o).add<engine::Text>());
            }
        });
        o.set_active(true);
        screen = &o;
        return Menu();
    }
    // Valid only after Open, since screen is null until then. The store has no such limit, which
    // is what lets tests seed it first.
    SettingsMenu& Menu() { return *screen->get_component<SettingsMenu>(); }
    engine::Store& Store() { return world.store(); }
    const engine::Text& Label(const SettingsMenu::Option& o, int i) { return *o.optionLabels.at(i); }
};

// What every reader of an option gets from the store, with the one table's defaults.
std::vector<float> WhatReadersSee(const engine::Store& store) {
    // Integers and floats share one list of floats so that a single comparison covers every
    // option. The order is fixed, integers first, so two snapshots line up entry by entry.
    std::vector<float> seen;
    for (const IntOption* o : D::AllIntOptions()) seen.push_back(static_cast<float>(D::Read(store, *o)));
    for (const FloatOption* o : D::AllFloatOptions()) seen.push_back(D::Read(store, *o));
    return seen;
}

TEST(SettingsMenu, FirstOpeningOnAnEmptyStoreChangesNoOptionTheWorldReads) {
    OptionsScreen s;
    // Must be taken before Open. The reads fall back to the defaults while the store is empty, so
    // an opening that wrote back anything but the default would make the second snapshot differ.
    const std::vector<float> before = WhatReadersSee(s.Store());
    SettingsMenu& m = s.Open();
    EXPECT_EQ(WhatReadersSee(s.Store()), before);
    // Fog, sun rays, mirrors and the other effects stay on, as the world had them.
    for (const IntOption* o : {&D::fog, &D::sunRays, &D::mirrors, &D::colorGrading, &D::weatherEffects})
        EXPECT_EQ(s.Store().get_int(o->key, -1), 0) << o->key;

    // Every choice and the view distance were written back; the stepped values stay absent.
    for (const IntOption* o : {&D::music, &D::ambientSound, &D::footsteps, &D::difficulty, &D::shadows, &D::effects,
                               &D::camera, &D::lensFix, &D::viewDistance, &D::birds, &D::vignette, &D::bl})
        EXPECT_TRUE(s.Store().has_key(o->key)) << o->key;
    // These values are shown from their defaults without being stored. The labels below still read
    // 0, Day and Clear, so a missing key is a normal state for the steppers. View distance is the
    // exception: it steps too, but opening stores it.
    for (std::string_view key : {D::lensSpacing.key, D::moveSensitivity.key, D::daytime.key, D::weather.key})
        EXPECT_FALSE(s.Store().has_key(key)) << key;

    EXPECT_EQ(s.Label(m.lensSpacing, 0).text(), "0");
    EXPECT_EQ(s.Label(m.viewDistance, 0).text(), "0");
    EXPECT_EQ(m.moveSensitivity.optionLabels[0]->text(), "0");
    EXPECT_EQ(s.Label(m.daytime, 0).text(), "Day");
    EXPECT_EQ(s.Label(m.weather, 0).text(), "Clear");
    EXPECT_EQ(s.Label(m.fog, 0).color(), ToColor(m.selectedColor));
    EXPECT_EQ(s.Label(m.fog, 1).color(), ToColor(m.unselectedColor));
    EXPECT_EQ(s.world.time().time_scale, 1.0f);
    EXPECT_EQ(s.screen->get_component<InputMapDouble>()->heard,
              (std::vector<std::string>{"Setupaxis", "SetupAxisSense"}));
}

TEST(SettingsMenu, OpeningShowsWhatIsStored) {
    OptionsScreen s;
    s.Store().set_int(D::fog.key, 1);
    s.Store().set_int(D::difficulty.key, 2);
    s.Store().set_int(D::viewDistance.key, 6);
    s.Store().set_int(D::weather.key, 3);
    s.Store().set_float(D::moveSensitivity.key, -3.0f);
    SettingsMenu& m = s.Open();
    EXPECT_EQ(s.Label(m.fog, 1).color(), ToColor(m.selectedColor));
    EXPECT_EQ(s.Label(m.difficulty, 2).color(), ToColor(m.selectedColor));
    EXPECT_EQ(s.Label(m.viewDistance, 0).text(), "6");
    EXPECT_EQ(s.Label(m.weather, 0).text(), "Rain");
    EXPECT_EQ(m.moveSensitivity.optionLabels[0]->text(), "-3");
    // Opening writes options back, so this makes sure it writes the stored 1 and not the default
    // 0. The fallback of 0 also makes a lost key fail.
    EXPECT_EQ(s.Store().get_int(D::fog.key, 0), 1);
}

TEST(SettingsMenu, ChoicesStoreTheLabelIndexAndHighlightIt) {
    OptionsScreen s;
    SettingsMenu& m = s.Open();
    // Calls by name with an argument, the way a scene button would, so the handler table is tested
    // along with the method.
    engine::call_handler(m, "ConfBird", 1);
    EXPECT_EQ(s.Store().get_int(D::birds.key, -1), 1);
    EXPECT_EQ(m.birds.heldValue, 1);
    EXPECT_EQ(s.Label(m.birds, 0).color(), ToColor(m.unselectedColor));
    EXPECT_EQ(s.Label(m.birds, 1).color(), ToColor(m.selectedColor));

    m.ConfCam(1);  // the camera labels are never highlighted
    EXPECT_EQ(s.Store().get_int(D::camera.key, -1), 1);
    EXPECT_EQ(s.Label(m.camera, 1).color(), ToColor(m.unselectedColor));

    m.ConfGfxplane(5);  // the view distance shows its number
    EXPECT_EQ(s.Store().get_int(D::viewDistance.key, -1), 5);
    EXPECT_EQ(s.Label(m.viewDistance, 0).text(), "5");
    EXPECT_EQ(s.Label(m.viewDistance, 0).color(), ToColor(m.selectedColor));

    m.ConfDiff(7);  // an index without a label is stored and highlights nothing
    EXPECT_EQ(s.Store().get_int(D::difficulty.key, -1), 7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Label(m.difficulty, i).color(), ToColor(m.unselectedColor));
}

TEST(SettingsMenu, SteppersStayInTheirRangesAndStoreAgainAtTheEnds) {
    constexpr int kAbsent = -1;  // nothing stored yet: the step starts from the default, 0
    // Each row gives one press: the value before it, the value stored after it and the text shown.
    // Rows with equal from and to sit at an end of the range, such as 17 for view distance, 11 for
    // lens spacing, 2 for daytime and 5 for weather.
    const struct {
        const char* handler;
        std::string_view key;
        int from;
        int to;
        const char* shown;
    } rows[] = {
        {"ViewUp", D::viewDistance.key, 3, 4, "4"},      {"ViewUp", D::viewDistance.key, 17, 17, "17"},
        {"ViewDw", D::viewDistance.key, 0, 0, "0"},      {"LensUp", D::lensSpacing.key, 11, 11, "11"},
        {"LensDown", D::lensSpacing.key, kAbsent, 0, "0"}, {"LensUp", D::lensSpacing.key, 4, 5, "5"},
        {"DaytimeUp", D::daytime.key, 1, 2, "Random"},   {"DaytimeUp", D::daytime.key, 2, 2, "Random"},
        {"DaytimeDown", D::daytime.key, kAbsent, 0, "Day"}, {"RainsUp", D::weather.key, 2, 3, "Rain"},
        {"RainsUp", D::weather.key, 5, 5, "Random"},     {"RainsDown", D::weather.key, kAbsent, 0, "Clear"},
    };
    for (const auto& r : rows) {
        OptionsScreen s;
        SettingsMenu& m = s.Open();
        // Written after Open on purpose. The label still shows the value from the opening, so
        // going from 3 to 4 proves that a step starts from the store and not from what the screen
        // last showed.
        if (r.from != kAbsent) s.Store().set_int(r.key, r.from);
        // Guards the absent rows: if opening had stored the key, the press would not start from
        // the default. ViewDw therefore starts from a stored 0, because opening always stores the
        // view distance.
        ASSERT_EQ(s.Store().has_key(r.key), r.from != kAbsent) << r.handler;
        engine::call_handler(m, r.handler);
        // The fallback of -1 lies outside every range, so LensDown on an absent key passes only if
        // the press really stored 0.
        EXPECT_EQ(s.Store().get_int(r.key, -1), r.to) << r.handler << " from " << r.from;
        // Starts false so that a handler name found in no screen row fails the test instead of
        // passing unseen.
        bool shown = false;
        for (const auto& row : SettingsMenu::ScreenRows())
            if (row.up == r.handler || row.down == r.handler) shown = row.optionLabels(m)[0]->text() == r.shown;
        EXPECT_TRUE(shown) << r.handler << " from " << r.from;
    }

    // Sensitivity is a float stepped by 1 between -20 and 20, and whole numbers are shown without
    // decimals. At either end the press leaves the value unchanged.
    const struct {
        const char* handler;
        float from, to;
        const char* shown;
    } senses[] = {
        {"ConfSenseUp", 20.0f, 20.0f, "20"},
        {"ConfSenseDw", -20.0f, -20.0f, "-20"},
        {"ConfSenseDw", 0.0f, -1.0f, "-1"},
        {"ConfSenseUp", 4.0f, 5.0f, "5"},
    };
    for (const auto& r : senses) {
        OptionsScreen s;
        SettingsMenu& m = s.Open();
        s.Store().set_float(D::moveSensitivity.key, r.from);
        engine::call_handler(m, r.handler);
        // 99 cannot come from a press, so it would expose a missing key.
        EXPECT_EQ(s.Store().get_float(D::moveSensitivity.key, 99.0f), r.to) << r.handler;
        EXPECT_EQ(m.moveSensitivity.optionLabels[0]->text(), r.shown) << r.handler;
        EXPECT_EQ(m.moveSensitivity.optionLabels[0]->color(), ToColor(m.selectedColor));
        EXPECT_EQ(m.moveSensitivity.optionLabels[2]->color(), ToColor(SettingsMenu::white));
    }
}

TEST(SettingsMenu, ResetStoresTheStandardValuesAndKeepsDaytimeAndWeather) {
    OptionsScreen s;
    // The seeds differ from the values a reset stores, so each one has to be overwritten: fog and
    // effects go from 0 to 1, lens spacing from 7 to 0 and look sensitivity from 80 to 50.
    s.Store().set_int(D::fog.key, 0);
    s.Store().set_int(D::effects.key, 0);
    s.Store().set_int(D::daytime.key, 2);
    s.Store().set_int(D::weather.key, 3);
    s.Store().set_int(D::lensSpacing.key, 7);
    s.Store().set_float(D::lookSensitivity.key, 80.0f);
    s.Store().set_string(StoreKeys::jumpButton, "Space");
    SettingsMenu& m = s.Open();
    engine::call_handler(m, "DefaultSets");

    // Reset values are a set of their own and not the defaults. Fog, for one, reads 0 on an empty
    // store but is stored as 1 by a reset.
    const struct {
        const IntOption* option;
        int stored;
    } ints[] = {
        {&D::music, 0},       {&D::ambientSound, 0},   {&D::footsteps, 0}, {&D::difficulty, 0},
        {&D::shadows, 0},     {&D::effects, 1},        {&D::camera, 0},    {&D::lensFix, 0},
        {&D::lensSpacing, 0}, {&D::viewDistance, 0},   {&D::birds, 1},     {&D::weatherEffects, 1},
        {&D::fog, 1},         {&D::sunRays, 1},        {&D::vignette, 1},  {&D::colorGrading, 1},
        {&D::mirrors, 1},     {&D::bl, 1},             {&D::playedFlag, 1}, {&D::lookAxis, 0},
        {&D::daytime, 2},     {&D::weather, 3},  // kept as they were
    };
    for (const auto& r : ints) EXPECT_EQ(s.Store().get_int(r.option->key, -1), r.stored) << r.option->key;
    EXPECT_EQ(s.Store().get_float(D::moveSensitivity.key, -1.0f), 0.0f);
    EXPECT_EQ(s.Store().get_float(D::lookSensitivity.key, -1.0f), 50.0f);
    // Listed in the order of the first four entries of D::keyBindings, since the loop pairs them
    // by index.
    const char* keys[] = {"Mouse0", "Mouse1", "LeftArrow", "RightArrow"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.Store().get_string(D::keyBindings[i].key), keys[i]) << D::keyBindings[i].key;

    EXPECT_EQ(s.Label(m.daytime, 0).text(), "Random");
    EXPECT_EQ(s.Label(m.weather, 0).text(), "Rain");
    EXPECT_EQ(s.Label(m.fog, 1).color(), ToColor(m.selectedColor));
    EXPECT_EQ(s.Label(m.lensSpacing, 0).text(), "0");
    EXPECT_EQ(s.screen->get_component<InputMapDouble>()->heard.size(), 4u);  // at opening and at reset
}

// Without a stored weather the reset shows the weather the world uses, not another one.
TEST(SettingsMenu, ResetOnAStoreWithoutWeatherShowsTheWorldsWeather) {
    OptionsScreen s;
    SettingsMenu& m = s.Open();
    m.DefaultSets();
    EXPECT_EQ(s.Label(m.weather, 0).text(), std::string(D::weatherNames[D::weather.defaultValue]));
    EXPECT_FALSE(s.Store().has_key(D::weather.key));
}

// Every option the player stores is on disk at once, before any save control or quit; the
// screen's opening, which stores every option back, saves them too.
TEST(SettingsMenu, AStoredOptionIsOnDiskAtOnceSoThatTheNextRunSeesIt) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "settings.db";
    // Reads the file through a second store, so only what has reached the disk counts. A value
    // held in the memory of the screen's own store would come back as -1.
    auto on_disk = [&](std::string_view key) {
        engine::Store outside;
        outside.open(file);
        return outside.get_int(key, -1);
    };
    {
        OptionsScreen s;
        s.Store().open(file);
        SettingsMenu& m = s.Open();
        EXPECT_FALSE(s.Store().dirty());
        EXPECT_EQ(on_disk(D::fog.key), D::fog.defaultValue);
        m.ConfFog(1);
        EXPECT_EQ(on_disk(D::fog.key), 1);
        m.ViewUp();
        EXPECT_EQ(on_disk(D::viewDistance.key), 1);
        m.DefaultSets();
        EXPECT_FALSE(s.Store().dirty());
        EXPECT_EQ(on_disk(D::effects.key), D::effects.resetValue);
        // The reset has just put the view distance back to 0, so this press makes it 1 again. The
        // next run below relies on that value and on fog being 1.
        m.ConfFog(1);
        m.ViewUp();
        engine::call_handler(m, "SaveSets");
        EXPECT_FALSE(s.Store().dirty());
    }
    // A separate world with its own store shares nothing with the first screen but the file, so
    // what it shows must have been read from disk.
    OptionsScreen next;
    next.Store().open(file);
    SettingsMenu& m = next.Open();
    EXPECT_EQ(next.Store().get_int(D::fog.key, -1), 1);
    EXPECT_EQ(next.Label(m.fog, 1).color(), ToColor(m.selectedColor));
    EXPECT_EQ(next.Label(m.viewDistance, 0).text(), "1");
}

TEST(SettingsMenu, DeleteAllEmptiesTheStoreAndTheNextOpeningWritesTheDefaults) {
    OptionsScreen s;
    s.Store().set_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 0), 5000);
    s.Store().set_int(StoreKeys::viewMode, 2);
    s.Store().set_int(D::birds.key, 1);
    SettingsMenu& m = s.Open();
    engine::call_handler(m, "ResetGame");
    // The deletion covers step totals and the view mode as well as options. Nothing may be written
    // back after it, or the count would not be zero.
    EXPECT_EQ(s.Store().size(), 0u);
    EXPECT_EQ(m.birds.heldValue, 1);  // the screen still shows the old choice
    EXPECT_EQ(s.Label(m.birds, 1).color(), ToColor(m.selectedColor));

    // Models the next start with a fresh screen, because the first one keeps its old choice on
    // display. Only opening fills the emptied store again.
    OptionsScreen again;
    again.Store().set_int(D::birds.key, 1);
    again.Store().delete_all();
    again.Open();
    EXPECT_EQ(again.Store().get_int(D::birds.key, -1), D::birds.defaultValue);
    EXPECT_EQ(again.Store().get_int(D::fog.key, -1), D::fog.defaultValue);
}

TEST(SettingsMenu, BatteryReadOutByLevel) {
    const Color32 orange = SettingsMenu::batteryMiddleColor, green = SettingsMenu::batteryHighColor,
                  red = SettingsMenu::batteryLowColor;
    // Both limits belong to the middle band: 0.2 and 0.5 are orange, 0.5001 is already green and
    // 0.1999 already red. The percentage keeps at most two decimals and drops trailing zeros, so
    // 0.575 reads 57.5%.
    const struct {
        float level;
        Color32 color;
        const char* text;
    } rows[] = {
        {0.5f, orange, "Battery: 50%"},      {0.2f, orange, "Battery: 20%"},
        {0.5001f, green, "Battery: 50.01%"}, {0.1999f, red, "Battery: 19.99%"},
        {1.0f, green, "Battery: 100%"},      {0.575f, green, "Battery: 57.5%"},
        {0.0f, red, "Battery: 0%"},
        // The device cannot tell: no negative percentage.
        {-1.0f, red, "Battery: unknown"},
        {std::numeric_limits<float>::quiet_NaN(), red, "Battery: unknown"},
    };
    for (const auto& r : rows) {
        OptionsScreen s;
        // Set before Open because the label is checked right after it, with no frame run in
        // between.
        s.world.device().battery_level = r.level;
        SettingsMenu& m = s.Open();
        EXPECT_EQ(m.batteryLabel->text(), r.text) << r.level;
        EXPECT_EQ(m.batteryLabel->color(), ToColor(r.color)) << r.level;
    }
}

}  // namespace
