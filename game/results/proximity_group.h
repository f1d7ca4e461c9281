#pragma once
// A set of objects shown only while the player is inside this object's trigger volume (the
// model of a help point uses one).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

class ProximityGroup : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> groupObjects;
    std::string playerTag{SceneNames::playerTag};

    void Turnon();
    void Turnoff();

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    const engine::HandlerTable* handlers() const override;

private:
    void ShowAll(bool shown);
};
