#pragma once
// Shows the scene's diagnostic read-outs (the frame-rate label, the collider sign, the debug
// marker) when the player asked for them: this run's command line when it says, else the
// stored diagnostics option. The switch decides once, when the scene starts.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}

/// This run's word on the diagnostics, given on the command line; none: the stored option holds.
struct DiagnosticsRun {
    explicit DiagnosticsRun(engine::World&) {}
    std::optional<bool> shown;
};

class DiagnosticsSwitch : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> diagnosticObjects;

    void on_create() override;

    /// Whether the diagnostics show in this run.
    static bool Shown(engine::World& world);
};
