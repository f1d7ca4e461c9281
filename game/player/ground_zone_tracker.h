#pragma once
// The ground probe of every walking character: the avatar's and those of the scene's characters.
//
// On the avatar it looks straight down in every physics step and keeps the collider underfoot,
// the surface's name and the current area up to date. When the ground's tag changes it runs the
// zone check: in free roam, ground of another area switches the current area in place (objects,
// course and hosts, arrival, challenge markers, view distance); water sets its own colour
// grading; ice is handed to the body-motion controller. A change of surface, and every zone
// check, ends in the shade check, which tints the character for the surface, the daytime and the
// weather and picks the projected shadow's set-up. The footsteps take their clip and pitch from
// the surface's name. The other characters probe only when asked to, so that they can be
// re-tinted.
//
// Names: one component serves both descriptions of the probe. The flag the tints set is
// `tintApplied` (also called "tinted"), the pending fall sound `fallSoundPending` ("falling"),
// the avatar's tag `avatarTag` ("characterTag"), the tag of the characters the delayed tint acts
// on `groundTrackerTag` ("tintTag"), the surface materials `materials` ("surfaceMaterials"),
// the manager's object `managerObject` ("gameManagerObject"). The delayed steps are `Settint`
// (the re-tint step), `DelayedShade` (the shade step), `Ensfall` (the fall-sound step) and
// `Colff` (the collision-off step).

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "game/menus/option_defaults.h"
#include "game/state/game_mode_copy.h"
#include "game/state/scene_names.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

class GroundZoneTracker : public GameModeCopy {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    // --- Tints ---------------------------------------------------------------------------------
    /// [0] daylight and wood, [1] night, [2] overcast.
    std::vector<engine::Color> tintColors;
    /// Entry 1 takes the place of the body's material on the `Trackb` surface.
    std::vector<engine::MaterialRef> materials;
    /// The shade check has tinted the character; cleared when the probe finds another surface.
    bool tintApplied = false;
    /// The name of the surface under the character; empty until one is found.
    std::string surfaceName;

    // --- Sounds --------------------------------------------------------------------------------
    /// One clip per footstep surface, in the order of `footstepSurfaces`.
    std::vector<engine::AudioClipPtr> stepClips;
    engine::AudioClipPtr fallClip;
    /// Plays the footsteps and the first fall sound.
    engine::Ref<engine::AudioSource> stepSource;
    /// The next physics step plays the fall sound once more, from the object's own source.
    bool fallSoundPending = false;
    /// The stored footsteps option: 0 plays footsteps.
    int footstepsOff = OptionDefaults::footsteps.defaultValue;

    // --- Areas ---------------------------------------------------------------------------------
    /// After an area entry exactly the current area's flag is set.
    std::array<bool, 10> areaFlags{};
    /// Carries the area arrival (ZoneAmbience).
    ObjectRef ambienceObject;
    /// Carries the game manager, the customiser and the shadow set-up.
    ObjectRef managerObject;
    /// The view camera's object: its colour grading and its sun-shafts effect.
    ObjectRef cameraObject;
    int area = 0;
    /// Where the avatar stood at the last area entry that keeps it; a caught avatar goes back here.
    engine::Vec3 savedPosition{0.0f};
    /// One weather object per area (an entry may be empty); the area arrival switches them.
    std::vector<ObjectRef> weatherObjects;
    /// The stored colour-grading option: 0 grades.
    int gradingOff = OptionDefaults::colorGrading.defaultValue;

    // --- Tags ----------------------------------------------------------------------------------
    std::string avatarTag{SceneNames::avatarTag};
    /// The racers' tag: the game state pushes the mode into these trackers.
    std::string groundTrackerTag{SceneNames::racerTag};
    std::string gameStateTag{SceneNames::gameStateTag};

    // --- Probe ---------------------------------------------------------------------------------
    /// How far below the tracker, along its up axis, the ray starts.
    float probeOffset = 0.0f;
    float probeLength = 2.0f;
    /// What the avatar's last probe hit.
    engine::Ref<engine::Collider> groundCollider;
    /// `groundCollider` as it was at the last zone check, and its tag then: ground can change
    /// its tag under the avatar (the lift takes the summit's tag on its way up).
    engine::Ref<engine::Collider> zoneCheckCollider;
    std::string zoneCheckTag;
    /// A character (not the avatar) probes again in its next physics step and re-tints.
    bool retintPending = false;

    // --- Fixed values --------------------------------------------------------------------------
    static constexpr double colffWait = 0.5;
    static constexpr double fallSoundWait = 1.0;
    static constexpr double settintWait = 2.5;
    static constexpr double shadeWait = 4.0;
    /// The colour property of the character shader that every tint sets.
    static constexpr std::string_view tintProperty = "tint_color";
    /// The colour-grading row of water; rows 0..9 are the areas.
    static constexpr int waterGradingRow = 10;
    /// Modes whose area set-up applies the area's grading: 1..5 and 12..17.
    static constexpr unsigned gradedModes = 0x3F03Eu;

    /// A footstep surface with its pitch range.
    struct Footstep {
        std::string_view surface;
        float lowestPitch, highestPitch;
    };
    /// The footstep surfaces by clip index; `Trackb` and any other name have no footstep.
    static const std::array<Footstep, 7> footstepSurfaces;

    void on_start() override;
    void physics_step() override;

    /// Takes the mode and area from the game state, sets the area flags and grades the area.
    virtual void SetlvlGround();
    void Checkzones();
    /// The avatar's shade check: tint of body and hair, and the projected shadow's set-up.
    void CheckShadow();
    void DoShadow();
    engine::Routine DelayedShade();
    /// Re-tints the body at once for the surface, the daytime and the weather.
    virtual void DoshNow();
    /// On an active avatar: the re-tint step.
    void Setdays();
    engine::Routine Settint();
    void PlayStepSound();
    void EnfallSound();
    engine::Routine Ensfall();
    engine::Routine Colff();
    void ChangeWeather(int weather);

    const engine::HandlerTable* handlers() const override;

private:
    void ProbeAvatar();
    void ProbeCharacter();
    void EnterArea(int k);
    /// Sets the tint property of the body, and with `hair` of the avatar's hair, to tint `n`.
    void TintWith(int n, bool hair);

    /// Set at the avatar's first hit: from then on zone checks follow the ground's tag.
    bool firstHitDone = false;
};
