/*
 * Starts three routines side by side, all timed from the same start, which together switch the
 * panels at 5, 6, 15 and 18 seconds. Loading the menu is not part of that timeline: it waits for
 * one of the two continue handlers, and both paths end in Rescc, which does the load.
 */
#include "game/menus/splash_screen.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

void SplashScreen::on_start() {
    ShowViewMode(world().store().get_int(StoreKeys::viewMode, 0));
    world().device().sleep_timeout = engine::DeviceInfo::kNeverSleep;
    start_routine(Resw());
    start_routine(Resa());
    start_routine(Resb());
}

void SplashScreen::Selected(int mode) {
    world().store().set_int(StoreKeys::viewMode, mode);
    ShowViewMode(mode);
}

// Stored modes count from 0 but the label counts from 1, so mode 0 reads "1".
void SplashScreen::ShowViewMode(int mode) { viewModeLabel->set_text(std::to_string(mode + 1)); }

// A second continue (both handlers, or one pressed twice) would load the menu again and run its
// start twice; the first one decides.
void SplashScreen::Adclosed() {
    if (continueStarted) return;
    continueStarted = true;
    start_routine(Rescc());
}

void SplashScreen::Ldone() {
    if (continueStarted) return;
    continueStarted = true;
    start_routine(Resuu());
}

engine::Routine SplashScreen::Resw() {
    co_await engine::wait(5.0);
    firstPanel->set_active(false);
    secondPanel->set_active(true);
}

engine::Routine SplashScreen::Resa() {
    // This wait must stay longer than the one in Resw, which swaps the first panel for the second
    // at 5 s; here the swap is undone at 6 s. In the other order the second panel would stay up
    // alone until 15 s.
    co_await engine::wait(6.0);
    thirdPanel->set_active(false);
    secondPanel->set_active(false);
    firstPanel->set_active(true);
}

engine::Routine SplashScreen::Resb() {
    co_await engine::wait(15.0);
    firstPanel->set_active(true);
    secondPanel->set_active(true);
    start_routine(Resbbc());
}

engine::Routine SplashScreen::Resbbc() {
    co_await engine::wait(3.0);
    lastPanel->set_active(true);
}

engine::Routine SplashScreen::Resuu() {
    co_await engine::wait(3.0);
    start_routine(Rescc());
}

engine::Routine SplashScreen::Rescc() {
    co_await engine::wait(1.0);
    auto load = world().scenes().load_async(SceneNames::menuBuildIndex);
    while (!load->done) co_await engine::next_frame();
}

const engine::HandlerTable* SplashScreen::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Selected", &SplashScreen::Selected)
                                  .add("Adclosed", &SplashScreen::Adclosed)
                                  .add("Ldone", &SplashScreen::Ldone);
    return &table;
}
