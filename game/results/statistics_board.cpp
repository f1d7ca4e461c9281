/*
 * Turns the stored counters of one difficulty into finished text lines. Showing the board fetches
 * the difficulty first, because the per-mode reads depend on it, then writes the plain counters,
 * the areas won and the scores derived from both. Labels are tied to lines purely by position, so
 * the line arrays, the value arrays and the label table have to keep the same order. After that
 * only the two clocks change, rewritten each frame from the stored total and the running time.
 */
#include "game/results/statistics_board.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/state/game_mode.h"
#include "game/state/store_keys.h"
#include "game/state/time_text.h"

namespace {

using K = StoreKeys;

/// The areas-won counters of the race series count up to 20 in the progress, those of the duels
/// and the ring flights up to 10.
constexpr int kRaceAreasCap = 20;
// Half of a race series' 20 weighs as much in the progress as a full 10 here, so each capped
// series can add at most 10.
constexpr int kOtherAreasCap = 10;
/// A series is completed with this many areas won.
constexpr int kCompletedSeries = 9;

// Independent of the locale, so the decimal sign is always a point. With two decimals even the
// largest float needs fewer than 50 characters; should a conversion not fit, the text is "0".
std::string Fixed(float value, int decimals) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("0");
}

}  // namespace

// A key not stored yet reads as 0, so a new player sees zeros.
int StatisticsBoard::Read(std::string_view key) const { return world().store().get_int(key, 0); }

// Uses the member difficulty, which on_enable must have set before the first call.
int StatisticsBoard::ReadMode(std::span<const std::string_view> texts, int mode) const {
    return Read(K::ModeCounterKey(texts, mode, difficulty));
}

// The default label colour 1.0, 0.8, 0.2 gives the bytes 255, 204, 51 and so "FFCC33". Alpha is
// left out.
std::string StatisticsBoard::ColorToHex(const engine::Color& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (float channel : {color.r, color.g, color.b}) {
        // The finite test has to come before the conversion: clamp would let a NaN through, and
        // the integer made from it could index outside the digits.
        const float c = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
        const int byte = static_cast<int>(c * 255.0f);
        hex += digits[byte / 16];
        hex += digits[byte % 16];
    }
    return hex;
}

std::string StatisticsBoard::ColorString(std::string_view label, const engine::Color& color) const {
    return colorMarkupOpen + ColorToHex(color) + colorMarkupMiddle + std::string(label) + colorMarkupClose;
}

// Only the label is wrapped in the colour markup; value and suffix follow the closing mark and
// keep the text's own colour. `labelIndex` counts from 0.
void StatisticsBoard::Write(const Line& line, int labelIndex, long long value, std::string_view suffix) {
    line->set_text(ColorString(engine::at(labels, labelIndex), labelColor) + TimeText::Integer(value) +
                   std::string(suffix));
}

