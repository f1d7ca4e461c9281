#pragma once
// Every key under which the game keeps options and progress in the settings store.
//
// A key is glued together from fixed texts and whole numbers written as plain decimal digits.
// No fixed text ends in a digit, and no separator, suffix or tail holds one, so the digits of
// every number in a key are bounded by letters on both sides and each key reads back one way.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Store;
}

struct StoreKeys {
    // --- Single keys: one fixed text ---------------------------------------------------------

    static constexpr std::string_view difficulty = "difficulty";
    static constexpr std::string_view playedFlag = "playedBefore";
    static constexpr std::string_view viewMode = "viewMode";
    static constexpr std::string_view lookAxis = "lookAxis";
    static constexpr std::string_view lookSensitivity = "lookSensitivity";
    static constexpr std::string_view moveSensitivity = "moveSensitivity";
    static constexpr std::string_view birdsSetting = "optionBirds";
    static constexpr std::string_view weatherEffectsSetting = "optionWeather";
    static constexpr std::string_view shadowsSetting = "optionShadows";
    static constexpr std::string_view colorGradingSetting = "optionColorGrading";
    static constexpr std::string_view footstepsSetting = "optionFootsteps";
    static constexpr std::string_view viewDistance = "optionViewDistance";
    static constexpr std::string_view musicSetting = "optionMusic";
    static constexpr std::string_view ambientSoundSetting = "optionAmbience";
    static constexpr std::string_view effectsSetting = "optionEffects";
    static constexpr std::string_view cameraSetting = "optionCamera";
    static constexpr std::string_view lensFixSetting = "optionLensOverlay";
    static constexpr std::string_view lensSpacing = "optionLensSpacing";
    static constexpr std::string_view fogSetting = "optionFog";
    static constexpr std::string_view sunRaysSetting = "optionSunRays";
    static constexpr std::string_view vignetteSetting = "optionVignette";
    static constexpr std::string_view mirrorsSetting = "optionMirrors";
    static constexpr std::string_view blSetting = "optionBl";
    static constexpr std::string_view daytimeSetting = "optionDaytime";
    static constexpr std::string_view weatherPreset = "optionWeatherPreset";
    /// Whether the world shows its diagnostic read-outs (the frame rate, the collider sign): an
    /// on/off option, 0 on.
    static constexpr std::string_view diagnosticsSetting = "optionDiagnostics";
    /// The advert unit the interstitials are made for (text); while none is stored the advert
    /// service's test unit serves, and an empty text means no adverts.
    static constexpr std::string_view advertUnit = "advertUnit";
    /// Seconds played over every run of the game, added at each quit from the menu.
    static constexpr std::string_view playTimeTotal = "playTimeTotal";
    static constexpr std::string_view collectiblesFoundCount = "gemsFound";
    static constexpr std::string_view butterfliesCaughtCount = "butterfliesCaught";
    static constexpr std::string_view bodyType = "lookBodyType";
    static constexpr std::string_view hairType = "lookHairType";
    static constexpr std::string_view eyeShape = "lookEyeShape";
    static constexpr std::string_view skinColorIndex = "lookSkinColor";
    static constexpr std::string_view hairColorIndex = "lookHairColor";
    static constexpr std::string_view topColorIndex = "lookTopColor";
    static constexpr std::string_view bottomColorIndex = "lookBottomColor";
    static constexpr std::string_view shoeColorIndex = "lookShoeColor";
    static constexpr std::string_view extraColorIndex = "lookExtraColor";
    /// Look values kept for the customiser's further choices; stored and loaded only.
    static constexpr std::array<std::string_view, 11> characterExtras = {
        "lookExtraA", "lookExtraB", "lookExtraC", "lookExtraD", "lookExtraE", "lookExtraF",
        "lookExtraG", "lookExtraH", "lookExtraI", "lookExtraJ", "lookExtraK"};
    /// The avatar's stored look in the customiser's order: body type, eye shape, extra 1, hair
    /// type, extras 2 to 6, the six colour indices, extras 7 to 11.
    static constexpr std::array<std::string_view, 20> lookKeys = {
        bodyType,          eyeShape,          characterExtras[0], hairType,         characterExtras[1],
        characterExtras[2], characterExtras[3], characterExtras[4], characterExtras[5], skinColorIndex,
        hairColorIndex,    topColorIndex,     bottomColorIndex,   shoeColorIndex,   extraColorIndex,
        characterExtras[6], characterExtras[7], characterExtras[8], characterExtras[9], characterExtras[10]};
    /// The logical buttons' bindings: each key is the button's own name, which the input map
    /// also answers to, and holds the stored name of the bound key.
    static constexpr std::string_view runButton = "Run";
    static constexpr std::string_view jumpButton = "Jump";
    static constexpr std::string_view turnLeftButton = "Left";
    static constexpr std::string_view turnRightButton = "Right";

