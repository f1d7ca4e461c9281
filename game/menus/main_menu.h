#pragma once
// The controller of the menu scene. At its start it picks the head-tracking view, shows the panel
// that belongs to the mode the player came back with, opens the first events and keeps the screen
// awake; its handlers, bound to the menu's controls, choose the game mode, area, stage and
// difficulty, open the world, load the menu again, or keep the play time and quit.
//
// The menu carries its own copy of the world's look, so that the stored look options show in it:
// MenuSave lays out the lens overlay from the stored lens options at every start, and
// SetupDaytime (bound to the menu's controls) sets up the stored daytime and weather by the
// world's own procedure, with the menu's differences: the day base shader is one the materials
// keep, both cloud shaders are the menu's own, the shader-5 materials keep the day colour and take
// the special colour as a second colour, the characters are only re-tinted at the end, one list
// of heavy-weather effects serves every mode, there is no second night pass, and by day in
// heavy weather the night lights stay as they are. The other root is hidden each time, so that a
// night after a day shows the night root only.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/data/level_data_tables.h"
#include "game/menus/daytime_look.h"
#include "game/menus/lens_overlay.h"
#include "game/state/game_mode.h"

class GyroViewController;
class SensorViewController;

class MainMenu : public engine::Component, public DaytimeLook, public LensOverlay {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// The animator on this object is the loading animation.
    ObjectRef loadingAnimationObject;
    engine::Ref<GyroViewController> gyroView;
    engine::Ref<SensorViewController> sensorView;
    /// The menu panels by index; 0, 2, 5 and 10 are shown at start.
    std::vector<ObjectRef> menuPanels;
    /// The backdrop: an image and an animator.
    ObjectRef menuBackground;
    int selectedMode = 0;
    /// The panel that the pending show step will activate.
    int pendingPanel = 0;
    int viewMode = 0;
    /// Switched off by Cnvoff.
    ObjectRef menuCanvas;
    /// How many stages each staged mode offers, in the order of `stagedModes`.
    std::array<int, 4> stageCounts = {LevelDataTables::areaCount, LevelDataTables::areaCount,
                                      LevelDataTables::areaCount, LevelDataTables::areaCount};

    /// The challenge modes that step through stages, and the area each is bound to.
    static constexpr std::array<int, 4> stagedModes = {12, 14, 15, 16};
    static constexpr std::array<int, 4> stagedModeAreas = {
        GameMode::ChallengeArea(12), GameMode::ChallengeArea(14), GameMode::ChallengeArea(15),
        GameMode::ChallengeArea(16)};
    /// Animator trigger of the backdrop.
    static constexpr std::string_view slideTrigger = "Slide";

    /// (mode, area or stage) of the events open from the first start, at difficulties 0 and 1.
    struct OpenEvent {
        int mode;
        int areaOrStage;
    };
    static constexpr std::array<OpenEvent, 14> standingOpenEvents = {{
        {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0},
        {10, 0}, {12, 1}, {13, 3}, {14, 6}, {15, 4}, {16, 2}, {17, 0},
    }};

    /// The lens options last read (each the default of the next read).
    int lensSpacingValue = 0;
    int lensFixValue = 0;
    /// The menu's own cloud shader, and the second colour that only the menu sets.
    static constexpr std::string_view menuCloudShaderName = "Menu/Cloud";
    static constexpr std::string_view secondColorProperty = "world_second_color";

    void on_start() override;
    /// Shows the lens pair of the stored lens fix, spaced by the stored lens spacing.
    void MenuSave();
    /// The stored daytime and weather, drawn again, on the menu's copy of the world's look.
    void SetupDaytime();
    /// How the menu's set-up differs from the world's.
    static Variant MenuVariant();

    void SetMm(int mode);
    void SetLVC(int area);
    void Setzer();
    /// Next area, or next stage in a staged mode; never past the last one.
    void SetLa();
    /// Previous area or stage; never below 0.
    void SetLb();
    void Setdiff(int difficulty);
    void LoadM();
    void Reload();
    void QuitApp();
    void Panelhide(int n);
    void Cnvoff();
    void SlideAnim();
    void STARTLOADINGAN();
    void STOPLOADINGAN();

    engine::Routine ShowPanelRoutine();
    engine::Routine CanvasOffRoutine();

    const engine::HandlerTable* handlers() const override;

private:
    void ChooseView();
    void ShowReturningPanel();
    void OpenStandingEvents();
    /// Index in `stagedModes`, or -1 for a mode without stages.
    static int StagedIndex(int mode);
};
