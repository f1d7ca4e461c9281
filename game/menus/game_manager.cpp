/*
 * Carries the stored options into the running world: sound, lenses, shadow, fog, view distance,
 * avatar and the objects of the current area. on_start calls GMAstart, which applies the options,
 * picks the avatar, starts the delayed StartupAreaRoutine and ends in SetSettings; SetSettings
 * also works when called alone. Both read the store into the option fields first, and the Apply
 * methods then work from those fields. The daytime and weather have to be resolved before fog and
 * view distance, and DrawHold keeps nested set-ups on one random draw.
 */
#include "game/menus/game_manager.h"

#include "game/menus/view_choice.h"

#include <initializer_list>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/sun_shafts.h"
#include "engine/store/store.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/sensor_view_controller.h"
#include "game/player/body_motion_controller.h"
#include "game/player/bird_flight.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/projector_shadow.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"

namespace {

/// Fog start and end distances.
struct FogRange {
    float start, end;
};

/// One step of the view distance: the far clip and the fog distances by fog, daytime and weather.
/// Clear weather is any but 3 and 4. Without `offNight` the distances stay as they are while fog
/// is off.
struct ViewDistanceRow {
    float farClip;
    FogRange onNightClear, onNightHeavy, onDayClear, onDayHeavy;
    // False goes with an empty offNight, and the flag keeps that range of 0 to 0 from reaching the
    // renderer.
    bool setsOffNight;
    FogRange offNight;
};

// The nearest four steps tell night from day while fog is on; the farther ones go by the weather
// alone while fog is on, and set the night distances while it is off.
constexpr std::array<ViewDistanceRow, 12> viewDistanceRows = {{
    {220, {40, 100}, {40, 100}, {195, 230}, {70, 150}, false, {}},
    {300, {100, 140}, {100, 140}, {210, 270}, {150, 220}, false, {}},
    {350, {140, 200}, {140, 200}, {240, 320}, {150, 300}, false, {}},
    {450, {200, 300}, {200, 300}, {310, 420}, {140, 200}, false, {}},
    {600, {410, 570}, {250, 500}, {410, 570}, {250, 500}, true, {200, 340}},
    {800, {600, 760}, {450, 700}, {600, 760}, {450, 700}, true, {200, 340}},
    {1000, {800, 900}, {600, 900}, {800, 900}, {600, 900}, true, {400, 540}},
    {1200, {1030, 1150}, {800, 980}, {1030, 1150}, {800, 980}, true, {600, 840}},
    {1400, {1220, 1350}, {800, 1000}, {1220, 1350}, {800, 1000}, true, {800, 1000}},
    {1600, {1450, 1550}, {1000, 1200}, {1450, 1550}, {1000, 1200}, true, {1000, 1200}},
    {1800, {1640, 1750}, {1000, 1200}, {1640, 1750}, {1000, 1200}, true, {1000, 1200}},
    {2000, {1800, 1900}, {1200, 1400}, {1800, 1900}, {1200, 1400}, true, {1200, 1400}},
}};

/// The integer options in the order they are read, each with its field.
struct IntField {
    // The option and the member pointer together let ReadOptions fill every integer field with one
    // statement. A new integer option needs a row in one of the tables below and that array's size
    // raised.
    const IntOption* option;
    int GameManager::*field;
};

// There are two tables because moveSensitivity is a float and is read between them.
constexpr std::array<IntField, 10> optionsBeforeSensitivity = {{
    {&OptionDefaults::music, &GameManager::musicSetting},
    {&OptionDefaults::ambientSound, &GameManager::ambientSoundSetting},
    {&OptionDefaults::difficulty, &GameManager::difficulty},
    {&OptionDefaults::shadows, &GameManager::shadowsSetting},
    {&OptionDefaults::effects, &GameManager::effectsSetting},
    {&OptionDefaults::camera, &GameManager::cameraSetting},
    {&OptionDefaults::lensFix, &GameManager::lensFixSetting},
    {&OptionDefaults::lensSpacing, &GameManager::lensSpacing},
    {&OptionDefaults::viewDistance, &GameManager::viewDistance},
    {&OptionDefaults::birds, &GameManager::hideBirds},
}};

constexpr std::array<IntField, 10> optionsAfterSensitivity = {{
    {&OptionDefaults::weatherEffects, &GameManager::weatherEffectsSetting},
    {&OptionDefaults::fog, &GameManager::fogSetting},
    {&OptionDefaults::sunRays, &GameManager::sunRaysOff},
    {&OptionDefaults::colorGrading, &GameManager::colorGradingSetting},
    {&OptionDefaults::mirrors, &GameManager::mirrorsSetting},
    {&OptionDefaults::vignette, &GameManager::vignetteSetting},
    {&OptionDefaults::bl, &GameManager::blSetting},
    {&OptionDefaults::footsteps, &GameManager::footstepsSetting},
    {&OptionDefaults::weather, &GameManager::weatherSetting},
    {&OptionDefaults::daytime, &GameManager::daytimeSetting},
}};

// Shared by ChangeChar and StartupAreaRoutine, so the avatar and the area set-up agree on which
// modes use the bird.
constexpr bool IsBirdMode(int mode) { return mode == 2 || mode == 11 || mode == 17; }

template <std::size_t N>
std::uint32_t LayerMask(const engine::Layers& layers, const std::array<std::string_view, N>& names) {
    std::uint32_t mask = 0;
    // A name listed twice does no harm, as the bits are combined with or, and an empty list gives
    // a mask of 0.
    for (std::string_view name : names) mask |= engine::Layers::bit(layers.index(name));
    return mask;
}

void Show(const engine::Ref<engine::Object>& o, bool shown) { o->set_active(shown); }

}  // namespace

