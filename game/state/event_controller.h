#pragma once
// The event run on one avatar (the runner avatar and the bird avatar each carry one): the 3-2-1
// countdown, the count-up and count-down timers with their rounds and laps, pause and resume,
// the end of an event with its results board, and the ways out: exit to free roam, restart and
// next event. In free roam the count-up step runs as a stopwatch.
//
// The controller finds the game state, the course and the status display at each use; it keeps
// direct references only to components on its own object and to the scene objects below.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/state/engine_stand_ins.h"
#include "game/state/scene_names.h"

class BodyMotionController;
class DuelRanking;
class EventCourse;
class LevelDataTables;
class RaceRanking;
class RaceRunner;

class EventController : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using LabelRef = engine::Ref<TextLabel>;

    // --- Run state and timers ----------------------------------------------------------------
    float timeLeft = 0.0f;
    float timeLimit = 0.0f;
    float elapsedTime = 0.0f;
    /// Seconds of the 3-2-1 countdown; the scene's value at creation, 5 after each start.
    float countdown = 5.0f;
    float countdownStart = 5.0f;

    // --- Event display -----------------------------------------------------------------------
    LabelRef minutesText, secondsText, hundredthsText;
    /// The avatar's place in races, its own repetitions in duels.
    LabelRef playerScoreText;
    /// The lap number in races, the rival's repetitions in duels.
    LabelRef otherScoreText;
    LabelRef playerScoreCaption, otherScoreCaption;
    LabelRef extraHudText;
    LabelRef bannerText;
    LabelRef encouragementText;
    LabelRef bestRecordCaption, bestRecordText;

    bool eventRunning = false;
    /// While set every timer step returns at once; the time scale is never touched.
    bool paused = false;

    /// Entry 0 is the start sign, entries 1, 2 and 3 the digits.
    std::vector<ObjectRef> countdownDigits;
    ObjectRef pausePanel;
    ObjectRef resultBoardObject;
    ObjectRef eventIntro;
    ObjectRef fader;
    ObjectRef eventObject;

    // --- Laps and rounds ---------------------------------------------------------------------
    bool lapDone = false;
    int lapCounter = 0;
    /// One line per lap; three empty slots until the scene fills them.
    std::vector<LabelRef> lapTimeTexts = std::vector<LabelRef>(3);
    engine::Ref<EventCourse> eventCourse;
    std::vector<ObjectRef> characters;
    float lapNumber = 0.0f;
    bool endRequested = false;
    /// Index of the last lap or round: the difficulty, set by the game manager.
    int lastRound = 0;
    int round = 0;
    int targetIndex = 0;
    int difficulty = 0;
    engine::Ref<LevelDataTables> dataTables;
    bool countdownRunning = false;
    bool countUpRunning = false;
    bool countDownRunning = false;
    int gameMode = 0;

    // --- Props, sounds and scene objects -----------------------------------------------------
    engine::Quat rotatingPropARotation{1, 0, 0, 0}, rotatingPropBRotation{1, 0, 0, 0};
    ObjectRef rotatingPropA, rotatingPropB;
    ObjectRef ambienceObject;
    SoundClip countdownBeep, startSound, lastSecondsBeep;
    int startPlaceIndex = 0;
    int modeIndex = 0;
    int areaIndex = 0;
    int shownMinutes = 0, shownSeconds = 0, shownHundredths = 0;
    float bestTime = 0.0f;
    std::string lapMarkText{"lap done"};
    std::string emptyText;
    ObjectRef gameManagerObject;
    ObjectRef soundSourceObject;
    ObjectRef menuPanel;
    int eventIndex = 0;
    int lastEventMode = 0;
    engine::Ref<BlurEffect> cameraBlur;
    ObjectRef cameraObject;
    ObjectRef ambientBirds;
    /// Forward shift of the camera object on leaving and on entering pause.
    float resumeCameraShift = 0.4f;
    float pauseCameraShift = -0.4f;
    /// Set by pause, cleared by resume; still set when the event is left from the pause panel.
    bool pauseMenuOpen = false;
    engine::Ref<RaceRanking> raceRanking;
    engine::Ref<DuelRanking> duelRanking;
    engine::Ref<BodyMotionController> bodyMotion;
    engine::Ref<RaceRunner> ownRunner;
    std::string birdAvatarName{SceneNames::birdAvatarName};
    std::string runnerAvatarName{SceneNames::runnerAvatarName};
    int beepStage = 0;
    engine::Vec3 boardAnchor{0, 0, 0};
    ObjectRef birdRig;
    float repTarget = 0.0f;
    std::array<std::string, 6> encouragementTexts{
        "Keep it up!", "Half way, well done!", "You are doing great!",
        "Stay on that pace!", "Nearly there, keep going!", "Good work!"};
    int encouragementIndex = 0;
    int encouragementRoll = 0;
    ObjectRef freeRoamObject;

    /// Display texts of 0..99: for the hundredths, and for minutes and seconds.
    static const std::array<std::string, 100> hundredthsTexts;
    static const std::array<std::string, 100> twoDigitTexts;

    // --- Used by the end, exit, restart and next event ---------------------------------------
    /// Carries the host's event dialog.
    ObjectRef dialogPanel;
    /// Shown when the player leaves an event.
    ObjectRef exitObject;
    /// The stored ambient-birds option as last applied.
    int birdsOption = 0;
    /// The game mode that the next-event step found in the game state.
    int nextMode = 0;
    /// Animator state played on the fader's child 0 when a fade is restarted.
    std::string faderState{"FadeIn"};

    // --- Lifecycle ---------------------------------------------------------------------------
    void on_create() override;
    void frame_step() override;

    // --- Small handlers ----------------------------------------------------------------------
    void Starttimer();
    void Setmovement();
    void TalkOn();
    void TalkOff();
    void AnimP();
    void LapDone();
    void UnpauseTimeB();

    // --- Countdown and start -----------------------------------------------------------------
    void AnimSet();
    void Startevent();

    // --- Running timers ----------------------------------------------------------------------
    void Opentimer();
    void Downtimer();
    void AnimRound();

    // --- Pause -------------------------------------------------------------------------------
    void Pausedt();
    void UnpauseTime();

    // --- End and its delayed steps -----------------------------------------------------------
    void Eventended();
    void FaderOff();
    engine::Routine OpEnd();
    engine::Routine Eend();
    engine::Routine EndSupporter();
    engine::Routine Waitend();
    engine::Routine Waits();
    engine::Routine Resw();
    engine::Routine Rsetpos();
    engine::Routine EndGame();
    engine::Routine EnableCombinerLater();

    // --- Exit, restart, next event -----------------------------------------------------------
    void Exitevent();
    engine::Routine Exitevlv();
    void Restartevent();
    engine::Routine Restartlv();
    void NextGame();
    engine::Routine Nextlv();

    const engine::HandlerTable* handlers() const override;
};
