/*
 * Creates the objects that the menu's daytime set-up acts on and hands them to the MainMenu
 * through its fields, from the cloud root and the lights to the weather objects and lens overlays.
 * The shader names go into the registry before GiveLookValues receives it. The options panel must
 * be built beforehand, because the last step finds its daytime and weather buttons by name and
 * adds SetupDaytime to them.
 */
#include "scenes/menu_daytime.h"

#include <string>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/button.h"
#include "game/menus/main_menu.h"
#include "game/player/shader_position_feeder.h"
#include "scenes/look_values.h"

namespace scenes {

namespace {

using Ref = engine::Ref<engine::Object>;

engine::Object& Make(engine::World& w, const std::string& name, engine::Object* parent = nullptr) {
    return w.create("Menu " + name, parent);
}

// Names count from 1: a count of 2 for "heavy weather" creates "Menu heavy weather 1" and "Menu
// heavy weather 2".
DaytimeLook::Objects List(engine::World& w, const std::string& name, int count, engine::Object* parent = nullptr) {
    DaytimeLook::Objects list;
    for (int i = 0; i < count; ++i) list.emplace_back(&Make(w, name + " " + std::to_string(i + 1), parent));
    return list;
}

}  // namespace

void BuildMenuDaytime(engine::World& w, MainMenu& m, engine::Object& optionsPanel) {
    auto& shaders = w.service<engine::ShaderRegistry>();
    for (std::string_view name : DaytimeLook::worldShaderNames) shaders.add(name);
    shaders.add(MainMenu::menuCloudShaderName);

    // One material on each of the world's shaders, as the scenery behind the menu uses them.
    GiveLookValues(m, shaders, "menu ");
    engine::Object& clouds = Make(w, "clouds");
    for (int i = 0; i < 6; ++i) Make(w, "cloud " + std::to_string(i + 1), &clouds);
    m.clouds = clouds;
    m.dayNightRoots = {Ref(&Make(w, "day lights")), Ref(&Make(w, "night lights"))};
    m.sunLight = Make(w, "sun");
    m.sunLight->transform().set_euler_angles({50.0f, 30.0f, 0.0f});
    m.sunObject = Make(w, "sun disc");
    m.nightSkyObject = Make(w, "stars");
    m.areaNightLights = List(w, "night lights of area", 10);
    engine::Object& lineup = Make(w, "light feed");
    m.positionFeeders.emplace_back(&lineup.add<ShaderPositionFeeder>());
    m.weatherEffectObjects = List(w, "heavy weather", 2);
    for (const Ref& effect : m.weatherEffectObjects) effect->set_active(false);

    engine::Object& view = Make(w, "view");
    m.lensOverlayA1 = Make(w, "lens overlay A1", &view);
    m.lensOverlayA2 = Make(w, "lens overlay A2", &view);
    m.lensOverlayB1 = Make(w, "lens overlay B1", &view);
    m.lensOverlayB2 = Make(w, "lens overlay B2", &view);

    // Each change of the daytime or the weather shows in the menu at once.
    const std::string prefix = optionsPanel.name() + ": ";
    // The names looked up, such as the panel's name followed by ": Daytime -", must match those
    // the options panel gives its stepper buttons, so both rows have to stay stepper rows with
    // these titles. The steppers' own handlers were added earlier, so SetupDaytime stands after
    // them.
    for (const char* row : {"Daytime", "Weather"})
        for (const char* step : {" -", " +"})
            engine::need(optionsPanel.find_child(prefix + row + step), "option control")
                .get_component<engine::Button>()
                ->on_click.add(m, "SetupDaytime");
}

}  // namespace scenes
