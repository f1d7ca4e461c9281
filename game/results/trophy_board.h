#pragma once
// The menu's trophy board: the event chosen in the game state, with its name, difficulty and
// area, a thumbnail and a model, the panel variant of its kind, the area arrows (switched here,
// pressed elsewhere), its best record and the three trophies with the thresholds still to reach.
//
// It follows the choice by looking at the game state every physics step and redraws the name,
// variant, area and thumbnail 0.02 s after a change. The trophies are judged by Loadtrophy (a
// menu control calls it) from the event's stored leaderboard: its best run, ranked the way the
// leaderboard ranks the mode's runs (races by the lowest time, count-down runs by the most time
// left, duels by the highest score). It reads the store and never writes it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "game/results/result_texts.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

class TrophyBoard : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    int area = 0;
    /// `area` + 1, as the player counts areas.
    int areaNumber = 0;
    /// The choice the poll saw last.
    int seenMode = 0, seenAreaNumber = 0;
    /// The mode the board shows.
    int gameMode = 0;
    /// The area (or, for the platform stages, the stage) the trophies were judged for.
    int trophyArea = 0;

    std::array<std::string, 22> modeNames = {
        "Choose an event",  "Free roam",         "Ring flight",        "Obstacle race",
        "Race",             "Checkpoint race",   "Jump duel",          "Crouch duel",
        "Crouch duel B",    "Jump duel B",       "Sit-up duel",        std::string(StoreKeys::leaderboardHeadText),
        "Platform stages",  "Jump and duck course", "Platform challenge", "Pyramid course",
        "Pendulum challenge", "Free roam",       "Choose an event",    "Obstacle race reversed",
        "Race reversed",    "Checkpoint race reversed"};
    std::array<std::string, 3> difficultyNames = {"Easy", "Normal", "Hard"};

    engine::Ref<engine::Text> areaLabel;
    engine::Ref<engine::Text> difficultyLabel;
    /// Carries the image that shows the thumbnail.
    ObjectRef thumbnailImage;
    /// Picture names: [0] the challenges, [1..10] the areas 0..9.
    std::vector<std::string> thumbnails;
    /// One model per game mode index; a flat picture can be shown mirrored.
    std::vector<ObjectRef> modeModels;
    ObjectRef areaEventPanel, challengePanel, flightPanel;
    /// The area arrows, each with its button.
    ObjectRef previousAreaButton, nextAreaButton;
    /// Its child 0 shows the best points.
    ObjectRef pointsPanel;
    ObjectRef pointsGroup;
    /// Its child 0 shows the best time.
    ObjectRef timePanel;
    float tier1Threshold = 0.0f, tier2Threshold = 0.0f, tier3Threshold = 0.0f;
    /// Tier 1, 2, 3 (index 0 is tier 1, the best).
    std::array<ObjectRef, 3> trophyObjects;
    /// Each with a label: shown with its threshold while the record misses the tier.
    ObjectRef tier1ThresholdLabel, tier2ThresholdLabel, tier3ThresholdLabel;
    float pointsRecord = 0.0f, timeRecord = 0.0f;

    std::string gameStateTag{SceneNames::gameStateTag};
    std::string difficultyLabelPrefix = "Difficulty: ";
    std::string areaLabelPrefix = "Area ";
    std::string leaderboardHead{StoreKeys::leaderboardHeadText};
    /// Minutes (not capped at 59) and seconds of a threshold.
    std::string trophyTimeFormat{ResultTexts::thresholdTimeFormat};
    /// The best time on the time panel: minutes, seconds, hundredths.
    std::string bestTimeFormat{ResultTexts::shortTimeFormat};
    std::string modeChangeLogText = "trophy board: the chosen event changed";

    static constexpr double refreshWait = 0.02;

    void on_start() override;
    void on_enable() override;
    void physics_step() override;

    /// Waits 0.02 s, then redraws the mode's name, the panel variant, the area and the thumbnail.
    engine::Routine RefreshRoutine();
    /// Judges the chosen event's trophies from its best stored run.
    void Loadtrophy();
    /// Shows picture `picture` and the mode's model (the reversed races mirror their races').
    void SetThumb(int picture);
    /// The time panel for the timed modes, the points panel for the others.
    void Loadpointsets();

    /// A threshold of `seconds` as minutes and seconds.
    std::string ThresholdTime(float seconds) const;

    const engine::HandlerTable* handlers() const override;

private:
    enum class Moment { Enabled, Refresh };
    void ReadArea();
    void ShowModeName();
    void ShowDifficulty();
    /// The panel variant, the area label and the thumbnail of the mode, as shown at `moment`.
    void ShowVariant(Moment moment);
    void ShowAreaArrows();
    void ShowTier(int k, bool reached, const std::string& label);
};
