#pragma once
// The head-following status display of the player: a rig with a speed bar and an energy bar
// that stands on the current avatar (the runner or the bird). The view turns it with the head;
// each frame it places itself on the avatar's anchor, keeps its first child turned against its
// own yaw, turns a follower to its yaw, shows the run speed (the bird's lift in the bird modes)
// and the motion signal, and publishes the head pitch that sit-ups are counted with. At start it
// opens the first events and keeps the screen awake.

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/image.h"
#include "game/state/game_mode_copy.h"

class BirdFlight;
class BodyMotionController;
class GameState;

class PlayerStatusHud : public GameModeCopy {
public:
    engine::Ref<BodyMotionController> runnerController;
    engine::Ref<BodyMotionController> birdController;
    /// The controller whose signal the energy bar shows; follows the mode one frame late.
    engine::Ref<BodyMotionController> trackedController;
    engine::Ref<BirdFlight> bird;
    engine::Ref<engine::Object> runnerAnchor;
    engine::Ref<engine::Object> birdAnchor;
    engine::Ref<engine::Object> yawFollower;
    engine::Ref<engine::Object> speedBarObject;
    engine::Ref<engine::Object> energyBarObject;
    /// The bars' fillable images, taken from the bar objects at start (they clamp their fill
    /// to 0..1).
    engine::Ref<engine::Image> speedBar;
    engine::Ref<engine::Image> energyBar;
    /// The display's pitch in degrees, in (−180, 180].
    float headPitch = 0.0f;
    int modeNow = 0;
    /// The bird anchor stays near (true) or slides out with the bird's lift (false).
    bool barFixed = false;
    engine::Vec3 birdAnchorNear{0.0f};
    engine::Vec3 birdAnchorFar{0.0f};
    float birdAnchorTravel = 0.0f;
    engine::Ref<GameState> gameState;

    static constexpr engine::Vec3 birdAnchorHome{0.0f, 3.4f, -9.72f};

    void on_start() override;
    void frame_step() override;

    virtual void Setcpos();
    virtual void Resetcpos();
    void SetEnergyhBar(float fill);
    /// The speed bar of each frame; the argument is not used.
    void SetHealthBar(float ignored);
    /// The follower and the mode copy of each frame.
    void Repositioning();

    const engine::HandlerTable* handlers() const override;

private:
    void OpenFirstEvents();
};
