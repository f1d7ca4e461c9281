/*
 * Probes the ground under a character and turns what it finds into area changes, grading, tints
 * and sounds. On the avatar a new surface name leads to the shade check, and a new ground tag
 * leads to the zone check, which may enter an area and, on marked ground, ends in the shade check
 * too. Other characters probe only while a re-tint is pending. The surface name is the main shared
 * state: the probes and the zone check write it, the tints and footsteps read it.
 */
#include "game/player/ground_zone_tracker.h"

#include <glm/geometric.hpp>
#include <optional>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/layers.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sun_shafts.h"
#include "engine/store/store.h"
#include "game/menus/game_manager.h"
#include "game/menus/option_defaults.h"
#include "game/player/animator_names.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_customizer.h"
#include "game/player/ground_surface.h"
#include "game/player/shadow_setup.h"
#include "game/player/zone_color_grading.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/race_runner.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"

namespace {

using Kind = GroundSurface::SurfaceKind;

std::string_view NameOf(Kind kind) { return GroundSurface::NameOf(kind); }

/// One ray straight down from just below the tracker.
std::optional<engine::RaycastHit> ProbeGround(GroundZoneTracker& tracker) {
    const engine::Transform& t = tracker.transform();
    const engine::Vec3 up = t.up();
    // Down follows the tracker's own up axis, not the world's, so a tilted character casts a
    // tilted ray. The length counts from the shifted start: offset 0.5 and length 2 reach 2.5
    // below the tracker.
    const engine::Vec3 origin = t.position() - up * tracker.probeOffset;
    return tracker.world().service<engine::PhysicsWorld>().raycast(origin, -glm::normalize(up), tracker.probeLength);
}

/// What an area entry does after the area switch, in order: c the area's course and
/// characters, s keep the avatar's position, a the arrival, m the challenge markers, v the view
/// distance.
constexpr std::array<std::string_view, 10> areaEntrySteps = {
    "csa", "mcsa", "mcsa", "mcsa", "mcsa", "sac", "cmsa", "macv", "csav", "cav"};

}  // namespace

// The row number picks the clip, so these rows and stepClips must change together. The order is
// not that of SurfaceKind: Track is row 0 here but kind 3.
const std::array<GroundZoneTracker::Footstep, 7> GroundZoneTracker::footstepSurfaces = {{
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Track)], 0.4f, 0.5f},
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Gravel)], 0.8f, 1.1f},
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Road)], 0.4f, 0.6f},
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Room)], 0.48f, 0.5f},
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Sand)], 0.58f, 0.6f},
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Ice)], 0.48f, 0.5f},
    {GroundSurface::surfaceNames[static_cast<int>(Kind::Wood)], 0.48f, 0.5f},
}};

void GroundZoneTracker::on_start() {
    footstepsOff = world().store().get_int(StoreKeys::footstepsSetting, footstepsOff);
    SetlvlGround();
    retintPending = true;
}

// --- The probe -------------------------------------------------------------------------------

void GroundZoneTracker::physics_step() {
    if (object().compare_tag(avatarTag)) ProbeAvatar();
    else ProbeCharacter();

    if (fallSoundPending) {
        get_component<engine::AudioSource>()->play_one_shot(fallClip);
        fallSoundPending = false;
    }
}

void GroundZoneTracker::ProbeAvatar() {
    const std::optional<engine::RaycastHit> hit = ProbeGround(*this);
    // A miss changes nothing: collider, surface name and area stay as last found.
    if (!hit) return;
    groundCollider = engine::Ref<engine::Collider>(hit->collider);
    engine::Object& ground = engine::need(hit->object, "ground");

    // The first ground found always gets a zone check. It is taken once: ground without a
    // surface marker leaves the surface name empty, and taking it again would re-run the zone
    // check (and in the checkpoint race re-roll the weather) in every physics step.
    if (surfaceName.empty() && !firstHitDone) {
        firstHitDone = true;
        zoneCheckCollider = groundCollider;
        zoneCheckTag = ground.tag();
        Checkzones();
    } else if (auto surface = ground.get_component<GroundSurface>()) {
        if (surface->GetTerrainType() != surfaceName) {
            // Cleared before the shade check, which tints for wood only while this is false.
            tintApplied = false;
            surfaceName = std::string(surface->GetTerrainType());
            CheckShadow();
        }
    }

    // Tags are compared, not colliders, so stepping onto another collider with the same tag starts
    // no check. Checkzones stores the new tag, which keeps this from firing again in the next
    // step.
    if (zoneCheckCollider && ground.tag() != zoneCheckTag) Checkzones();
}