    // --- A fixed text followed by the difficulty --------------------------------------------

    static constexpr std::string_view stepsTotal = "totalSteps";
    static constexpr std::string_view repsTotal = "totalReps";
    /// Trophies won so far, by tier 1..3 (entry 0 is tier 1, the top trophy).
    static constexpr std::array<std::string_view, 3> trophyTotals = {
        "trophiesGold", "trophiesSilver", "trophiesBronze"};

    // --- Per event: prefix, mode, separator, area or stage, separator, difficulty, suffix ----

    static constexpr std::string_view eventKeyPrefix = "event";
    static constexpr std::string_view eventKeyModeSeparator = "_area";
    static constexpr std::string_view eventKeyAreaSeparator = "_level";

    static constexpr std::string_view eventOpenSuffix = "_open";
    static constexpr std::string_view areaUnlockedSuffix = "_nextOpen";
    static constexpr std::string_view leaderboardTableSuffix = "_board";
    /// One family per trophy tier 1..3 (entry 0 is tier 1).
    static constexpr std::array<std::string_view, 3> trophyTierSuffixes = {
        "_gold", "_silver", "_bronze"};

    /// Fixed text of a stored leaderboard value before its first run; it is also what a reader
    /// passes as the default when nothing is stored yet.
    static constexpr std::string_view leaderboardHeadText = "";

    // --- Per item: fixed text, item number, shared tail --------------------------------------

    static constexpr std::string_view collectibleFound = "gem";
    static constexpr std::string_view butterflyCaught = "butterfly";
    static constexpr std::string_view itemKeyTail = "_taken";

    // --- Fixed pair: fixed text, the number 0, fixed text ------------------------------------

    static constexpr std::string_view grandUnlockFlagHead = "grandUnlock";
    static constexpr std::string_view grandUnlockFlagTail = "_granted";

    // --- Per-event extension: a complete per-event key, the number 0, fixed text -------------

    static constexpr std::string_view trophyBoardValueTail = "_boardValue";

    // --- Per-index flag: fixed text followed by the index ------------------------------------

    static constexpr std::string_view rewardFlag = "seriesReward";

    /// A per-mode table of counter texts, indexed by game mode.
    using ModeTexts = std::span<const std::string_view>;

    // --- Per-mode counters: the mode's text from a table, followed by the difficulty ---------
    //
    // Some entries share one text on purpose, making them one stored counter: the reversed
    // races count their first wins and their plays in one counter, the jump duel's points go
    // into the lifetime repetitions, both ring flights count as one mode, and the challenges
    // share counters with other tables. Modes that are never judged share a filler text.

    static constexpr std::string_view unusedModeCounter = "unusedCounter";
    static constexpr std::string_view flightsWon = "flightAreasWon";
    static constexpr std::string_view pendulumChallengesWon = "pendulumAreasWon";
    static constexpr std::string_view reversedObstacleRaces = "reversedObstacleRaces";
    static constexpr std::string_view reversedRaces = "reversedRaces";
    static constexpr std::string_view reversedCheckpointRaces = "reversedCheckpointRaces";
    static constexpr std::string_view obstacleRacesWon = "obstacleAreasWon";
    static constexpr std::string_view racesWon = "raceAreasWon";
    static constexpr std::string_view checkpointRacesWon = "checkpointAreasWon";

