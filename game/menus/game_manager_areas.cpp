// The game manager's area switching, challenge markers, level locks and the small handlers that
// scene controls and animation events call.

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/data/level_data_tables.h"
#include "game/menus/game_manager.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"

namespace {

/// The challenge pair (index of the challenge mode - 12) shown in each area, or -1.
constexpr std::array<int, 10> challengeOfArea = {-1, 0, 4, 1, 3, -1, 2, -1, -1, -1};

// Area numbers run from 0 to areaCount - 1, so 9 passes and -1 or 10 does not.
constexpr bool IsArea(int area) { return area >= 0 && area < LevelDataTables::areaCount; }

/// A series counts as completed above this many areas won.
constexpr int seriesCompletedAbove = 8;

}  // namespace

// Switches the area in place, without a wait. The number is checked before anything is written, so
// a refused call leaves both the state and the shown objects as they were. The challenge markers
// are not touched here; ChallengeMarkersRoutine refreshes those.
void GameManager::ChangeLvs(int area) {
    // Only the ten areas exist; another number changes nothing.
    if (!IsArea(area)) return;
    // Stored first because LevelLocks takes no argument and reads the area from the state; with
    // the old value still there, entering area 2 would not refresh its trophies.
    CurrentGameState(world()).area = area;
    // Hiding whole lists before showing one entry means the previous area need not be known.
    HideAll(challengeGroups);
    HideAll(areaGroups);
    HideAll(areaScenery);
    engine::at(areaScenery, area)->set_active(true);
    engine::at(areaGroups, area)->set_active(true);
    LevelLocks();
}

void GameManager::Chalsetr() { start_routine(ChallengeMarkersRoutine()); }

// The area is read after the wait, so a switch made during that second decides which pair appears.
// Area 4 gives pair 3, the one for mode 15; area 5 gives -1 and leaves both lists hidden.
engine::Routine GameManager::ChallengeMarkersRoutine() {
    co_await engine::wait(markerWait);
    HideAll(challengeGroups);
    HideAll(challengeMarkers);
    const int k = engine::at(challengeOfArea, CurrentGameState(world()).area);
    if (k < 0) co_return;
    engine::at(challengeGroups, k)->set_active(true);
    engine::at(challengeMarkers, k)->set_active(true);
}

void GameManager::ChangeLevel() { start_routine(ChangeLevelRoutine()); }

// Unlike ChallengeMarkersRoutine, this picks the challenge pair by game mode and not by area.
engine::Routine GameManager::ChangeLevelRoutine() {
    co_await engine::wait(changeLevelWait);
    // Tested after the wait and before the hiding, so with the flag set the scene's objects keep
    // their state.
    if (skipAreaSetup) co_return;
    for (const Objects* list : {&challengeGroups, &challengeMarkers, &areaGroups, &areaScenery}) HideAll(*list);
    const GameState& state = CurrentGameState(world());
    // Modes 12..16 map to indices 0..4, so mode 14 uses entry 2. In other modes the challenge
    // lists stay hidden.
    if (state.gameMode >= 12 && state.gameMode <= 16) {
        engine::at(challengeGroups, state.gameMode - 12)->set_active(true);
        engine::at(challengeMarkers, state.gameMode - 12)->set_active(true);
    }
    ShowAreaAndPlace(state.area);
    ambienceObject->get_component<ZoneAmbience>()->SetZoneb();
    LevelLocks();
}

// Recounts from the store on each call in area 2, for the difficulty stored at that moment. Index
// i stands for mode i + 3, so index 0 reads mode 3 and index 7 reads mode 10; a counter that was
// never stored counts as 0.
void GameManager::LevelLocks() {
    const int d = StoreKeys::Difficulty(world().store());
    if (CurrentGameState(world()).area != 2) return;
    lifter->ResetLifter();
    for (std::size_t i = 0; i < progressValues.size(); ++i)
        progressValues[i] = world().store().get_int(
            StoreKeys::ModeCounterKey(StoreKeys::areasWonKeyTexts, static_cast<int>(i) + 3, d), 0);
    completedSeries = 0;
    for (std::size_t i = 0; i < seriesTrophies.size(); ++i) {
        // The comparison is strict: 9 areas won complete a series, 8 do not.
        const bool completed = engine::at(progressValues, static_cast<std::ptrdiff_t>(i)) > seriesCompletedAbove;
        // The reward key is built without the difficulty and is only set to 1 here, so a reward
        // stays when a difficulty with fewer wins is chosen, while the trophy follows the current
        // count.
        if (completed) world().store().set_int(StoreKeys::IndexFlagKey(StoreKeys::rewardFlag, static_cast<int>(i)), 1);
        seriesTrophies[i]->set_active(completed);
        if (completed) ++completedSeries;
    }
    allSeriesCompleted = completedSeries == 8;
}

// Acts only for a stored distance of 0 and with both A overlays assigned; otherwise camera, fog
// and dome keep their values. The field is the read's default, so a missing key keeps the last
// value.
void GameManager::Checkcamd() {
    viewDistance = world().store().get_int(StoreKeys::viewDistance, viewDistance);
    if (viewDistance != 0 || !lensOverlayA1 || !lensOverlayA2) return;
    engine::Camera& camera = *viewCamera->get_component<engine::Camera>();
    // Area 8 sees further than the others: a clip of 450 against 350, with a dome twice as wide.
    if (CurrentGameState(world()).area == 8) {
        camera.far_clip = 450.0f;
        fogDome->transform().set_local_scale({4.0f, 20.0f, 4.0f});
    } else {
        camera.far_clip = 350.0f;
        world().service<engine::RenderSettings>().fog_end = 380.0f;
        fogDome->transform().set_local_scale({2.0f, 20.0f, 2.0f});
    }
}

// The change takes effect at the next set-up. The area never steps past the last one.
void GameManager::SetLup() {
    GameState& state = CurrentGameState(world());
    if (state.area >= 0 && state.area < LevelDataTables::areaCount - 1) ++state.area;
}

// Changes only the number in the state, not the shown objects. Area 0 stays 0.
void GameManager::SetDown() {
    GameState& state = CurrentGameState(world());
    if (state.area >= 1) --state.area;
}

// The index may be set after the routine is started because the routine reads it only once its
// wait is over. Of two calls within a second, both routines show the later panel.
void GameManager::Panelhide(int n) {
    world().find_with_tag(levelPanelTag)->set_active(false);
    start_routine(ShowPanelRoutine());
    panelIndex = n;
}

engine::Routine GameManager::ShowPanelRoutine() {
    co_await engine::wait(panelWait);
    engine::at(levelPanels, panelIndex)->set_active(true);
}

// Reaches the particle systems found across the world, not just those the manager refers to.
void GameManager::DisableParticlesa() {
    for (engine::ParticleSystem* p : world().find_objects_of_type<engine::ParticleSystem>()) p->stop();
}

void GameManager::SlideAnim() { slideAnimatorObject->get_component<engine::Animator>()->set_trigger(slideTrigger); }

void GameManager::STARTLOADINGAN() { loadingAnimationObject->get_component<engine::Animator>()->set_enabled(true); }

void GameManager::STOPLOADINGAN() { loadingAnimationObject->get_component<engine::Animator>()->set_enabled(false); }