// --- The daytime and weather draw ------------------------------------------------------------

GameManager::DrawHold::DrawHold(GameManager& m) : manager(m) {
    // Only the outermost hold draws. From on_start the count goes 1, 2, 3 through GMAstart and
    // SetSettings with a single draw, so the inner holds cannot change a random daytime halfway
    // through.
    if (manager.drawHolds++ == 0) manager.ResolveDaytimeAndWeather(manager.world());
}

// Runs on every way out of the scope; a count left above zero would stop all later draws.
GameManager::DrawHold::~DrawHold() { --manager.drawHolds; }

// --- World start -----------------------------------------------------------------------------

void GameManager::on_start() {
    if (CurrentGameState(world()).gameMode > 1) runnerAvatar->get_component<BodyMotionController>()->set_enabled(false);
    viewMode = world().store().get_int(StoreKeys::viewMode, 0);
    ChooseView();
    DrawHold hold(*this);
    GMAstart();
    LevelLocks();
    SetupDaytime();
}

void GameManager::ChooseView() { EnableChosenView(world(), viewMode, gyroView, sensorView); }

// --- Applying the options --------------------------------------------------------------------

void GameManager::ReadOptions(bool withPlayedFlag) {
    engine::Store& store = world().store();
    // The field's own value is the default, so a missing key leaves the field as it is.
    auto read = [&](const IntField& f) { this->*f.field = store.get_int(f.option->key, this->*f.field); };
    for (const IntField& f : optionsBeforeSensitivity) read(f);
    // Replaces the difficulty just read through the table; this value is the one that stands.
    difficulty = StoreKeys::Difficulty(store);
    moveSensitivity = store.get_float(StoreKeys::moveSensitivity, moveSensitivity);
    for (const IntField& f : optionsAfterSensitivity) {
        read(f);
        if (withPlayedFlag && f.field == &GameManager::footstepsSetting)
            playedFlag = store.get_int(StoreKeys::playedFlag, playedFlag);
    }
}

void GameManager::HandSensitivity() {
    BodyMotionController& body = *runnerAvatar->get_component<BodyMotionController>();
    body.sensitivity = moveSensitivity;
    body.sensitivityApplied = false;
}

void GameManager::ApplyAmbientSound() {
    if (ambientSoundSetting == 1) {
        runnerAvatar->get_component<engine::AudioSource>()->set_enabled(true);
        ambienceSource->set_enabled(false);
    } else {
        ambienceSource->set_enabled(true);
        world().find_object_of_type<ZoneAmbience>()->SetZoneb();
    }
}

void GameManager::ApplyLastRound() {
    // Anything but 0 and 1 gives 2, so a value such as 7 or -1 also ends up as 2.
    runnerAvatar->get_component<EventController>()->lastRound = difficulty == 0 ? 0 : difficulty == 1 ? 1 : 2;
}

void GameManager::ApplyShadow() { shadowProjector->get_component<ProjectorShadow>()->set_enabled(shadowsSetting == 0); }

