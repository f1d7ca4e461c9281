#pragma once
// The manager of the world scene: it turns the stored options into the state of the world and
// sets up the current area each time the world is entered and each time an event starts or
// ends. It picks the head-tracking view and the avatar (runner or bird), applies sound, shadow,
// lens, fog, view-distance and effect options, sets up daytime and weather (shaders, sky,
// clouds, sun, night lights and the characters' tints), shows the current area's objects and
// lets the area's course place the avatar. While the player walks it switches the current area
// in place, shows the area's challenge course and marker, and in area 2 shows the trophies of
// the completed event series.
//
// The option fields hold the value last read from the store, which is also the default of the
// next read; they start from the one table of option defaults. `hideBirds` is the birds option
// and `sunRaysOff` the sun-rays option (0 shows them).

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "game/menus/daytime_look.h"
#include "game/menus/lens_overlay.h"
#include "game/menus/option_defaults.h"
#include "game/state/scene_names.h"

class GyroViewController;
class SensorViewController;
class ShaderPositionFeeder;
class Lifter;

class GameManager : public engine::Component, public DaytimeLook, public LensOverlay {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using Objects = std::vector<ObjectRef>;
    using D = OptionDefaults;

    // --- World start and settings ------------------------------------------------------------
    engine::Ref<GyroViewController> gyroView;
    engine::Ref<SensorViewController> sensorView;
    int viewMode = 0;
    /// The game mode taken by ChangeChar.
    int currentMode = 0;
    /// The stage taken by the area set-up.
    int stage = 0;
    /// The game mode taken by GMAstart.
    int modeCopy = 0;

    // The stored options, in the order they are read.
    int musicSetting = D::music.defaultValue;
    int ambientSoundSetting = D::ambientSound.defaultValue;
    int difficulty = D::difficulty.defaultValue;
    int shadowsSetting = D::shadows.defaultValue;
    int effectsSetting = D::effects.defaultValue;
    int cameraSetting = D::camera.defaultValue;
    int lensFixSetting = D::lensFix.defaultValue;
    int lensSpacing = D::lensSpacing.defaultValue;
    int viewDistance = D::viewDistance.defaultValue;
    /// The birds option: 1 means the ambient birds are off.
    int hideBirds = D::birds.defaultValue;
    float moveSensitivity = D::moveSensitivity.defaultValue;
    int weatherEffectsSetting = D::weatherEffects.defaultValue;
    int fogSetting = D::fog.defaultValue;
    /// The sun-rays option: 0 means the sun-shafts effect is wanted.
    int sunRaysOff = D::sunRays.defaultValue;
    int colorGradingSetting = D::colorGrading.defaultValue;
    int mirrorsSetting = D::mirrors.defaultValue;
    int vignetteSetting = D::vignette.defaultValue;
    int blSetting = D::bl.defaultValue;
    int footstepsSetting = D::footsteps.defaultValue;
    // The stored weather and daytime choices are the look's own fields.
    int playedFlag = D::playedFlag.defaultValue;

    ObjectRef runnerAvatar, birdAvatar;
    /// Its camera and its sun-shafts effect.
    ObjectRef viewCamera;
    /// Carries the avatar's projected shadow and its projector.
    ObjectRef shadowProjector;
    engine::Ref<engine::AudioSource> musicSource, ambienceSource;
    /// Shown while fog is on.
    ObjectRef fogDome;
    ObjectRef ambientBirds;
    /// One mirror object per area.
    Objects mirrorObjects;
    /// One object per area, shown in free roam for the current area (a slot may be empty).
    Objects freeRoamObjects;
    /// The first child of each holds a child 2 (bird display) and a child 3 (runner display).
    ObjectRef displayRigA, displayRigB;
    /// One root per area, each carrying the area's course; the scenery is parallel to it.
    Objects areaGroups;
    Objects areaScenery;
    /// One course group and one marker per challenge mode 12..16 (index mode - 12).
    Objects challengeGroups;
    Objects challengeMarkers;
    /// One object per stage of the platform stages.
    Objects stageObjects;
    ObjectRef groundLevelObject;
    /// Carries the area arrival (ZoneAmbience).
    ObjectRef ambienceObject;
    /// Set in the scene: the area set-up shows the ground level and nothing else.
    bool skipAreaSetup = false;

