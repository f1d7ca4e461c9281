#include "game/world/lighting_switcher.h"

void LightingSwitcher::on_start() { SetLighting(0); }

void LightingSwitcher::SetLighting(int choice) {
    if (choice != 0) {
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