// The store keeps only 0 or 1 from here on.
void GameManager::ApplyFootsteps() {
    footstepsSetting = footstepsSetting != 0 ? 1 : 0;
    world().store().set_int(StoreKeys::footstepsSetting, footstepsSetting);
    runnerAvatar->get_component<GroundZoneTracker>()->footstepsOff = footstepsSetting;
}

void GameManager::ApplyEffects() {
    // For the options in this method 0 means shown and any other value hidden.
    Show(ambientBirds, hideBirds == 0);
    viewCamera->get_component<engine::SunShafts>()->set_enabled(sunRaysOff == 0);
    // Disabled components are included because a grading switched off earlier has to be found
    // again to be switched on.
    world().find_object_of_type<engine::ColorGrading>(engine::Find::IncludeDisabled)->set_enabled(colorGradingSetting == 0);
    for (const ObjectRef& mirror : mirrorObjects) Show(mirror, mirrorsSetting == 0);
}

// A step outside the table changes nothing.
void GameManager::ApplyViewDistance() {
    if (viewDistance < 0 || viewDistance >= static_cast<int>(viewDistanceRows.size())) return;
    const ViewDistanceRow& row = viewDistanceRows[static_cast<std::size_t>(viewDistance)];
    viewCamera->get_component<engine::Camera>()->far_clip = row.farClip;
    // Reads the resolved values, not the stored choices, so a stored daytime of 2 or weather of 5
    // has to be drawn before this runs.
    const bool night = daytime == 1;
    const bool heavy = weatherPreset == 3 || weatherPreset == 4;
    const FogRange* fog = nullptr;
    // Step 5 at night in weather 3 gives 450 to 700 with fog on and 200 to 340 with fog off. Step
    // 2 with fog off leaves the pointer null, so only the far clip changes.
    if (fogSetting == 0) fog = night ? (heavy ? &row.onNightHeavy : &row.onNightClear) : (heavy ? &row.onDayHeavy : &row.onDayClear);
    else if (night && row.setsOffNight) fog = &row.offNight;
    if (!fog) return;
    auto& render = world().service<engine::RenderSettings>();
    render.fog_start = fog->start;
    render.fog_end = fog->end;
}

void GameManager::GMAstart() {
    DrawHold hold(*this);
    modeCopy = CurrentGameState(world()).gameMode;
    ReadOptions(false);
    SetupDaytime();
    SetLensBases();
    HandSensitivity();
    if (modeCopy == 1) {
        // Entries may be empty in this list, so each is tested, unlike in HideAll. The object of
        // the current area is switched back on afterwards.
        for (const ObjectRef& o : freeRoamObjects)
            if (o) o->set_active(false);
        if (const ObjectRef& here = engine::at(freeRoamObjects, CurrentGameState(world()).area)) here->set_active(true);
    }
    ApplyAmbientSound();
    musicSource->set_enabled(musicSetting != 1);
    ApplyLastRound();
    ApplyShadow();
    ShowLensPair(lensFixSetting);
    world().service<engine::RenderSettings>().fog = fogSetting == 0;
    Show(fogDome, fogSetting == 0);
    ApplyEffects();
    ApplyFootsteps();
    ApplyViewDistance();
    SpaceLenses(lensSpacing);
    ChangeChar();
    // A new set-up takes the place of one still waiting.
    if (pendingAreaSetup) stop_routine(pendingAreaSetup);
    // The area's objects change only after areaSetupWait; the handle is kept until then so that a
    // second GMAstart can stop the routine.
    pendingAreaSetup = start_routine(StartupAreaRoutine());
    // Comes last and applies much of the above again. During this call the fog colour, the view
    // mode and playedFlag get their values only there.
    SetSettings();
}

