#pragma once
// A platform that glides between two points along one of its local axes while the avatar's event
// runs (or always, when `alwaysMove` is set), and carries what stands on it: an object with the
// carried tag inside its trigger volume rides as its child, and is let go where it last stood
// when it leaves, back under the parent it had before. The event controller enables the
// platforms of the platform courses when their event starts; the platform sets itself up then.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"

class EventController;

class MovingPlatform : public engine::Component {
public:
    bool alwaysMove = false;
    bool moveAlongX = false, moveAlongY = false, moveAlongZ = false;
    float distancePlusX = 0.0f, distanceMinusX = 0.0f;
    float distancePlusY = 0.0f, distanceMinusY = 0.0f;
    float distancePlusZ = 0.0f, distanceMinusZ = 0.0f;
    /// Progress per second: a leg takes 1 / speed seconds.
    float speed = 0.0f;
    engine::Vec3 startPoint{0.0f};
    engine::Vec3 referencePoint{0.0f};
    float fromX = 0.0f, toX = 0.0f, fromY = 0.0f, toY = 0.0f, fromZ = 0.0f, toZ = 0.0f;
    /// Between the from end (0) and the to end (1) of the current leg.
    float progress = 0.0f;
    bool pingPong = false;
    bool manualPoints = false;
    float stayDelay = 0.0f;
    bool holdPositionA = false, holdPositionB = false;
    float stopDelay = 0.0f;
    engine::Ref<engine::Object> avatar;
    engine::Ref<engine::Object> primaryAvatar, fallbackAvatar;
    engine::Ref<EventController> eventController;
    bool captureStartPoint = false;
    /// World position of the carried object at the last trigger entry or stay.
    engine::Vec3 carriedPosition{0.0f};
    std::string carriedTag{SceneNames::avatarTag};

    void on_start() override;
    void frame_step() override;
    void on_trigger_enter(engine::Collider& other) override { Carry(other); }
    void on_trigger_stay(engine::Collider& other) override { Carry(other); }
    void on_trigger_exit(engine::Collider& other) override;

    /// A delayed step for a scene event to start: after `stayDelay`, the platform turns back.
    engine::Routine Stay();
    /// A delayed step for a scene event to start: after `stopDelay`, the platform's particles
    /// stop and its current leg starts again from its from end.
    engine::Routine Staybb();

    /// Whether `o` rides on the platform now.
    bool Carries(const engine::Object& o) const;

private:
    /// One object riding on the platform: where it last stood and the parent it had before.
    struct Rider {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Object> previousParent;
        engine::Vec3 position{0.0f};
    };

    void Carry(engine::Collider& other);
    void SetEnds(engine::Vec3 from, engine::Vec3 to);
    void SwapEnds();

    std::vector<Rider> riders_;
};
