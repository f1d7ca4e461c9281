/*
 * Builds the splash as four full-size panels on one canvas, two shown at load and two hidden, and
 * hands them to a SplashScreen together with the view-mode label. The button clicks are wired to
 * that component, so it has to exist before them. The filled canvas goes last to AddSplashViews,
 * which stands it in front of a head rig.
 */
#include "scenes/splash_scene.h"

#include <string>

#include "engine/core/world.h"
#include "game/menus/splash_screen.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/scene_parts.h"
#include "scenes/splash_views.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {
// Five choices fill the row evenly about its centre; another count needs new spacing.
constexpr int kViewModes = 5;
}

void BuildSplashScene(engine::World& world) {
    AddGameState(world);
    engine::Object& canvas = ScreenCanvas(world, "SplashCanvas");

    engine::Object& first = Panel(world, "SplashFirstPanel", canvas);
    Label(world, "Splash: Title", first, "jogtrail", {0.0f, 200.0f});
    engine::Object& second = Panel(world, "SplashSecondPanel", canvas, false);
    Label(world, "Splash: Tip", second, "Jog in place to run, jump to leap, crouch to duck", {0.0f, 160.0f},
          {600.0f, 24.0f});
    engine::Object& third = Panel(world, "SplashThirdPanel", canvas);
    Label(world, "Splash: Headset", third, "Put the phone in the headset, or hold it in your hand", {0.0f, 120.0f},
          {600.0f, 24.0f});
    engine::Object& last = Panel(world, "SplashLastPanel", canvas, false);

    // The view-mode choice stays on screen through the whole timeline.
    engine::Text& modeLabel = Label(world, SplashControls::viewModeLabel, canvas, "", {0.0f, 40.0f});
    engine::Object& splashObject = world.create("SplashScreen");
    auto& splash = splashObject.add<SplashScreen>([&](SplashScreen& s) {
        s.firstPanel = first;
        s.secondPanel = second;
        s.thirdPanel = third;
        s.lastPanel = last;
        s.viewModeLabel = modeLabel;
    });
    for (int mode = 0; mode < kViewModes; ++mode) {
        // Centres run from -260 for mode 0 to 260 for mode 4; at 120 wide and 130 apart,
        // neighbours keep a gap of 10 units.
        auto& choice = AddButton(world, SplashControls::viewModeButton + std::to_string(mode), canvas,
                                 "View " + std::to_string(mode + 1), {-260.0f + 130.0f * mode, 0.0f}, {120.0f, 28.0f});
        choice.on_click.add(splash, "Selected", mode);
    }
    AddButton(world, SplashControls::continueButton, canvas, "Continue", {0.0f, -120.0f})
        .on_click.add(splash, "Adclosed");
    // Sits on the hidden last panel, so it cannot be clicked until that panel is shown.
    AddButton(world, SplashControls::startButton, last, "Start", {0.0f, -180.0f}).on_click.add(splash, "Ldone");
    AddSplashViews(world, canvas);
}

}  // namespace scenes