    // --- Daytime and weather (the look's fields are shared with the menu's preview) ---------
    /// The bird modes' own heavy-weather effects by day.
    Objects birdWeatherEffectObjects;

    // --- Areas, challenge markers and level locks --------------------------------------------
    /// The eight series progress values (areas won in modes 3..10).
    std::array<int, 8> progressValues{};
    /// One trophy per event series, in area 2.
    Objects seriesTrophies;
    int completedSeries = 0;
    bool allSeriesCompleted = false;
    engine::Ref<Lifter> lifter;
    Objects levelPanels;
    int panelIndex = 0;
    ObjectRef slideAnimatorObject;
    ObjectRef loadingAnimationObject;

    /// The two layers the projected shadow ignores under the bird, and the seven under the runner.
    static constexpr std::array<std::string_view, 2> birdShadowIgnoredLayers = {"Interface", "Water"};
    static constexpr std::array<std::string_view, 7> runnerShadowIgnoredLayers = {
        "Interface", "Water", SceneNames::avatarLayer, "Racer", "Character", SceneNames::pickupLayer, "Foliage"};
    /// Carried by the in-level panel that Panelhide hides.
    static constexpr std::string_view levelPanelTag = "LevelPanel";
    static constexpr std::string_view slideTrigger = "Slide";
    /// Seconds from GMAstart to the area set-up, and from a request to the marker and area set-ups.
    static constexpr double areaSetupWait = 1.2;
    static constexpr double markerWait = 1.0;
    static constexpr double changeLevelWait = 1.0;
    static constexpr double panelWait = 1.0;

    /// The world start: view, GMAstart, level locks and daytime.
    void on_start() override;

    /// Applies every stored option and starts the area set-up.
    virtual void GMAstart();
    /// The second application, at the end of GMAstart.
    void SetSettings();
    /// Shows the runner or the bird avatar for the game mode.
    void ChangeChar();
    engine::Routine StartupAreaRoutine();
    void SetupDaytime();

    /// Makes `area` current and shows only its objects.
    void ChangeLvs(int area);
    void Chalsetr();
    engine::Routine ChallengeMarkersRoutine();
    void ChangeLevel();
    engine::Routine ChangeLevelRoutine();
    /// Shows the trophies of the completed event series (area 2).
    virtual void LevelLocks();
    /// Nearest view distance: a shorter far clip and a smaller fog dome in some areas.
    void Checkcamd();
    void SetLup();
    void SetDown();
    void Panelhide(int n);
    engine::Routine ShowPanelRoutine();
    void DisableParticlesa();
    void SlideAnim();
    void STARTLOADINGAN();
    void STOPLOADINGAN();

    const engine::HandlerTable* handlers() const override;

private:
    /// Keeps one daytime and weather draw for a whole set-up: the sky, the tints and the fog all
    /// see the same draw.
    class DrawHold {
    public:
        explicit DrawHold(GameManager& m);
        ~DrawHold();
        DrawHold(const DrawHold&) = delete;
        DrawHold& operator=(const DrawHold&) = delete;

    private:
        GameManager& manager;
    };

    void ReadOptions(bool withPlayedFlag);
    void HandSensitivity();
    void ApplyAmbientSound();
    void ApplyLastRound();
    void ApplyShadow();
    void ApplyFootsteps();
    void ChooseView();
    /// Birds, sun shafts, colour grading and mirrors.
    void ApplyEffects();
    void ApplyViewDistance();
    void ShowAreaAndPlace(int area);
    void HideAll(const Objects& objects);

    int drawHolds = 0;
    engine::RoutineId pendingAreaSetup;
};
