/*
 * Applies one of two presets and borrows the main camera's background while doing so. Apply saves
 * that background when no camera is held, and on_disable gives it back and lets the camera go.
 */
#include "game/world/lighting_switcher.h"

// Shown again after its first start: the last choice comes back.
void LightingSwitcher::on_enable() {
    if (started()) Apply();
}

void LightingSwitcher::on_start() { Apply(); }

void LightingSwitcher::on_disable() {
    if (!camera_) return;
    camera_->clear_mode = savedClear;
    camera_->background_color = savedBackground;
    camera_ = nullptr;
}

void LightingSwitcher::SetLighting(int choice) {
    choice_ = choice;
    if (is_active_and_enabled() && started()) Apply();
}

void LightingSwitcher::Apply() {
    // Saved once per showing; saving at every switch would record a preset's own background as the
    // one to restore.
    if (!camera_) {
        camera_ = engine::Camera::main(world());
        if (camera_) {
            savedClear = camera_->clear_mode;
            savedBackground = camera_->background_color;
        }
    }
    if (choice_ != 0) {
        presetB->Apply(*lightingRoot);
        presetA->DisableObjects();
    } else {
        presetB->DisableObjects();
        presetA->Apply(*lightingRoot);
    }
}

const engine::HandlerTable* LightingSwitcher::handlers() const {
    static const auto table = engine::HandlerTable().add("SetLighting", &LightingSwitcher::SetLighting);
    return &table;
}
