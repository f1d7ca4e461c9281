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

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blur_effect.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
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
    using LabelRef = engine::Ref<engine::Text>;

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
    /// The end asked for is the course's own finish (the pyramid's summit), not a run cut short.
    bool endRequestFinished = false;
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
    engine::AudioClipPtr countdownBeep, startSound, lastSecondsBeep;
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
    engine::Ref<engine::BlurEffect> cameraBlur;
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
    /// The avatar's own runner; the bird avatar has none.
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
    /// engine::Animator state played on the fader's child 0 when a fade is restarted.
    std::string faderState{"FadeIn"};
    /// The countdown digit (3, 2 or 1) last shown and beeped in this countdown; 0 before the
    /// first, so that each digit beeps once however many frames fall into its mark.
    int countdownDigitShown = 0;

    // --- Display words -----------------------------------------------------------------------
    static constexpr std::string_view lapWord = "LAP";
    static constexpr std::string_view roundWord = "ROUND";
    static constexpr std::string_view bannerSeparator = " ";
    static constexpr std::string_view finishText = "FINISH";
    static constexpr std::string_view placeCaption = "PLACE";
    static constexpr std::string_view ownRepsCaption = "YOU";
    static constexpr std::string_view otherRepsCaption = "RIVAL";
    static constexpr std::string_view bestCaptionText = "BEST";
    /// Best-time texts of minutes {0}, seconds {1} and hundredths {2}, padded to two digits;
    /// which one is used depends on which parts are below 10.
    static constexpr std::array<std::string_view, 8> bestTimeFormats = {
        "{0}:0{1}.0{2}", "0{0}:0{1}.0{2}", "0{0}:0{1}.{2}", "{0}:0{1}.{2}",
        "0{0}:{1}.{2}",  "{0}:{1}.{2}",    "0{0}:{1}.0{2}", "{0}:{1}.0{2}"};
    /// An avatar's body at the end of an event: it may still fall, but neither slide nor turn.
    static constexpr engine::Constraints heldUpright = engine::Constraints::FreezePositionX |
                                                       engine::Constraints::FreezePositionZ |
                                                       engine::Constraints::FreezeRotation;
    /// The best-time text of `seconds` as the best-record label shows it.
    static std::string BestTimeText(float seconds);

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
    virtual void Pausedt();
    void UnpauseTime();

    // --- End and its delayed steps -----------------------------------------------------------
    /// Ends the event; `finished` is false when the run was cut short (a hazard, the lost-contact
    /// watch, the checkpoint rival finishing first), which the results board judges as lost.
    void Eventended(bool finished = true);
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

private:
    bool IsBirdAvatar() const;
    bool IsRunnerAvatar() const;
    EventCourse& TaggedCourse() const;
    void CountdownFrame();
    /// Clears the body motion's jump and step phases and cadence; the runner avatar's animator
    /// drops its motion flags and stands idle.
    void StopAvatarMotion();
    void StartFrame();
    void ShowTime(float seconds);
    void ShowBestTime(float seconds);
    void ShowBanner(std::string_view text);
    void PlaySound(const engine::AudioClipPtr& clip);
    void ReturnToStartAfterLap();
    void CameraForwardIfBlurred();
    void HideResultBoard();
    void RestartFader();
    void ClearEventLines();
    void BankSteps();
    void ShowStageAfterStages();
    void TakeCourseCharacters(EventCourse& course);
};
