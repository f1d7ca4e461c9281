/*
 * Runs the menu scene from the shared game state and the store. The start step copies the game
 * mode, shows the matching panel and lays out the lenses; after that, handlers write the player's
 * choices into the state or the store, where the world scene finds them once LoadM has loaded it.
 * Panel changes go through a one-second routine that reads a shared index when it fires.
 */
#include "game/menus/main_menu.h"

#include "game/menus/view_choice.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/sensor_view_controller.h"
#include "game/player/character_lineup.h"
#include "game/results/leader_board.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

namespace {
constexpr int kFreeRoam = 1;
constexpr int kRingFlight = 2;
constexpr int kFreeFlight = 17;
constexpr int kLastArea = LevelDataTables::areaCount - 1;

// One step up or down inside 0..last; a value already outside is brought back inside.
int Stepped(int value, int step, int last) {
    // The range tests come before the step, so a huge value cannot overflow. With last = 9, 9
    // stepped up stays 9, 12 stepped down becomes 11 and is clamped to 9, and -5 stepped up
    // becomes 0.
    if (step > 0 && value >= 0 && value < last) ++value;
    if (step < 0 && value > 0) --value;
    return std::clamp(value, 0, last);
}
}  // namespace

void MainMenu::on_start() {
    ChooseView();
    world().time().time_scale = 1.0f;
    // Must be read before ShowReturningPanel, which chooses by this copy.
    selectedMode = CurrentGameState(world()).gameMode;
    // Done before the returning panel is shown; afterwards, the lookup could find that new panel
    // and hide it again.
    if (auto shown = world().find_with_tag(SceneNames::panelTag)) shown->set_active(false);
    ShowReturningPanel();
    OpenStandingEvents();
    MenuSave();
    world().device().sleep_timeout = engine::DeviceInfo::kNeverSleep;
}

void MainMenu::ChooseView() {
    viewMode = world().store().get_int(StoreKeys::viewMode, 0);
    EnableChosenView(world(), viewMode, gyroView, sensorView);
}

void MainMenu::ShowReturningPanel() {
    switch (selectedMode) {
        case 0:
            menuBackground->get_component<engine::Image>()->set_enabled(false);
            engine::at(menuPanels, 0)->set_active(true);
            break;
        // The copy and the state are changed together, because SetLa and SetLb go by the state's
        // mode.
        case kFreeFlight:
            // Back from free flight the menu offers free roam again.
            selectedMode = kFreeRoam;
            CurrentGameState(world()).gameMode = kFreeRoam;
            engine::at(menuPanels, 2)->set_active(true);
            break;
        case kFreeRoam:
            engine::at(menuPanels, 2)->set_active(true);
            break;
        case kRingFlight:
            engine::at(menuPanels, 5)->set_active(true);
            break;
        // Every mode without its own case, such as the event and challenge modes, lands here, and
        // only here is the leader board loaded.
        default:
            engine::at(menuPanels, 10)->set_active(true);
            object().get_component<LeaderBoard>()->LoadLeaderBoard();
            break;
    }
}

// Rewritten at every start and only ever to 1: a flag that a win set stays set.
void MainMenu::OpenStandingEvents() {
    engine::Store& store = world().store();
    // Fourteen events at two difficulties give 28 flags.
    for (int difficulty : {0, 1})
        for (const OpenEvent& e : standingOpenEvents)
            store.set_int(StoreKeys::EventKey(e.mode, e.areaOrStage, difficulty, StoreKeys::eventOpenSuffix), 1);
}

// Area and stage keep their values here; in a staged mode the area is bound only when SetLa or
// SetLb is called.
void MainMenu::SetMm(int mode) {
    CurrentGameState(world()).gameMode = mode;
    selectedMode = mode;
}

// Out-of-range numbers are pulled to the nearest area instead of being refused: 12 becomes 9.
void MainMenu::SetLVC(int area) { CurrentGameState(world()).area = std::clamp(area, 0, kLastArea); }

void MainMenu::Setzer() {
    GameState& state = CurrentGameState(world());
    if (state.area != 0) state.area = 0;
}

// The result also indexes stageCounts and stagedModeAreas, so the three arrays must keep the same
// order. Mode 15 gives 2; mode 13 is not listed, gives -1 and therefore steps through areas.
int MainMenu::StagedIndex(int mode) {
    auto it = std::find(stagedModes.begin(), stagedModes.end(), mode);
    return it == stagedModes.end() ? -1 : static_cast<int>(it - stagedModes.begin());
}

// In a staged mode the stage moves and the area is set to the mode's own on each call, even when
// the stage is already at its end.
void MainMenu::SetLa() {
    GameState& state = CurrentGameState(world());
    const int k = StagedIndex(state.gameMode);
    if (k < 0) {
        state.area = Stepped(state.area, +1, kLastArea);
        return;
    }
    // The count is raised to at least 1 so that the last stage is never negative, which would hand
    // std::clamp an upper bound below its lower one. A count of 0 leaves just stage 0.
    state.stage = Stepped(state.stage, +1, std::max(stageCounts[k], 1) - 1);
    state.area = stagedModeAreas[k];
}