void GameManager::SetSettings() {
    // Called alone, this hold makes a new draw; called from GMAstart it keeps the one in use.
    DrawHold hold(*this);
    ReadOptions(true);
    SetLensBases();
    HandSensitivity();
    SetupDaytime();
    ApplyAmbientSound();
    if (musicSetting == 1) {
        musicSource->set_enabled(false);
    } else {
        musicSource->set_enabled(true);
        musicSource->play();
    }
    ApplyFootsteps();
    ApplyLastRound();
    ApplyShadow();
    viewMode = world().store().get_int(StoreKeys::viewMode, 0);
    ChooseView();
    ShowLensPair(lensFixSetting);
    world().service<engine::RenderSettings>().fog = fogSetting == 0;
    ApplyEffects();
    auto& render = world().service<engine::RenderSettings>();
    // Night wins over the weather: night with weather 3 gives black fog, day with weather 3 grey
    // and day with weather 1 white.
    if (daytime == 1) render.fog_color = {0.0f, 0.0f, 0.0f, 1.0f};
    else if (weatherPreset == 3 || weatherPreset == 4) render.fog_color = {0.5f, 0.5f, 0.5f, 1.0f};
    else render.fog_color = {1.0f, 1.0f, 1.0f, 1.0f};
    ApplyViewDistance();
    SpaceLenses(lensSpacing);
}

// --- The avatar ------------------------------------------------------------------------------

void GameManager::ChangeChar() {
    currentMode = CurrentGameState(world()).gameMode;
    ProjectorShadow& shadow = *shadowProjector->get_component<ProjectorShadow>();
    engine::Projector& projector = *shadowProjector->get_component<engine::Projector>();
    BirdFlight& flight = *birdAvatar->get_component<BirdFlight>();
    BodyMotionController& birdBody = *birdAvatar->get_component<BodyMotionController>();
    // Both rigs need a first child that itself has at least four children, since children 2 and 3
    // are addressed below.
    engine::Object& displayA = displayRigA->child(0);
    engine::Object& displayB = displayRigB->child(0);
    if (IsBirdMode(currentMode)) {
        runnerAvatar->set_active(false);
        birdAvatar->set_active(true);
        shadow.target = birdAvatar;
        // One projector serves both avatars, so its target and its ignored layers have to change
        // together.
        projector.ignore_layers = LayerMask(world().layers(), birdShadowIgnoredLayers);
        // Modes 2 and 11 use the bird avatar with BirdFlight off.
        flight.set_enabled(currentMode == 17);
        birdBody.cadenceCount = 0;
        birdBody.cadence = 0.0f;
        displayA.child(2).set_active(true);
        displayB.child(2).set_active(true);
        displayA.child(3).set_active(false);
        displayB.child(3).set_active(false);
    } else {
        runnerAvatar->set_active(true);
        shadow.target = runnerAvatar;
        projector.ignore_layers = LayerMask(world().layers(), runnerShadowIgnoredLayers);
        flight.set_enabled(false);
        // Cleared in both branches, so a cadence the bird built up before a switch is not carried
        // into the next mode.
        birdBody.cadenceCount = 0;
        birdBody.cadence = 0.0f;
        birdAvatar->set_active(false);
        displayA.child(2).set_active(false);
        displayB.child(2).set_active(false);
        displayA.child(3).set_active(true);
    }
}

// --- The area set-up -------------------------------------------------------------------------