void GroundZoneTracker::ProbeCharacter() {
    // The request stays pending through a miss or unmarked ground, so the probe is repeated in
    // each physics step until it hits a marked surface.
    if (!retintPending) return;
    const std::optional<engine::RaycastHit> hit = ProbeGround(*this);
    if (!hit) return;
    auto surface = engine::need(hit->object, "ground").get_component<GroundSurface>();
    if (!surface) return;
    surfaceName = std::string(surface->GetTerrainType());
    DoshNow();
    retintPending = false;
}

// --- Areas -----------------------------------------------------------------------------------

void GroundZoneTracker::SetlvlGround() {
    const GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    gameMode = state.gameMode;
    area = state.area;
    areaFlags.fill(false);
    // An area outside the ten flags leaves them all clear.
    if (area >= 0 && area < static_cast<int>(areaFlags.size())) areaFlags[static_cast<std::size_t>(area)] = true;

    gradingOff = world().store().get_int(StoreKeys::colorGradingSetting, gradingOff);
    if (gradingOff != 0) return;
    // The range test keeps the shift defined, since a negative count or one of 32 or more is not.
    // Mode 12 shifts 0x3F03E down to 0x3F, whose low bit is set, so it grades; mode 6 gives 0xFC0,
    // whose low bit is clear.
    if (gameMode >= 0 && gameMode < 32 && ((gradedModes >> gameMode) & 1u))
        cameraObject->get_component<ZoneColorGrading>()->SetColCorrection(area);
}

void GroundZoneTracker::Checkzones() {
    // Before the avatar has found any ground there is nothing to check.
    if (!groundCollider) return;
    engine::Object& ground = groundCollider->object();
    auto surface = ground.get_component<GroundSurface>();

    if (gameMode == 5) {
        gradingOff = world().store().get_int(StoreKeys::colorGradingSetting, gradingOff);
        if (gradingOff == 0) {
            area = world().find_with_tag(gameStateTag)->get_component<GameState>()->area;
            cameraObject->get_component<ZoneColorGrading>()->SetColCorrection(area);
        }
        ambienceObject->get_component<ZoneAmbience>()->SetWD();
    } else if (gameMode == 1 && ground.layer() == engine::Layers::kWater) {
        // Water is told by its layer and tested before the zone tags, so it never starts an area
        // entry.
        cameraObject->get_component<ZoneColorGrading>()->SetColCorrection(waterGradingRow);
        get_component<BodyMotionController>()->forceDrive = false;
    } else if (gameMode == 1) {
        // Unmarked ground leaves forceDrive as it was; marked ground sets it for ice and clears it
        // otherwise.
        if (surface) get_component<BodyMotionController>()->forceDrive = surface->GetTerrainType() == NameOf(Kind::Ice);
        for (int k = 0; k < static_cast<int>(SceneNames::zoneTags.size()); ++k) {
            if (!ground.compare_tag(SceneNames::zoneTags[static_cast<std::size_t>(k)])) continue;
            // The current area's flag is already set, so its own ground does not enter it again.
            if (areaFlags[static_cast<std::size_t>(k)]) continue;
            EnterArea(k);
            break;
        }
    }

    // Collider and tag are stored after a possible area entry, so if the entry changes the
    // ground's tag, the new tag is the one remembered.
    zoneCheckCollider = groundCollider;
    zoneCheckTag = ground.tag();
    if (surface) {
        surfaceName = std::string(surface->GetTerrainType());
        CheckShadow();
    }
}

