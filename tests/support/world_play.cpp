/*
 * Plays the game's scenes from a test by clicking named controls and stepping one shared world in
 * fixed frames. An event is reached through ChooseEvent, a press of the start control it names,
 * ToTheIntro and StartFromIntro, in that order. The waits between clicks run world time, so that
 * the next control can come up.
 */
#include "tests/support/world_play.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/gaze_command.h"
#include "app/input_script.h"
#include "app/motion_source.h"
#include "engine/input/input.h"
#include "engine/ui/click.h"
#include "game/input/generated_motion.h"
#include "game/player/body_motion_controller.h"
#include "engine/store/store.h"
#include "game/results/lock_board.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "scenes/registry.h"
#include "scenes/world/world_scene.h"

namespace testsupport {

WorldPlay::WorldPlay() { scenes::register_all(world); }

void WorldPlay::Run(double seconds) {
    // Without steering the world runs the whole span itself; with it, the steering must act before
    // each step, so the frames are taken one by one.
    if (!steering.on()) return world.run_for(seconds, frameTime);
    const double start = world.time().real_time;
    // The small allowance absorbs rounding: after 6 frames of 1/60 s, a clock reading just under
    // 0.1 s must not give Run(0.1) a seventh frame. A quit request ends the run early.
    while (world.time().real_time - start + 1e-9 < seconds && !world.quit_requested()) {
        steering.before_frame(frameTime);
        world.step(frameTime);
    }
}

bool WorldPlay::Click(const std::string& name) { return engine::click(world, name); }

bool WorldPlay::Gaze(const std::string& name) {
    const app::GazeAim aim = app::aim_at(world, name);
    if (aim.head) world.input().device().set_head_orientation(*aim.head);
    return aim.head.has_value();
}

void WorldPlay::Motion(std::string_view text) {
    const GeneratedMotionParse parsed = ParseGeneratedMotion(text);
    // Throws before the device is touched, so a bad text leaves the earlier source in place.
    if (!parsed.motion) throw std::invalid_argument(parsed.error);
    world.input().device().set_accel_source(std::make_shared<app::DelayedSource>(parsed.motion, world.time().real_time));
}

void WorldPlay::Head(float yaw, float pitch) {
    world.input().device().set_head_orientation(app::head_rotation(yaw, pitch));
}

void WorldPlay::ToMenu() {
    world.scenes().load(SceneNames::splashBuildIndex);
    Run(0.2);
    Click("Splash: Continue");
    Run(1.5);
}

void WorldPlay::IntoFreeRoam(int area) {
    ToMenu();
    Click("MainPanel: Free roam");
    Run(1.2);
    // Free roam starts in the first three areas; the player walks on from the third.
    const int start = std::min(area, LockBoard::offeredAreas - 1);
    // With three offered areas, area 4 gives start 2: two presses of Next, then the crossing
    // below.
    for (int i = 0; i < start; ++i) {
        Click("FreeRoamPanel: Next");
        Run(0.1);
    }
    Click("FreeRoamPanel: Play");
    Run(3.0);
    if (area != start) {
        // The runner steps onto the area's ground, which tells the world the area changed.
        const auto ground = world.find_with_tag(SceneNames::zoneTags[static_cast<std::size_t>(area)]);
        if (!ground) throw std::runtime_error("no ground of area " + std::to_string(area));
        Runner().transform().set_position(ground->transform().position() + engine::Vec3(0.0f, 0.5f, 0.0f));
        // Waits at most 5 s for the state to name the new area.
        for (int i = 0; i < 50 && State().area != area; ++i) Run(0.1);
        Run(0.5);
    }
}

void WorldPlay::IntoEvent(const std::string& panel, const std::string& event, int area) {
    // The menu offers the events of the first three areas; a challenge has its own area.
    const bool challenge = panel == "ChallengesPanel";
    Click(ChooseEvent(panel, event, challenge ? area : std::min(area, LockBoard::offeredAreas - 1)));
    ToTheIntro();
    // The later areas follow on from the results board's "Next event", here after a run ended
    // at once.
    while (!challenge && State().area < area) {
        // Asked for area 4, the menu gives 2, and each pass ends one run and takes the next event
        // until the state reaches 4.
        StartFromIntro();
        Playing().Eventended();
        Run(1.0);  // the board comes up 0.9 s after the end
        if (!Click(scenes::WorldNames::boardNext))
            throw std::runtime_error("no next event after area " + std::to_string(State().area));
        ToTheIntro();
    }
}

// Returns as soon as the intro shows, or false after 10 s without it.
bool WorldPlay::ToTheIntro() {
    // The area's set-up, then the intro 3 s after the course placed the runners.
    for (int i = 0; i < 100 && !Shown(scenes::WorldNames::intro); ++i) Run(0.1);
    return Shown(scenes::WorldNames::intro);
}

std::string WorldPlay::ChooseEvent(const std::string& panel, const std::string& event, int area) {
    // The player has found the items that open every challenge.
    if (panel == "ChallengesPanel")
        world.store().set_int(StoreKeys::collectiblesFoundCount, LockBoard::challengeThresholds.back());
    ToMenu();
    const bool flight = panel == "RingFlightPanel";
    Click(flight ? "MainPanel: Ring flight" : panel == "EventsPanel" ? "MainPanel: Events" : "MainPanel: Challenges");
    Run(1.2);
    // A flight has no event to pick: its own panel carries Next and Play, where the others go on
    // to EventPanel.
    if (!flight) {
        Click(panel + ": " + event);
        Run(1.2);
    }
    const std::string play = flight ? panel : std::string("EventPanel");
    for (int i = 0; i < area; ++i) {
        Click(play + ": Next");
        Run(0.1);
    }
    // ... and has won the area (or stage) before the chosen one, which opens it.
    const GameState& state = State();
    // The key depends on the mode and the area or stage, so it is asked for after the Next
    // presses; an empty key means nothing to unlock.
    if (const std::string key = LockBoard::UnlockKey(state.gameMode, state.area, state.stage,
                                                     StoreKeys::Difficulty(world.store()));
        !key.empty())
        world.store().set_int(key, 1);
    // Runs just past the lock check's wait, so that the check can see the win stored above.
    Run(LockBoard::checkWait + 0.1);
    return play + ": Play";
}

void WorldPlay::StartFromIntro() {
    // The mode picks the start control and, through Playing, the avatar whose flag ends the wait
    // of at most 10 s.
    const bool flight = GameMode::IsBirdMode(State().gameMode);
    Click(flight ? scenes::WorldNames::introStartFlight : scenes::WorldNames::introStart);
    for (int i = 0; i < 100 && !Playing().eventRunning; ++i) Run(0.1);
}

bool WorldPlay::Shown(std::string_view name) const { return static_cast<bool>(world.find(name)); }

std::size_t WorldPlay::Problems() {
    // Each missing entry counts once and each line that is not Info adds 1: 2 entries and 3
    // warnings give 5.
    std::size_t n = world.log().missing_counts().size();
    for (const auto& line : world.log().lines()) n += line.level != engine::LogLevel::Info;
    return n;
}

GameState& WorldPlay::State() { return CurrentGameState(world); }
// Looked up afresh on each call, since a scene change replaces the objects; a scene with the
// avatar must be loaded.
engine::Object& WorldPlay::Runner() { return *world.find(SceneNames::runnerAvatarName); }
BodyMotionController& WorldPlay::Body() { return *Runner().get_component<BodyMotionController>(); }
EventController& WorldPlay::Events() { return *Runner().get_component<EventController>(); }
EventController& WorldPlay::BirdEvents() {
    return *world.find(SceneNames::birdAvatarName)->get_component<EventController>();
}
EventController& WorldPlay::Playing() { return GameMode::IsBirdMode(State().gameMode) ? BirdEvents() : Events(); }

}  // namespace testsupport
