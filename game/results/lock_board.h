#pragma once
// The menu's locks: which choices are open. The five challenges open one by one as the player
// finds items (at 50, 100, 150, 200 and 300 found), free roam and the events start in the first
// three areas only (the later areas follow on from the results board), each challenge starts in
// its own area only, and the start control of the chosen event opens once its area (or stage) is
// unlocked at the stored difficulty; the first area and stage are always open. A lock shows its
// lock images and makes its control one that cannot be pressed. It reads the store and writes nothing.
//
// It checks half a second after it is shown and after each Checklock (the menu's choosing
// controls call it), from the choice in the game state at that moment.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

class LockBoard : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using AreaFlags = std::array<int, 10>;

    /// The menu's panels; panel `startControlPanel` holds the chosen event's start control.
    std::vector<ObjectRef> menuPanels;
    int startControlPanel = 7;
    /// The controls of the challenges 12..16, each with a lock image child.
    std::vector<ObjectRef> challengeButtons;
    /// Entry 1 is a control with a lock image child, always open.
    std::vector<ObjectRef> categoryButtons;
    /// One marker per free-roam area 0..2.
    std::vector<ObjectRef> freeRoamAreaMarkers;
    AreaFlags areaOpenObstacleRace{}, areaOpenRace{}, areaOpenCheckpointRace{}, areaOpenJumpDuel{},
        areaOpenCrouchDuel{}, areaOpenCrouchDuelB{}, areaOpenJumpDuelB{}, areaOpenSitupDuel{}, areaOpenFlight{};
    /// Open flag per stage of the platform stages.
    AreaFlags stageOpen{};
    std::array<int, 5> challengeOpen{};
    int modeCopy = 0, areaCopy = 0, stageCopy = 0;
    int difficulty = 0;
    /// The free-roam entry's lock images; the first also has one as its first child.
    ObjectRef freeRoamImageA, freeRoamImageB, freeRoamImageC;
    /// The two free-roam start controls, each with a button and a gaze feedback.
    ObjectRef freeRoamStartA, freeRoamStartB;

    std::string gameStateTag{SceneNames::gameStateTag};
    std::string lockImageName = "Lock";
    std::string lockOverlayName = "Lock overlay";
    std::string startControlName = "Start";

    /// Items found that open the challenges one by one.
    static constexpr std::array<int, 5> challengeThresholds = {50, 100, 150, 200, 300};
    static constexpr double checkWait = 0.5;
    /// Free roam and the events start in areas 0..2; areas 3 and up are reached from there.
    static constexpr int offeredAreas = 3;

    /// The stored flag that opens `mode` in `area` (or, for the platform stages, `stage`) at
    /// `difficulty`; "" for a mode whose start no flag opens.
    static std::string UnlockKey(int mode, int area, int stage, int difficulty);

    void on_enable() override;
    /// Checks the locks again half a second from now.
    void Checklock();
    engine::Routine CheckRoutine();

    const engine::HandlerTable* handlers() const override;

private:
    void Check();
    /// Shows or hides a control's lock image child and makes its button pressable or not.
    void SetLock(engine::Object& control, bool open);
    void SetFreeRoam(bool open);
    void SetStartControl(bool open);
    /// The flag array of a mode; none for a mode whose start no flag opens.
    AreaFlags* FlagsOf(int mode);
    /// The mode a mode's flag is kept under: both ring flights keep theirs under the second.
    static int KeyMode(int mode);
};
