#pragma once
// The results board: a world-space panel that judges a finished event when it is shown. It reads
// the run from the avatar's event controller and body motion, from the ranking or from the duel
// rival, judges it by its mode's group against the trophy thresholds of the stored difficulty,
// fills its labels, shows the trophy and the new best, plays its cues, stores trophies, totals,
// counters and unlocks, and records the run in the leaderboard. All of it is one pass when the
// board is enabled; it has no per-frame work.
//
// The board judges once per event end: the event controller arms it when an event ends (and
// says whether the run was finished), and the next enable judges and disarms it, so showing the
// board again judges nothing twice. A run ended early (the checkpoint rival finishing first, a
// hazard, the lost-contact watch) is judged lost: no new best, no trophy, no leaderboard row.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/text.h"
#include "game/results/result_records.h"
#include "game/results/result_texts.h"
#include "game/state/scene_names.h"

class EventController;
class EventCourse;
class LevelDataTables;
class SoundEffects;

class EventResultBoard : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using LabelRef = engine::Ref<engine::Text>;
    using AreaThresholds = std::array<float, 10>;

    /// Copies of the game state; `area` becomes the stage after a PlatformStages win.
    int gameMode = 0, area = 0, stage = 0, nextArea = 0;
    int difficulty = 0;
    ObjectRef birdAvatar, runnerAvatar, activeAvatar;
    engine::Ref<EventController> eventController;
    /// The controller's count-down and count-up seconds when judged (the host's comment reads
    /// them).
    float timeLeft = 0.0f, elapsedTime = 0.0f;
    /// Carries the event data sheet, the leaderboard and the two rankings.
    ObjectRef gameManagerObject;
    engine::Ref<LevelDataTables> levelDataTables;
    engine::Ref<EventCourse> eventCourse;
    std::vector<ObjectRef> courseCharacters;
    /// The current mode's thresholds per area (per stage in PlatformStages), tier 1 the best.
    AreaThresholds tier1Thresholds{}, tier2Thresholds{}, tier3Thresholds{};
    int playerPlace = 0;
    /// The repetitions of player and rival in a duel (the host's comment reads them).
    int playerScore = 0, rivalScore = 0;
    /// Score and second score of the race and count-down rows; 0 unless the scene sets them.
    int recordScore = 0, recordSecondScore = 0;

    LabelRef titleText, firstLabelText, firstValueText, secondLabelText, secondValueText;
    /// Its child 1 carries the tier's label.
    ObjectRef trophyObject;
    /// Carries the image tinted with the tier's colour.
    ObjectRef trophyImage;
    std::array<engine::Color, 3> tierColors{engine::Color{1.0f, 0.84f, 0.0f, 1.0f},
                                            engine::Color{0.75f, 0.75f, 0.75f, 1.0f},
                                            engine::Color{0.8f, 0.5f, 0.2f, 1.0f}};
    /// Its child 1 carries the new best's text.
    ObjectRef newRecordObject;
    /// Hidden on every race and duel result; its child 1 carries a text.
    ObjectRef unlockNotice;
    ObjectRef grandUnlockObject;
    engine::Ref<SoundEffects> soundEffects;

    std::string gameStateTag{SceneNames::gameStateTag};
    std::string eventCourseTag{SceneNames::eventCourseTag};
    std::string hudTag{SceneNames::hudTag};
    std::string avatarBoolA{ResultTexts::avatarBoolA}, avatarBoolB{ResultTexts::avatarBoolB};
    std::string avatarFloatParam{ResultTexts::avatarFloatParam};
    std::string restStateName{ResultTexts::restStateName};
    std::string rivalLostTrigger{ResultTexts::rivalLostTrigger};
    std::string rivalWonTrigger{ResultTexts::rivalWonTrigger};
    std::string lossHiddenChildA{ResultTexts::lossHiddenChildA};
    std::string lossHiddenChildB{ResultTexts::lossHiddenChildB};
    std::string winTitle{ResultTexts::winTitle}, loseTitle{ResultTexts::loseTitle};
    std::string placeLabel{ResultTexts::placeLabel}, timeLabel{ResultTexts::timeLabel};
    std::string playerScoreLabel{ResultTexts::playerScoreLabel};
    std::string rivalScoreLabel{ResultTexts::rivalScoreLabel};
    std::string tier1Label{ResultTexts::tier1Label}, tier2Label{ResultTexts::tier2Label};
    std::string tier3Label{ResultTexts::tier3Label};
    std::string newBestTimePrefix{ResultTexts::newBestTimePrefix};
    std::string newBestScorePrefix{ResultTexts::newBestScorePrefix};
    std::string alreadyUnlockedText{ResultTexts::alreadyUnlockedText};
    std::string unlockedText{ResultTexts::unlockedText};
    std::string longTimeFormat{ResultTexts::longTimeFormat};
    std::string shortTimeFormat{ResultTexts::shortTimeFormat};
    std::string emptyText;

    /// Work values of the area chain and the grand unlock (entry i is mode i + 3).
    std::array<int, 8> area8OpenFlags{}, area9OpenFlags{};
    int area8OpenCount = 0, area9OpenCount = 0;
    /// The trophy state read when judging.
    ResultRecords::TrophyState trophyState;

    /// The event controller's end of an event: arms one judgement. `finished` is false for a
    /// run ended early, which is judged lost.
    void EventEnded(bool finished);
    /// True between an event's end and its judgement.
    bool JudgementDue() const { return judgementDue_; }
    /// Whether the run being judged was finished (false: ended early, judged lost).
    bool RunFinished() const { return runFinished_; }

    void on_start() override;
    void on_enable() override;

private:
    void Judge();
    void CopyGameState();
    void TakeAvatar();
    void TakeThresholds();
    void JudgeRace(ResultRecords& records);
    void JudgeDuel(ResultRecords& records);
    void JudgeCountDown(ResultRecords& records);
    void JudgeCourse();
    void FinishAvatar();

    /// Judges `value` at threshold index `index` and stores and shows the tier earned.
    void AwardTier(ResultRecords& records, bool lowerIsBetter, float value, int index);
    void ShowWinUnlocks(ResultRecords& records, int mode, ResultRecords::Form form);
    void ShowNewBest(const std::string& text);
    void ShowUnlock();
    void SetTitle(const std::string& title);
    std::string ShortTime(float seconds) const;
    /// The stored table of the current event (the area part is the stage in PlatformStages).
    std::string StoredTable(int areaOrStage) const;
    SoundEffects& Sounds() const;
    ResultRecords Records();

    bool judgementDue_ = false;
    bool runFinished_ = true;
};
