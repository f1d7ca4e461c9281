#pragma once
// The menu's statistics: the player's lifetime figures at the stored difficulty, one text line
// each. When the board is shown it reads the counters the results, the pick-ups and the menu's
// quit wrote, and writes every line once; each frame it rewrites its two clocks, the play time of
// every run together and of this one. It only reads the store.
//
// Lines with a label start with the label in the label colour (rich-text colour markup), then
// the value and, for some, a suffix; the progress and the two clocks carry no label (the scene
// puts a caption beside them). The areas won are capped as the progress counts them: 20 per race
// series, 10 per duel series and for the ring flights. The clock of every run shows its whole
// hours; the clock of this run the hours of its day.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/text.h"

class StatisticsBoard : public engine::Component {
public:
    using Line = engine::Ref<engine::Text>;

    engine::Color labelColor{1.0f, 0.8f, 0.2f, 1.0f};

    // Lines 1..19: lifetime counters.
    Line stepsLine, repsLine;
    Line crouchDuelPointsLine, crouchDuelBPointsLine, jumpDuelBPointsLine, situpDuelPointsLine;
    Line obstacleRacePlaysLine, racePlaysLine, jumpDuelPlaysLine, crouchDuelPlaysLine, crouchDuelBPlaysLine,
        jumpDuelBPlaysLine, situpDuelPlaysLine, ringFlightPlaysLine, checkpointRacePlaysLine, platformPlaysLine;
    Line tier1TrophiesLine, tier2TrophiesLine, tier3TrophiesLine;
    // Lines 20..29: areas won per series.
    Line obstacleRaceAreasLine, raceAreasLine, checkpointRaceAreasLine, ringFlightAreasLine, challengeAreasLine,
        jumpDuelAreasLine, crouchDuelAreasLine, jumpDuelBAreasLine, crouchDuelBAreasLine, situpDuelAreasLine;
    // Lines 30..35: the scores.
    Line progressLine, distanceLine, collectiblesLine, butterfliesLine, completedModesLine, fitnessScoreLine;
    // The clocks.
    Line totalPlayTimeLine, currentRunTimeLine;

    /// The stored difficulty, read when the board is shown.
    int difficulty = 0;
    /// Areas won in modes 3..10 as stored, not capped.
    std::array<int, 8> modeAreasWon{};
    int completedModes = 0;

    /// The label of each labelled line, in the order of the lines (1..29, then 31..35).
    std::array<std::string, 34> labels = {
        "Steps: ",           "Repetitions: ",      "Crouch duel points: ", "Crouch duel B points: ",
        "Jump duel B points: ", "Sit-up duel points: ", "Obstacle races: ", "Races: ",
        "Jump duels: ",      "Crouch duels: ",     "Crouch duels B: ",     "Jump duels B: ",
        "Sit-up duels: ",    "Ring flights: ",     "Checkpoint races: ",   "Platform challenges: ",
        "Gold trophies: ",   "Silver trophies: ",  "Bronze trophies: ",    "Obstacle race areas won: ",
        "Race areas won: ",  "Checkpoint race areas won: ", "Ring flight areas won: ", "Challenges won: ",
        "Jump duel areas won: ", "Crouch duel areas won: ", "Jump duel B areas won: ", "Crouch duel B areas won: ",
        "Sit-up duel areas won: ", "Distance: ",         "Items found: ",        "Butterflies caught: ",
        "Series completed: ", "Fitness score: "};
    std::string areasWonSuffix = "";
    std::string challengeAreasSuffix = "";
    std::string completedModesSuffix = " of 8";
    std::string butterfliesSuffix = "";
    std::string collectiblesSuffix = "";
    /// The same text as the options screen's battery suffix.
    std::string progressSuffix = "%";
    /// The distance in kilometres, "{0}" standing for it with two decimals.
    std::string distanceFormat = "{0} km";
    /// Hours, minutes, seconds; by (minutes below 10, seconds below 10): (yes, yes), (yes, no),
    /// (no, yes), (no, no).
    std::array<std::string, 4> clockFormats = {"{0}:0{1}:0{2}", "{0}:0{1}:{2}", "{0}:{1}:0{2}", "{0}:{1}:{2}"};
    std::string colorMarkupOpen = "<color=#";
    std::string colorMarkupMiddle = ">";
    std::string colorMarkupClose = "</color>";

    /// Metres per step, for the distance.
    static constexpr float stepLength = 0.74f;

    void on_enable() override;
    void frame_step() override;

    /// `label` in `color`, as rich-text markup.
    std::string ColorString(std::string_view label, const engine::Color& color) const;
    /// "RRGGBB" of the colour's red, green and blue, each clamped to 0..1 and cut to a byte.
    static std::string ColorToHex(const engine::Color& color);

    /// A clock's text of `seconds`: total hours when `wholeHours`, else the hours of the day.
    std::string ClockText(double seconds, bool wholeHours) const;

private:
    int Read(std::string_view key) const;
    int ReadMode(std::span<const std::string_view> texts, int mode) const;
    void Write(const Line& line, int labelIndex, long long value, std::string_view suffix = {});
};
