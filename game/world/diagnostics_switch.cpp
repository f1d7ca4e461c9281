/*
 * Settles one yes or no at creation and applies it to the listed objects.
 */
#include "game/world/diagnostics_switch.h"

#include "engine/core/world.h"
#include "game/menus/option_defaults.h"

bool DiagnosticsSwitch::Shown(engine::World& world) {
    // A run whose `shown` is empty falls through to the stored option, where 0 means shown.
    if (const auto* run = world.find_service<DiagnosticsRun>(); run && run->shown)
        return *run->shown;
    return OptionDefaults::Read(world.store(), OptionDefaults::diagnostics) == 0;
}

void DiagnosticsSwitch::on_create() {
    const bool shown = Shown(world());
    for (const engine::Ref<engine::Object>& o : diagnosticObjects) o->set_active(shown);
}