void StatisticsBoard::on_enable() {
    difficulty = StoreKeys::Difficulty(world().store());
    const int d = difficulty;
    const int steps = Read(K::DifficultyKey(K::stepsTotal, d));
    const int reps = Read(K::DifficultyKey(K::repsTotal, d));
    // Indexed directly by mode number; the entries below 7 stay 0.
    int duelPoints[11] = {};
    for (int m = 7; m <= 10; ++m) duelPoints[m] = ReadMode(K::duelPointsKeyTexts, m);
    auto plays = [&](int m) { return ReadMode(K::playCountKeyTexts, m); };
    auto won = [&](int m) { return ReadMode(K::areasWonKeyTexts, m); };

    // Entry i here, entry i of the values below and label i belong together, 19 of each. Inserting
    // a line means changing all three and the loop bound, and moving the later label indices.
    const Line counters[] = {stepsLine, repsLine, crouchDuelPointsLine, crouchDuelBPointsLine,
                             jumpDuelBPointsLine, situpDuelPointsLine, obstacleRacePlaysLine, racePlaysLine,
                             jumpDuelPlaysLine, crouchDuelPlaysLine, crouchDuelBPlaysLine, jumpDuelBPlaysLine,
                             situpDuelPlaysLine, ringFlightPlaysLine, checkpointRacePlaysLine, platformPlaysLine,
                             tier1TrophiesLine, tier2TrophiesLine, tier3TrophiesLine};
    const long long counterValues[] = {steps, reps, duelPoints[7], duelPoints[8], duelPoints[9], duelPoints[10],
                                       plays(3), plays(4), plays(6), plays(7), plays(8), plays(9), plays(10),
                                       plays(GameMode::RingFlightB), plays(5), plays(GameMode::PlatformStages),
                                       Read(K::TrophyTotalKey(1, d)), Read(K::TrophyTotalKey(2, d)),
                                       Read(K::TrophyTotalKey(3, d))};
    for (int i = 0; i < 19; ++i) Write(counters[i], i, counterValues[i]);

    // Areas won, capped as the progress counts them; the challenges count in full.
    int a[11] = {};
    for (int m = 3; m <= 5; ++m) a[m] = std::min(won(m), kRaceAreasCap);
    for (int m = 6; m <= 10; ++m) a[m] = std::min(won(m), kOtherAreasCap);
    const int flights = std::min(won(GameMode::RingFlightB), kOtherAreasCap);
    long long challenges = 0;
    // Relies on the challenge modes having consecutive numbers, since both ends and everything
    // between them are added up.
    for (int m = GameMode::PlatformStages; m <= GameMode::PendulumChallenge; ++m) challenges += won(m);
    completedModes = 0;
    for (int i = 0; i < 8; ++i) {
        // Kept uncapped; the 9 areas that complete a series lie below both caps, so capping would
        // not change the count.
        modeAreasWon[static_cast<std::size_t>(i)] = won(i + 3);
        if (modeAreasWon[static_cast<std::size_t>(i)] >= kCompletedSeries) ++completedModes;
    }
    // The rows follow labels 19 to 28, not the mode numbers: mode 9 stands before mode 8.
    const struct {
        const Line& line;
        long long value;
        const std::string& suffix;
    } areas[] = {{obstacleRaceAreasLine, a[3], areasWonSuffix},   {raceAreasLine, a[4], areasWonSuffix},
                 {checkpointRaceAreasLine, a[5], areasWonSuffix}, {ringFlightAreasLine, flights, areasWonSuffix},
                 {challengeAreasLine, challenges, challengeAreasSuffix}, {jumpDuelAreasLine, a[6], areasWonSuffix},
                 {crouchDuelAreasLine, a[7], areasWonSuffix},     {jumpDuelBAreasLine, a[9], areasWonSuffix},
                 {crouchDuelBAreasLine, a[8], areasWonSuffix},    {situpDuelAreasLine, a[10], areasWonSuffix}};
    for (int i = 0; i < 10; ++i) Write(areas[i].line, 19 + i, areas[i].value, areas[i].suffix);

    // Each race series is halved on its own and rounded down: 7 and 5 areas give 3 + 2 = 5, not 12
    // / 2 = 6. The capped parts reach 90 at most; each challenge area adds 2 on top, without a
    // cap.
    const long long progress = a[3] / 2 + a[4] / 2 + a[5] / 2 + 2 * challenges + flights + a[6] + a[7] + a[8] +
                               a[9] + a[10];
    // The steps count in whole twenties; the float steps of the sum are the game's own.
    const long long fitness = static_cast<long long>(static_cast<float>(steps / 20) / 0.04f) + reps / 4 +
                              duelPoints[7] / 3 + duelPoints[8] / 6 + duelPoints[9] / 5 + duelPoints[10] / 3;
    const float distance = static_cast<float>(steps) / stepLength / 1000.0f;

    progressLine->set_text(TimeText::Integer(progress) + progressSuffix);
    // Works on a copy so that the format keeps its field for the next showing. A format without
    // the field is shown as it stands.
    std::string kilometres = distanceFormat;
    if (const auto at = kilometres.find("{0}"); at != std::string::npos) kilometres.replace(at, 3, Fixed(distance, 2));
    // The progress line before this one has no label, so from here on the label index lags the
    // line's place by one more.
    distanceLine->set_text(ColorString(engine::at(labels, 29), labelColor) + kilometres);
    // This key and the butterflies' carry no difficulty, so both figures are the same at every
    // difficulty.
    Write(collectiblesLine, 30, Read(K::collectiblesFoundCount), collectiblesSuffix);
    Write(butterfliesLine, 31, Read(K::butterfliesCaughtCount), butterfliesSuffix);
    Write(completedModesLine, 32, completedModes, completedModesSuffix);
    // Each term was rounded down separately: 1000 steps give 50 / 0.04 = 1250 and 30 repetitions
    // add 7, making 1257 before the duel points.
    Write(fitnessScoreLine, 33, fitness);
    // Fills the clocks at once, so they do not wait for the next frame.
    frame_step();
}

std::string StatisticsBoard::ClockText(double seconds, bool wholeHours) const {
    if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
    // Rounds to milliseconds before cutting to seconds, so 59.9996 s shows as a full minute. The
    // limit of 1e15 s keeps the milliseconds within a long long.
    const long long ms = std::llround(std::min(seconds, 1e15) * 1000.0);
    const long long totalSeconds = ms / 1000;
    const long long minutes = totalSeconds / 60 % 60;
    const long long secs = totalSeconds % 60;
    long long hours = totalSeconds / 3600;
    // 90000 s is 25 hours: the whole-hours clock shows 25, the other one 1.
    if (!wholeHours) hours %= 24;
    // The template supplies the leading zeros: 12 minutes and 5 seconds pick entry 2, which pads
    // only the seconds.
    const std::size_t format = (minutes < 10 ? 0 : 2) + (secs < 10 ? 0 : 1);
    return TimeText::Format(clockFormats[format], {hours, minutes, secs});
}

void StatisticsBoard::frame_step() {
    const double run = world().time().real_time;
    const float stored = world().store().get_float(K::playTimeTotal, 0.0f);
    // A stored total that is negative or not finite counts as 0. The sum is only displayed, never
    // written back, so repeating this each frame does not inflate the total.
    const double before = std::isfinite(stored) && stored > 0.0f ? stored : 0.0;
    totalPlayTimeLine->set_text(ClockText(before + run, true));
    currentRunTimeLine->set_text(ClockText(run, false));
}