void GroundZoneTracker::EnterArea(int k) {
    GameManager& manager = *managerObject->get_component<GameManager>();
    manager.ChangeLvs(k);
    // The letters run from left to right, after the area switch. Area 5 has "sac": keep the
    // position, arrive, then set up the course. Areas 7 and 9 have no s, so the position kept by
    // an earlier entry stays.
    for (char step : engine::at(areaEntrySteps, k)) {
        switch (step) {
            case 'c': {
                EventCourse& course = *engine::at(manager.areaGroups, k)->get_component<EventCourse>();
                course.Setmodes();
                course.Getenem();
                break;
            }
            case 's': savedPosition = transform().position(); break;
            case 'a': ambienceObject->get_component<ZoneAmbience>()->SetZoneb(); break;
            case 'm': manager.Chalsetr(); break;
            case 'v': manager.Checkcamd(); break;
        }
    }
    areaFlags.fill(false);
    areaFlags[static_cast<std::size_t>(k)] = true;
}

// --- Tints -----------------------------------------------------------------------------------

void GroundZoneTracker::TintWith(int n, bool hair) {
    const engine::Color tint = engine::at(tintColors, n);
    get_component<engine::SkinnedMeshRenderer>()->material()->set_color(tintProperty, tint);
    if (!hair) return;
    const CharacterCustomizer& look = *managerObject->get_component<CharacterCustomizer>();
    // Any non-zero body type uses the second hair list; the renderer is taken from the hair
    // model's first child.
    const auto& hairModels = look.bodyType != 0 ? look.hairsBody1 : look.hairsBody0;
    engine::at(hairModels, look.hairType)->child(0).get_component<engine::Renderer>()->material()->set_color(
        tintProperty, tint);
}

void GroundZoneTracker::CheckShadow() {
    if (!get_component<engine::SkinnedMeshRenderer>()) return;
    // The customiser is read before anything is decided: without it nothing is tinted.
    (void)managerObject->get_component<CharacterCustomizer>()->hairType;
    const GameManager& manager = *managerObject->get_component<GameManager>();
    // Looked up only in the branches that call it, so keeping a tint needs no shadow set-up.
    auto shadow = [&]() -> ShadowSetup& { return *managerObject->get_component<ShadowSetup>(); };

    const bool wood = surfaceName == NameOf(Kind::Wood);
    // Wood is decided first, so daytime and weather do not matter on it. While the flag is clear
    // it gets tint 0; later checks on wood fall to the next branch.
    if (wood && !tintApplied) {
        TintWith(0, true);
        shadow().Gmshad();
        if (manager.sunRaysOff == 0) cameraObject->get_component<engine::SunShafts>()->set_enabled(false);
    } else if (wood || surfaceName == NameOf(Kind::Trackb)) {
        // Keeps its tint and its shadow.
    } else if (manager.daytime != 0) {
        // Daytime is tested before weather, so preset 3 at night still gives tint 1.
        TintWith(1, true);
        shadow().Gmshad();
    } else if (manager.weatherPreset == 3 || manager.weatherPreset == 4) {
        TintWith(2, true);
        shadow().Gmshad();
    } else {
        TintWith(0, true);
        shadow().GmshadOff();
    }
    tintApplied = true;
}

void GroundZoneTracker::DoShadow() { start_routine(DelayedShade()); }

engine::Routine GroundZoneTracker::DelayedShade() {
    co_await engine::wait(shadeWait);
    // Tested after the wait, because the tag or the body may have changed in those four seconds.
    // Surface, daytime and weather are read at this moment too.
    if (!object().compare_tag(groundTrackerTag) || !get_component<engine::SkinnedMeshRenderer>()) co_return;
    const GameManager& manager = *managerObject->get_component<GameManager>();
    int n = 0;
    if (surfaceName == NameOf(Kind::Wood)) n = 0;
    else if (surfaceName == NameOf(Kind::Trackb)) n = 1;
    else if (manager.daytime != 0) n = 1;
    else if (manager.weatherPreset == 3) n = 2;
    TintWith(n, false);
    tintApplied = true;
}

