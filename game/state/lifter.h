#pragma once
// The lift of area 2: it carries the avatar between the bottom, 364.5784 below the summit, and
// the summit (height 0). The event dialog asks for a ride up or down and enables the lift; its
// ride zone carries the rider and sends the empty lift back down. The lift's own tag tells the
// ground probe which area the avatar stands in: the summit's once the lift has risen past -180,
// the bottom's once it is below -363 again.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/state/scene_names.h"

class Lifter : public engine::Component {
public:
    /// The lowest height, and the heights where the lift changes its tag.
    static constexpr float bottomHeight = -364.5784f;
    static constexpr float topHeight = 0.0f;
    static constexpr float upperTagHeight = -180.0f;
    static constexpr float lowerTagHeight = -363.0f;
    /// Units per second: a ride up, the empty lift going back, a ride down.
    static constexpr float riseSpeed = 3.0f;
    static constexpr float returnSpeed = 3.0f;
    static constexpr float descentSpeed = 2.0f;
    /// The area where the lift rests at the summit; leaving it there sends it nowhere.
    static constexpr int summitArea = 9;

    /// The avatar; its event controller tells whether the game is paused.
    engine::Ref<engine::Object> avatar;
    /// While it is shown the lift does not move.
    engine::Ref<engine::Object> waitPanel;
    bool paused = false;
    /// Ride requests (help ids 101 and 102); each stays set when its ride ends.
    bool goUp = false;
    bool goDown = false;
    /// The empty lift goes back down.
    bool returning = false;
    float bottomY = bottomHeight;
    engine::Vec3 resetPosition{0.0f};
    int area = 0;
    engine::Vec3 framePosition{0.0f};
    std::string upperTag{SceneNames::liftUpperTag};
    std::string lowerTag{SceneNames::liftLowerTag};
    std::string gameStateTag{SceneNames::gameStateTag};

    /// The lift starts at its resting height, before it first moves.
    void on_create() override;
    void frame_step() override;

    /// The resting height of the current area: the summit in area 9, the bottom elsewhere.
    virtual void ResetLifter();

    const engine::HandlerTable* handlers() const override;
};