    /// First wins per mode, by game mode 0..21.
    static constexpr std::array<std::string_view, 22> areasWonKeyTexts = {
        unusedModeCounter, unusedModeCounter, flightsWon, obstacleRacesWon, racesWon,
        checkpointRacesWon, "jumpDuelAreasWon", "crouchDuelAreasWon", "crouchDuelBAreasWon",
        "jumpDuelBAreasWon", "situpDuelAreasWon", flightsWon, "platformStagesWon",
        "jumpDuckAreasWon", "platformChallengeAreasWon", "pyramidAreasWon",
        pendulumChallengesWon, pendulumChallengesWon, pendulumChallengesWon,
        reversedObstacleRaces, reversedRaces, reversedCheckpointRaces};
    /// Repetitions summed over the duels, by game mode 0..19.
    static constexpr std::array<std::string_view, 20> duelPointsKeyTexts = {
        unusedModeCounter, unusedModeCounter, unusedModeCounter, unusedModeCounter,
        unusedModeCounter, unusedModeCounter, repsTotal, "crouchDuelPoints",
        "crouchDuelBPoints", "jumpDuelBPoints", "situpDuelPoints", areasWonKeyTexts[11],
        areasWonKeyTexts[12], areasWonKeyTexts[13], areasWonKeyTexts[14], areasWonKeyTexts[15],
        pendulumChallengesWon, reversedObstacleRaces, reversedRaces, reversedCheckpointRaces};
    /// Judged runs per mode, by game mode 0..21.
    static constexpr std::array<std::string_view, 22> playCountKeyTexts = {
        unusedModeCounter, unusedModeCounter, "flightsPlayed", "obstacleRacesPlayed",
        "racesPlayed", "checkpointRacesPlayed", "jumpDuelsPlayed", "crouchDuelsPlayed",
        "crouchDuelsBPlayed", "jumpDuelsBPlayed", "situpDuelsPlayed", "flightsPlayed",
        "platformStagesPlayed", obstacleRacesWon, racesWon, checkpointRacesWon,
        "challengesPlayed", "challengesPlayed", "challengesPlayed", reversedObstacleRaces,
        reversedRaces, reversedCheckpointRaces};

    // --- Builders -----------------------------------------------------------------------------

    /// `text` followed by the difficulty: totals and trophy counts per difficulty.
    static std::string DifficultyKey(std::string_view text, int difficulty);
    /// The per-event key of one key family (`suffix`); `areaOrStage` is the area, or the stage
    /// where the family stores mode 12 by stage.
    static std::string EventKey(int gameMode, int areaOrStage, int difficulty,
                                std::string_view suffix);
    /// Per-item flag: `text`, the item number, `tail`.
    static std::string ItemKey(std::string_view text, int item, std::string_view tail = itemKeyTail);
    /// Per-mode counter: the mode's entry of `modeTexts` followed by the difficulty; a mode
    /// outside the table throws engine::Missing.
    static std::string ModeCounterKey(ModeTexts modeTexts, int gameMode, int difficulty);
    /// `head`, the number 0, `tail`.
    static std::string PairKey(std::string_view head, std::string_view tail);
    /// A complete per-event key extended by the number 0 and `tail`.
    static std::string EventExtensionKey(std::string_view eventKey, std::string_view tail);
    /// `text` followed by the index, nothing after it.
    static std::string IndexFlagKey(std::string_view text, int index);

    /// The trophy-count key of tier 1..3; another tier throws engine::Missing.
    static std::string TrophyTotalKey(int tier, int difficulty);
    /// The per-event trophy key of tier 1..3; another tier throws engine::Missing.
    static std::string TrophyTierKey(int tier, int gameMode, int areaOrStage, int difficulty);
    static std::string GrandUnlockFlagKey();
    /// The trophy board's value stored beside the per-event key `eventKey`.
    static std::string TrophyBoardValueKey(std::string_view eventKey);

    /// The stored difficulty under `key` (0 while none is stored), kept within 0..2 whatever the
    /// store holds, so that no key, table or lap count is made for a difficulty that does not exist.
    static int Difficulty(const engine::Store& store, std::string_view key = difficulty);
    static constexpr int highestDifficulty = 2;
};