void MainMenu::SetLb() {
    GameState& state = CurrentGameState(world());
    const int k = StagedIndex(state.gameMode);
    if (k < 0) {
        state.area = Stepped(state.area, -1, kLastArea);
        return;
    }
    state.stage = Stepped(state.stage, -1, std::max(stageCounts[k], 1) - 1);
    state.area = stagedModeAreas[k];
}

// Goes to the store and not to the game state; code that needs the difficulty reads it from there.
void MainMenu::Setdiff(int difficulty) { world().store().set_int(StoreKeys::difficulty, difficulty); }

void MainMenu::LoadM() { world().scenes().load(SceneNames::worldSceneName); }

void MainMenu::Reload() { world().scenes().load(world().scenes().active_build_index()); }

// Adds this run's time to the stored total, and does so before asking to quit.
void MainMenu::QuitApp() {
    engine::Store& store = world().store();
    const float played = static_cast<float>(world().time().real_time);
    store.set_float(StoreKeys::playTimeTotal, store.get_float(StoreKeys::playTimeTotal, 0.0f) + played);
    world().quit();
}

// Hides the current panel at once and shows panel n a second later. Panel 0 is shown without the
// backdrop image, every other panel with it.
void MainMenu::Panelhide(int n) {
    if (auto shown = world().find_with_tag(SceneNames::panelTag)) shown->set_active(false);
    auto image = menuBackground->get_component<engine::Image>();
    if (n == 0) image->set_enabled(false);
    else if (!image->enabled()) image->set_enabled(true);
    start_routine(ShowPanelRoutine());
    // Set after the step started: it reads the index when it fires, so the latest call wins.
    pendingPanel = n;
}

engine::Routine MainMenu::ShowPanelRoutine() {
    co_await engine::wait(1.0);
    engine::at(menuPanels, pendingPanel)->set_active(true);
}

void MainMenu::Cnvoff() { start_routine(CanvasOffRoutine()); }

engine::Routine MainMenu::CanvasOffRoutine() {
    co_await engine::wait(1.0);
    menuCanvas->set_active(false);
}

void MainMenu::SlideAnim() { menuBackground->get_component<engine::Animator>()->set_trigger(slideTrigger); }

void MainMenu::STARTLOADINGAN() { loadingAnimationObject->get_component<engine::Animator>()->set_enabled(true); }

void MainMenu::STOPLOADINGAN() { loadingAnimationObject->get_component<engine::Animator>()->set_enabled(false); }

// --- The look preview ------------------------------------------------------------------------

void MainMenu::MenuSave() {
    engine::Store& store = world().store();
    // Each field is the default of its own read, so a missing key keeps the last value.
    lensSpacingValue = store.get_int(StoreKeys::lensSpacing, lensSpacingValue);
    lensFixValue = store.get_int(StoreKeys::lensFixSetting, lensFixValue);
    ShowLensPair(lensFixValue);
    // The bases have to be in place before the spacing, which adds its step to them.
    SetLensBases();
    SpaceLenses(lensSpacingValue);
}

// Settings not named here keep the defaults of Variant. It uses no member data, so each call
// returns the same variant.
DaytimeLook::Variant MainMenu::MenuVariant() {
    Variant menu;
    menu.worldShaderNames[4] = worldShaderNames[0];
    menu.cloudShaderNames = {menuCloudShaderName, menuCloudShaderName};
    menu.secondColorProperty = secondColorProperty;
    menu.nightPassAfterWeather = false;
    menu.dayHeavyNightLights = false;
    return menu;
}

void MainMenu::SetupDaytime() {
    // The choice is resolved before it is applied, so the whole look follows one result; a further
    // call resolves it afresh.
    ResolveDaytimeAndWeather(world());
    ApplyDaytimeLook(world(), MenuVariant(), CurrentGameState(world()).area, *get_component<CharacterLineup>());
}

const engine::HandlerTable* MainMenu::handlers() const {
    // Built once, on the first call, and kept for the rest of the program, so the returned pointer
    // stays valid. A new handler needs an entry here to be reachable by name.
    static const auto table = engine::HandlerTable()
                                  .add("SetMm", &MainMenu::SetMm)
                                  .add("SetLVC", &MainMenu::SetLVC)
                                  .add("Setzer", &MainMenu::Setzer)
                                  .add("SetLa", &MainMenu::SetLa)
                                  .add("SetLb", &MainMenu::SetLb)
                                  .add("Setdiff", &MainMenu::Setdiff)
                                  .add("LoadM", &MainMenu::LoadM)
                                  .add("Reload", &MainMenu::Reload)
                                  .add("QuitApp", &MainMenu::QuitApp)
                                  .add("Panelhide", &MainMenu::Panelhide)
                                  .add("Cnvoff", &MainMenu::Cnvoff)
                                  .add("SlideAnim", &MainMenu::SlideAnim)
                                  .add("STARTLOADINGAN", &MainMenu::STARTLOADINGAN)
                                  .add("STOPLOADINGAN", &MainMenu::STOPLOADINGAN)
                                  .add("MenuSave", &MainMenu::MenuSave)
                                  .add("SetupDaytime", &MainMenu::SetupDaytime);
    return &table;
}