engine::Routine GameManager::StartupAreaRoutine() {
    co_await engine::wait(areaSetupWait);
    // From here the routine runs to its end without another wait, so there is nothing left for
    // GMAstart to stop.
    pendingAreaSetup = {};
    // Read after the wait, so a change of area or mode made in the meantime counts.
    const GameState& state = CurrentGameState(world());
    const int area = state.area;
    const int mode = state.gameMode;
    groundLevelObject->set_active(true);
    if (skipAreaSetup) co_return;

    // The steps below mostly switch things on, so the objects of a previous area have to be hidden
    // first.
    for (const Objects* list : {&challengeGroups, &challengeMarkers, &areaGroups, &areaScenery}) HideAll(*list);
    auto hideMirrors = [&] {
        // The bound is the number of area groups, so mirrorObjects needs at least as many entries.
        // The hiding has to follow ApplyEffects, which sets every mirror from the option.
        for (std::size_t j = 0; j < areaGroups.size(); ++j) engine::at(mirrorObjects, static_cast<std::ptrdiff_t>(j))->set_active(false);
    };
    if (mode >= 12 && mode <= 16) {
        // Modes 12 to 16 map to entries 0 to 4, for example mode 14 to entry 2.
        engine::at(challengeGroups, mode - 12)->set_active(true);
        engine::at(challengeMarkers, mode - 12)->set_active(true);
        hideMirrors();
    }
    // The bird modes show the scenery of every area group and take back the ground level switched
    // on above.
    if (IsBirdMode(mode)) {
        for (std::size_t j = 0; j < areaGroups.size(); ++j) {
            engine::at(areaScenery, static_cast<std::ptrdiff_t>(j))->set_active(true);
            groundLevelObject->set_active(false);
            engine::at(mirrorObjects, static_cast<std::ptrdiff_t>(j))->set_active(false);
        }
    }

    auto showPair = [&](int k) -> engine::Object& {
        engine::at(challengeMarkers, k)->set_active(true);
        engine::Object& group = *engine::at(challengeGroups, k);
        group.set_active(true);
        return group;
    };
    // Areas 1, 2, 3 and 6 use pairs 0, 4, 1 and 2, the same pairs that modes 12, 16, 13 and 14
    // show. Pair 3 appears only through mode 15.
    switch (area) {
        case 1: {
            engine::Object& group = showPair(0);
            for (int i = 0; i < group.child_count(); ++i) {
                engine::Object& child = group.child(i);
                if (mode == 12) {
                    if (i == 0) {
                        child.set_active(true);
                        continue;
                    }
                    // Children after the first are not switched themselves, only their own first
                    // child is, so each of them needs one.
                    child.child(0).set_active(true);
                    HideAll(stageObjects);
                    stage = state.stage;
                    engine::at(stageObjects, stage)->set_active(true);
                } else if (i == 0) {
                    child.set_active(false);
                } else {
                    child.child(0).set_active(false);
                }
            }
            break;
        }
        case 2: {
            engine::Object& group = showPair(4);
            // Mode 16 shows the whole group, any other mode only its first child.
            for (int i = 0; i < group.child_count(); ++i) group.child(i).set_active(mode == 16 || i == 0);
            break;
        }
        case 3: showPair(1); break;
        case 6: {
            engine::Object& group = showPair(2);
            for (int i = 0; i < group.child_count(); ++i) {
                // Children 0 to 2 are switched whole; from 3 on only their own first child is, so
                // each of those needs one.
                if (i <= 2) group.child(i).set_active(mode == 14);
                else group.child(i).child(0).set_active(mode == 14);
            }
            break;
        }
        default: break;
    }
    // Runs for every area, including those the switch leaves out, so area has to be an index into
    // both areaScenery and areaGroups.
    ShowAreaAndPlace(area);
    ambienceObject->get_component<ZoneAmbience>()->SetZoneb();
    if (mode == 5 || mode == 21) {
        // Adds the scenery of the next entry: area 3 also shows entry 4 and area 8 entry 9, while
        // from area 9 on nothing is added.
        if (area <= 8) engine::at(areaScenery, area + 1)->set_active(true);
        hideMirrors();
    }
    if (mode == 3 || mode == 4) hideMirrors();
}

void GameManager::ShowAreaAndPlace(int area) {
    engine::at(areaScenery, area)->set_active(true);
    engine::Object& root = *engine::at(areaGroups, area);
    root.set_active(true);
    // The group is made active before its course is called. Each area group needs an EventCourse,
    // since the result is used without a test.
    root.get_component<EventCourse>()->GetPos(0);
}

void GameManager::HideAll(const Objects& objects) {
    for (const ObjectRef& o : objects) o->set_active(false);
}

const engine::HandlerTable* GameManager::handlers() const {
    // Built on the first call and shared by all managers. Only the methods listed can be reached
    // through this table; SetSettings and ChangeChar are not among them.
    static const auto table = engine::HandlerTable()
                                  .add("GMAstart", &GameManager::GMAstart)
                                  .add("ChangeLevel", &GameManager::ChangeLevel)
                                  .add("LevelLocks", &GameManager::LevelLocks)
                                  .add("Checkcamd", &GameManager::Checkcamd)
                                  .add("Chalsetr", &GameManager::Chalsetr)
                                  .add("ChangeLvs", &GameManager::ChangeLvs)
                                  .add("SetLup", &GameManager::SetLup)
                                  .add("SetDown", &GameManager::SetDown)
                                  .add("Panelhide", &GameManager::Panelhide)
                                  .add("DisableParticlesa", &GameManager::DisableParticlesa)
                                  .add("SlideAnim", &GameManager::SlideAnim)
                                  .add("STARTLOADINGAN", &GameManager::STARTLOADINGAN)
                                  .add("STOPLOADINGAN", &GameManager::STOPLOADINGAN);
    return &table;
}