// Leaves tintApplied as it is, unlike the shade check and the delayed step.
void GroundZoneTracker::DoshNow() {
    auto body = get_component<engine::SkinnedMeshRenderer>();
    if (!body) return;
    if (surfaceName == NameOf(Kind::Wood)) {
        TintWith(0, false);
        return;
    }
    if (surfaceName == NameOf(Kind::Trackb)) {
        // The surface material as assigned: a later tint makes the body's own copy of it.
        body->set_shared_material(engine::at(materials, 1));
        return;
    }
    const GameManager& manager = *managerObject->get_component<GameManager>();
    TintWith(manager.daytime != 0 ? 1 : manager.weatherPreset == 3 ? 2 : 0, false);
}

void GroundZoneTracker::Setdays() {
    if (object().compare_tag(avatarTag) && is_active_and_enabled()) start_routine(Settint());
}

engine::Routine GroundZoneTracker::Settint() {
    co_await engine::wait(settintWait);
    // Started but not awaited: the zone check below runs without waiting for the shade routine's
    // own four seconds.
    start_routine(DelayedShade());
    Checkzones();
}

// --- Sounds ----------------------------------------------------------------------------------

void GroundZoneTracker::PlayStepSound() {
    if (footstepsOff != 0 || !object().compare_tag(avatarTag) || surfaceName.empty()) return;
    for (std::size_t i = 0; i < footstepSurfaces.size(); ++i) {
        // Gravel matches row 1, so it plays clip 1 and sets a pitch between 0.8 and 1.1. A name
        // without a row ends the loop silently.
        if (footstepSurfaces[i].surface != surfaceName) continue;
        engine::AudioSource& source = *stepSource;
        source.play_one_shot(engine::at(stepClips, static_cast<std::ptrdiff_t>(i)));
        // The pitch set now applies to the step just started and stays until the next one.
        source.set_pitch(world().random().range(footstepSurfaces[i].lowestPitch, footstepSurfaces[i].highestPitch));
        return;
    }
}

void GroundZoneTracker::EnfallSound() {
    // Asks the next physics step for a second play from the object's own source. If no step comes
    // within a second, Ensfall withdraws the request.
    fallSoundPending = true;
    stepSource->play_one_shot(fallClip);
    start_routine(Ensfall());
}

engine::Routine GroundZoneTracker::Ensfall() {
    co_await engine::wait(fallSoundWait);
    fallSoundPending = false;
}

engine::Routine GroundZoneTracker::Colff() {
    co_await engine::wait(colffWait);
    // The runner must sit on this same object; it is looked up only after the wait.
    get_component<RaceRunner>()->holdSteering = false;
}

void GroundZoneTracker::ChangeWeather(int) {}

const engine::HandlerTable* GroundZoneTracker::handlers() const {
    using E = AnimationEventNames;
    // Built on the first call and shared by all trackers. SetlvlGround and DoshNow are virtual, so
    // a call through these pointers reaches a derived class's override.
    static const auto table = engine::HandlerTable()
                                  .add(std::string(E::playStepSound), &GroundZoneTracker::PlayStepSound)
                                  .add(std::string(E::enfallSound), &GroundZoneTracker::EnfallSound)
                                  .add(std::string(E::colff), &GroundZoneTracker::Colff)
                                  .add("DoShadow", &GroundZoneTracker::DoShadow)
                                  .add("Setdays", &GroundZoneTracker::Setdays)
                                  .add("DoshNow", &GroundZoneTracker::DoshNow)
                                  .add("SetlvlGround", &GroundZoneTracker::SetlvlGround)
                                  .add("ChangeWeather", &GroundZoneTracker::ChangeWeather);
    return &table;
}
