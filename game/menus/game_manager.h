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
#include "game/menus/option_defaults.h"
#include "game/state/scene_names.h"

class GyroViewController;
class SensorViewController;
class ShaderPositionFeeder;
class Lifter;

class GameManager : public engine::Component {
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
    /// Resolved daytime (0 day, 1 night) and weather (0 clear, 1 and 2 cloudy, 3 and 4 heavy).
    int daytime = 0;
    int weatherPreset = 0;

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
    /// The stored weather choice (5 draws one of 0..3) and daytime choice (2 draws day or night).
    int weatherSetting = D::weather.defaultValue;
    int daytimeSetting = D::daytime.defaultValue;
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
    ObjectRef lensOverlayA1, lensOverlayA2, lensOverlayB1, lensOverlayB2;
    engine::Vec3 lensBaseA1{0.0f}, lensBaseA2{0.0f}, lensBaseB1{0.0f}, lensBaseB2{0.0f};
    engine::Vec3 lensScaleA{0.0f}, lensScaleB{0.0f};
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

    // --- Daytime and weather -----------------------------------------------------------------
    /// [0] day base, [1] night base, [2]..[6] shaders that materials keep.
    static constexpr std::array<std::string_view, 7> worldShaderNames = {
        "World/DayBase", "World/NightBase", "World/Foliage", "World/Water", "World/NightCloud",
        "World/Emissive", "World/Glass"};
    /// [0] day clouds, [1] night clouds (the same shader as world shader 4).
    static constexpr std::array<std::string_view, 2> cloudShaderNames = {"World/DayCloud", worldShaderNames[4]};
    /// The colour property of every world material.
    static constexpr std::string_view colorProperty = "world_color";
    static constexpr std::string_view skyColorPropertyA = "sky_top_color";
    static constexpr std::string_view skyColorPropertyB = "sky_horizon_color";
    static constexpr std::string_view skyColorPropertyC = "sky_ground_color";
    static constexpr std::string_view skyFloatPropertyA = "sky_exposure";
    static constexpr std::string_view skyFloatPropertyB = "sky_blend";
    static constexpr std::string_view skyTextureProperty = "sky_cubemap";

    /// Looked up by name at every daytime set-up (none for a name no scene registered).
    std::array<engine::ShaderRef, 7> worldShaders;
    std::array<engine::ShaderRef, 2> cloudShaders;
    std::vector<engine::MaterialRef> worldMaterials;
    /// Entries 0, 1, 2 and 4 are used.
    std::vector<engine::Color> materialColors;
    engine::MaterialRef skyMaterial;
    /// Nine sky colours.
    std::vector<engine::Color> skyColors;
    /// [0] the night sky.
    std::vector<engine::TextureRef> skyCubemaps;
    engine::MaterialRef cloudMaterial;
    /// Entries 0..3 are used.
    std::vector<engine::Color> cloudColors;
    /// The cloud layer; each child is one cloud.
    ObjectRef clouds;
    /// [0] shown by day, [1] at night.
    Objects dayNightRoots;
    ObjectRef sunLight;
    /// Degrees about the sun's x axis.
    float daySunAngle = 50.0f;
    float nightSunAngle = -20.0f;
    ObjectRef sunObject;
    ObjectRef nightSkyObject;
    /// One light group per area.
    Objects areaNightLights;
    std::vector<engine::Ref<ShaderPositionFeeder>> positionFeeders;
    /// [0] heavy weather 3, [1] heavy weather 4; the bird modes' own by day.
    Objects weatherEffectObjects;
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
        "Interface", "Water", "Avatar", "Racer", "Character", SceneNames::pickupLayer, "Foliage"};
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
    void ResolveDaytimeAndWeather();
    void SetLensBases();
    void HandSensitivity();
    void ApplyAmbientSound();
    void ApplyLastRound();
    void ApplyShadow();
    void ApplyFootsteps();
    void ChooseView();
    void ApplyLensPair();
    /// Birds, sun shafts, colour grading and mirrors.
    void ApplyEffects();
    void ApplyViewDistance();
    void ApplyLensSpacing();
    void ShowAreaAndPlace(int area);
    void HideAll(const Objects& objects);
    void MaterialPass(const engine::Color& base, const engine::Color& baseOfShader4, const engine::Color& special5,
                      const engine::Color& special6, const engine::ShaderRef& fallback);
    void DaytimeLook();
    void WeatherLook();

    int drawHolds = 0;
    engine::RoutineId pendingAreaSetup;
};
