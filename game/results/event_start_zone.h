#pragma once
// A trigger volume beside a host: while the player stands in it its marker is shown and the
// host's dialog adds the zone's offset to the host's event index, so that one host offers
// different events from different zones.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

class EventStartZone : public engine::Component {
public:
    /// Shown at the zone's first child while the player is inside.
    engine::Ref<engine::Object> zoneMarker;
    int zoneOffset = 0;
    bool inside = false;
    std::string playerTag{SceneNames::playerTag};

    void on_create() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};
