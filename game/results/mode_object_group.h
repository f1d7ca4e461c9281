#pragma once
// A group of course objects shown or hidden by the current game mode: when the player enters
// or leaves this object's trigger volume, and when the event course sets the area up. Entry 9
// of the group is the object kept for the challenge modes.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

class EventStartZone;

class ModeObjectGroup : public engine::Component {
public:
    /// Shown while the player is inside the trigger volume.
    engine::Ref<engine::Object> zonePrompt;
    std::vector<engine::Ref<engine::Object>> modeObjects;
    /// Optional: while the player stands in it, the set-up keeps only the challenge object.
    engine::Ref<EventStartZone> startZone;
    /// The game mode as read by the last trigger or set-up.
    int modeCopy = 0;
    std::string playerTag{SceneNames::playerTag};
    std::string gameStateTag{SceneNames::gameStateTag};

    static constexpr int challengeObject = 9;

    /// The layout for the current game mode; the event course calls it after placing an event.
    virtual void Setupens();
    /// Hides the whole group.
    void Setens();

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    const engine::HandlerTable* handlers() const override;

private:
    int ReadMode();
    void ShowAll(bool shown);
    /// Hides the whole group but the challenge object.
    void OnlyChallengeObject();
};
