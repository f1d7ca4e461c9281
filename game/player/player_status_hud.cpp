/*
 * Fills the two bars, measures the head pitch and moves the display to the current avatar. The
 * order within a frame matters: the bars use the mode and controller chosen in the previous frame,
 * then Repositioning refreshes modeNow, and last the anchor and controller are picked for the
 * current mode. In the bird modes SetHealthBar also moves the anchor that the display is then
 * placed on. Setcpos lets that anchor slide and Resetcpos holds it still.
 */
#include "game/player/player_status_hud.h"

#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/store/store.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/store_keys.h"

namespace {

// The run speed that fills the bar: 107.5 fills half of it.
constexpr float kFullSpeed = 215.0f;

struct OpenEvent {
    int difficulty;
    int mode;
    int area;
};

// The events open from the first play.
constexpr OpenEvent kFirstEvents[] = {
    {0, GameMode::ObstacleRace, 0},     {0, GameMode::Race, 0},
    {0, GameMode::CheckpointRace, 0},   {0, GameMode::JumpDuel, 0},
    {0, GameMode::CrouchDuel, 0},       {0, GameMode::CrouchDuelB, 0},
    {0, GameMode::JumpDuelB, 0},        {0, GameMode::SitupDuel, 0},
    {0, GameMode::PlatformStages, 1},   {0, GameMode::JumpDuckCourse, 3},
    {0, GameMode::PlatformChallenge, 6}, {0, GameMode::PyramidCourse, 4},
    {0, GameMode::PendulumChallenge, 2}, {1, GameMode::ObstacleRace, 0},
    {1, GameMode::Race, 0},             {1, GameMode::CheckpointRace, 0},
    {1, GameMode::JumpDuel, 0},         {1, GameMode::CrouchDuel, 0},
    {1, GameMode::CrouchDuelB, 0},      {1, GameMode::JumpDuelB, 0},
    {1, GameMode::SitupDuel, 0},
};

}  // namespace

void PlayerStatusHud::on_start() {
    OpenFirstEvents();
    gameState = world().find_with_tag(SceneNames::gameStateTag)->get_component<GameState>();
    world().device().sleep_timeout = engine::DeviceInfo::kNeverSleep;
    speedBar = speedBarObject->get_component<engine::Image>();
    energyBar = energyBarObject->get_component<engine::Image>();
    birdAnchorNear = birdAnchorHome;
    // The far end lies birdAnchorTravel further along negative z: a travel of 2 gives z = -11.72.
    birdAnchorFar = birdAnchorHome - engine::Vec3(0.0f, 0.0f, birdAnchorTravel);
}

void PlayerStatusHud::OpenFirstEvents() {
    // Runs at every start, so these keys become 1 again whatever the store held. The table's order
    // (difficulty, mode, area) differs from the key's (mode, area, difficulty).
    for (const OpenEvent& e : kFirstEvents)
        world().store().set_int(StoreKeys::EventKey(e.mode, e.area, e.difficulty, StoreKeys::eventOpenSuffix), 1);
}

void PlayerStatusHud::frame_step() {
    const engine::Vec3 angles = transform().local_euler_angles();
    object().child(0).transform().set_local_euler_angles({0.0f, angles.y - 180.0f, 0.0f});
    // Angles above 180 wrap to negative ones, so 350 becomes -10 while 180 stays 180.
    headPitch = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
    SetHealthBar(0.0f);
    // The controller may still be unset in the first frame, as it is chosen at the end of this
    // method.
    if (trackedController) energyBar->set_fill_amount(trackedController->signal);
    Repositioning();
    gameMode = gameState->gameMode;
    if (GameMode::IsBirdMode(gameMode)) {
        transform().set_position(birdAnchor->transform().position());
        trackedController = birdController;
    } else {
        transform().set_position(runnerAnchor->transform().position());
        trackedController = runnerController;
    }
}

void PlayerStatusHud::SetHealthBar(float) {
    if (!GameMode::IsBirdMode(modeNow)) {
        speedBar->set_fill_amount(runnerController->speed / kFullSpeed);
        return;
    }
    // A flapPower of 1 gives a lift of 0.5, which is half a bar and the middle of the anchor's
    // slide; 2 gives the full bar and the far end.
    const float lift = bird->flapPower * 0.5f;
    speedBar->set_fill_amount(lift);
    birdAnchor->transform().set_local_position(barFixed ? birdAnchorHome
                                                        : engine::lerp(birdAnchorNear, birdAnchorFar, lift));
}

void PlayerStatusHud::Repositioning() {
    yawFollower->transform().set_rotation(
        engine::yaw_only(transform().rotation(), yawFollower->transform().rotation()));
    modeNow = gameState->gameMode;
}

void PlayerStatusHud::Setcpos() { barFixed = false; }

void PlayerStatusHud::Resetcpos() { barFixed = true; }

void PlayerStatusHud::SetEnergyhBar(float fill) { energyBar->set_fill_amount(fill); }

const engine::HandlerTable* PlayerStatusHud::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Setcpos", &PlayerStatusHud::Setcpos)
                                  .add("Resetcpos", &PlayerStatusHud::Resetcpos)
                                  .add("SetEnergyhBar", &PlayerStatusHud::SetEnergyhBar)
                                  .add("SetHealthBar", &PlayerStatusHud::SetHealthBar);
    return &table;
}
