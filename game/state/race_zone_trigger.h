#pragma once
// A volume on the course where a runner keeps its heading: a racer entering it stops the
// runner's turning toward its node; the runner's ground probe lets it turn again shortly after.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

namespace engine {
class Collider;
}  // namespace engine
class RaceRunner;

class RaceZoneTrigger : public engine::Component {
public:
    std::string zoneTag{SceneNames::racerTag};
    /// The runner whose steering is held (set in the scene).
    engine::Ref<RaceRunner> runner;

    void on_trigger_enter(engine::Collider& other) override;
};
