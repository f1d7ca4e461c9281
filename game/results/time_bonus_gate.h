#pragma once
// A gate on an event course (the rings of the bird flights, the gates of the timed courses).
// The avatar passing it gets bonus seconds on the running count-down; the gate disappears, plays
// the added-time cue and shows the bonus, and in the ring flights moves the course on to the next
// point ring. A gate of the group kind takes its whole group away at once. Two gates, known by
// their names, end the event instead. While the avatar stays inside a gate it rides along as the
// gate's child, and gets its own parent back when it leaves or the gate goes away.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/scene_names.h"

namespace engine {
class Collider;
}  // namespace engine
class SoundEffects;

class TimeBonusGate : public engine::Component {
public:
    float bonusSeconds = 0.0f;
    /// 1: a group gate; any other value: a single gate.
    int gateKind = 0;
    /// Shows the bonus in its interface text.
    engine::Ref<engine::Object> bonusPopup;
    engine::Ref<SoundEffects> soundEffects;
    std::string bonusPopupPrefix{"+"};
    std::string playerTag{SceneNames::playerTag};
    std::string eventCourseTag{SceneNames::eventCourseTag};
    std::string endGateNameA{SceneNames::endGateNameA};
    std::string endGateNameB{SceneNames::endGateNameB};

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void physics_step() override;
    void on_disable() override;

private:
    static engine::Object& AvatarOf(engine::Collider& c);
    void SwitchOff(engine::Object& part);
    void Release();

    /// The object riding along, and the parent it had before.
    engine::Ref<engine::Object> carried_;
    engine::Ref<engine::Object> carriedParent_;
};
