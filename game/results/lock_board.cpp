/*
 * Turns the menu's current choice and the stored progress into lock images and pressable or locked
 * controls. on_enable and Checklock do no checking themselves; both start CheckRoutine, which
 * waits and then runs Check. Check refreshes its copies of the choice, settles the challenge locks
 * and free roam, and comes last to the start control, returning early once a rule has decided it.
 * The open flags stay in the component between checks.
 */
#include "game/results/lock_board.h"

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/input/world_button.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"

namespace {

engine::Object& Child(engine::Object& parent, std::string_view name) {
    return engine::need(parent.find_child(name), "named child");
}

void SetImage(engine::Object& o, bool on) { o.get_component<engine::Image>()->set_enabled(on); }

void SetPressable(engine::Object& control, bool on) {
    control.get_component<engine::Button>()->set_enabled(on);
    control.get_component<WorldButton>()->set_enabled(on);
}

}  // namespace

void LockBoard::on_enable() {
    const GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    modeCopy = state.gameMode;
    areaCopy = state.area;
    difficulty = StoreKeys::Difficulty(world().store());
    start_routine(CheckRoutine());
}

void LockBoard::Checklock() { start_routine(CheckRoutine()); }

engine::Routine LockBoard::CheckRoutine() {
    // The choice is read after this wait, so a change made during the half second still counts.
    co_await engine::wait(checkWait);
    Check();
}

// Switches the Button alone, unlike SetPressable, so a control locked here needs no WorldButton.
void LockBoard::SetLock(engine::Object& control, bool open) {
    SetImage(Child(control, lockImageName), !open);
    control.get_component<engine::Button>()->set_enabled(open);
}

void LockBoard::Check() {
    const GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    modeCopy = state.gameMode;
    areaCopy = state.area;
    stageCopy = state.stage;
    difficulty = StoreKeys::Difficulty(world().store());
    const int found = world().store().get_int(StoreKeys::collectiblesFoundCount, 0);

    SetLock(*engine::at(categoryButtons, 1), true);

    // Each threshold reached opens its challenge; one opened stays open.
    if (found < challengeThresholds[0]) challengeOpen.fill(0);
    // With 160 found, entries 0 to 2 become 1 while entries 3 and 4 keep their value; only a count
    // below 50 clears the array.
    for (std::size_t i = 0; i < challengeOpen.size(); ++i)
        if (found >= challengeThresholds[i]) challengeOpen[i] = 1;
    for (std::size_t i = 0; i < challengeOpen.size(); ++i) SetLock(*engine::at(challengeButtons, i), challengeOpen[i] == 1);

    if (modeCopy == GameMode::FreeRoam) SetFreeRoam(areaCopy < offeredAreas);

    // Events are offered in the first three areas only; each challenge is played in an area of
    // its own, and the ones with no stages open with their challenge there.
    const int challengeArea = GameMode::ChallengeArea(modeCopy);
    // A negative challengeArea means the mode has no area of its own: area 2 passes and area 3
    // closes the start control. For a challenge, only its own area passes.
    if (challengeArea < 0 ? areaCopy >= offeredAreas : areaCopy != challengeArea) {
        SetStartControl(false);
        return;
    }
    // Entry 0 belongs to PlatformStages, which goes on to its stage flags below; the mode after it
    // uses entry 1. The index is unchecked, so a mode handled here must lie within four of
    // PlatformStages.
    if (modeCopy > GameMode::PlatformStages && challengeArea >= 0) {
        SetStartControl(challengeOpen[static_cast<std::size_t>(modeCopy - GameMode::PlatformStages)] == 1);
        return;
    }
    AreaFlags* flags = FlagsOf(modeCopy);
    // A mode without flags leaves the start control as it was.
    if (!flags) return;
    const int index = GameMode::AreaOrStage(modeCopy, areaCopy, stageCopy);
    // Only the chosen entry is read again; the others may date from a check at another difficulty.
    // The read has to come before entry 0 is forced to 1, or a stored 0 would lock the first area.
    engine::at(*flags, index) = world().store().get_int(UnlockKey(modeCopy, areaCopy, stageCopy, difficulty), 0);
    (*flags)[0] = 1;  // the first area or stage is always open
    SetStartControl(engine::at(*flags, index) == 1);
}

int LockBoard::KeyMode(int mode) { return mode == GameMode::RingFlight ? GameMode::RingFlightB : mode; }

std::string LockBoard::UnlockKey(int mode, int area, int stage, int difficulty) {
    const bool flagged = (mode >= GameMode::RingFlight && mode <= GameMode::PlatformStages) ||
                         (mode >= GameMode::ObstacleRaceReversed && mode <= GameMode::CheckpointRaceReversed);
    if (!flagged) return {};
    return StoreKeys::EventKey(KeyMode(mode), GameMode::AreaOrStage(mode, area, stage), difficulty,
                               StoreKeys::areaUnlockedSuffix);
}

LockBoard::AreaFlags* LockBoard::FlagsOf(int mode) {
    // A race and its reversed form share an array while UnlockKey keeps their modes apart, so an
    // entry holds the value of whichever was checked last.
    switch (mode) {
        case GameMode::RingFlight:
        case GameMode::RingFlightB: return &areaOpenFlight;
        case GameMode::PlatformStages: return &stageOpen;
        case GameMode::ObstacleRace:
        case GameMode::ObstacleRaceReversed: return &areaOpenObstacleRace;
        case GameMode::Race:
        case GameMode::RaceReversed: return &areaOpenRace;
        case GameMode::CheckpointRace:
        case GameMode::CheckpointRaceReversed: return &areaOpenCheckpointRace;
        case GameMode::JumpDuel: return &areaOpenJumpDuel;
        case GameMode::CrouchDuel: return &areaOpenCrouchDuel;
        case GameMode::CrouchDuelB: return &areaOpenCrouchDuelB;
        case GameMode::JumpDuelB: return &areaOpenJumpDuelB;
        case GameMode::SitupDuel: return &areaOpenSitupDuel;
        default: return nullptr;
    }
}

void LockBoard::SetFreeRoam(bool open) {
    for (const ObjectRef& image : {freeRoamImageA, ObjectRef(freeRoamImageA->child(0)), freeRoamImageB, freeRoamImageC})
        SetImage(*image, !open);
    SetPressable(*freeRoamStartA, open);
    SetPressable(*freeRoamStartB, open);
    // All markers go off first, so at most one is left on, and none when free roam is closed.
    for (const ObjectRef& marker : freeRoamAreaMarkers) marker->set_active(false);
    if (open && !freeRoamAreaMarkers.empty()) engine::at(freeRoamAreaMarkers, areaCopy)->set_active(true);
}

void LockBoard::SetStartControl(bool open) {
    engine::Object& panel = *engine::at(menuPanels, startControlPanel);
    engine::Object& lock = Child(panel, lockImageName);
    SetImage(lock, !open);
    SetImage(lock.child(0), !open);
    SetImage(Child(panel, lockOverlayName), !open);
    SetPressable(Child(panel, startControlName), open);
}

const engine::HandlerTable* LockBoard::handlers() const {
    static const auto table = engine::HandlerTable().add("Checklock", &LockBoard::Checklock);
    return &table;
}
