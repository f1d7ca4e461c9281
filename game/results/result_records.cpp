/*
 * Records what a finished run earns as integers in the store: trophies, running totals, play
 * counts and unlock flags. Keys are built from mode, area or stage and difficulty, and a key with
 * no value reads as 0. Order matters between calls: ReadTrophyState has to run before AwardTier,
 * and WinUnlocks before AreaEightChain and GrandUnlock, which count the open flags it sets.
 */
#include "game/results/result_records.h"

#include <algorithm>
#include <limits>

#include "engine/store/store.h"
#include "game/state/game_mode.h"
#include "game/state/store_keys.h"

namespace {

using K = StoreKeys;

// The race and duel modes whose wins at areas 8 and 9 make up the chain and the grand unlock.
constexpr int firstChainMode = GameMode::ObstacleRace;
constexpr int chainModes = 8;

struct Row {
    int mode, difficulty;
};
// Events opened at area 0 by the grand unlock, in the order they are written.
constexpr Row raceGrandRows[] = {{2, 0}, {2, 1}, {2, 2}, {3, 2},  {4, 2},  {5, 2},  {6, 2},
                                 {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 0}, {11, 1}, {11, 2}};
// Covers the same modes as the race rows, but opens modes 2 and 11 at difficulty 2 only, where the
// race rows open them at 0, 1 and 2.
constexpr Row duelGrandRows[] = {{2, 2}, {3, 2}, {4, 2}, {5, 2},  {6, 2},
                                 {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}};

}  // namespace

ResultRecords::ResultRecords(engine::Store& store, int difficulty)
    : store_(store), difficulty_(difficulty) {}

int ResultRecords::Get(const std::string& key) const {
    return store_.get_int(key, 0);
}
void ResultRecords::Set(const std::string& key, int value) {
    store_.set_int(key, value);
}

// Counts are 32-bit in the store; they stop at the largest one instead of wrapping.
int ResultRecords::Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void ResultRecords::Add(const std::string& key, long long amount) {
    // The sum is formed in 64 bits: 2147483647 + 1 becomes 2147483648 and is clamped back, where
    // an int addition would overflow.
    Set(key, Clamped(static_cast<long long>(Get(key)) + amount));
}

int ResultRecords::EventOpen(int mode, int area) const {
    return Get(K::EventKey(mode, area, difficulty_, K::eventOpenSuffix));
}
int ResultRecords::AreaUnlocked(int mode, int area) const {
    return Get(K::EventKey(mode, area, difficulty_, K::areaUnlockedSuffix));
}
// Takes a difficulty of its own because GrandUnlock also opens events at difficulties other than
// the current one.
void ResultRecords::SetEventOpen(int mode, int area, int difficulty) {
    Set(K::EventKey(mode, area, difficulty, K::eventOpenSuffix), 1);
}
void ResultRecords::SetAreaUnlocked(int mode, int area, int value) {
    Set(K::EventKey(mode, area, difficulty_, K::areaUnlockedSuffix), value);
}

// --- Trophies ---------------------------------------------------------------------------------

ResultRecords::TrophyState ResultRecords::ReadTrophyState(int mode, int areaOrStage) const {
    TrophyState s;
    for (int k = 1; k <= 3; ++k) {
        s.owned[k - 1] = Get(K::TrophyTierKey(k, mode, areaOrStage, difficulty_)) != 0;
        s.totals[k - 1] = Get(K::TrophyTotalKey(k, difficulty_));
    }
    return s;
}

// Totals are written from the snapshot, not from the store, so it must be read just before and for
// the same event. With totals 4, 6, 9 and only tier 3 owned, a tier 1 award writes 5, 7, 9 and
// sets all three flags. The awarded tier is counted even if already owned; a tier outside 1 to 3
// changes nothing.
void ResultRecords::AwardTier(int tier, int mode, int areaOrStage, const TrophyState& before) {
    if (tier < 1 || tier > 3) return;
    // Tier k counts once more; each lower tier counts once more unless it was owned already.
    for (int k = tier; k <= 3; ++k) {
        const bool gained = k == tier || !before.owned[k - 1];
        Set(K::TrophyTotalKey(k, difficulty_),
            Clamped(static_cast<long long>(before.totals[k - 1]) + (gained ? 1 : 0)));
    }
    for (int k = tier; k <= 3; ++k) Set(K::TrophyTierKey(k, mode, areaOrStage, difficulty_), 1);
}

// --- Totals and counters ----------------------------------------------------------------------

void ResultRecords::BankRun(int& stepCount, int& repCount) {
    Add(K::DifficultyKey(K::stepsTotal, difficulty_), stepCount);
    // Cleared through the reference once banked, so banking the same counters again adds 0.
    stepCount = 0;
    Add(K::DifficultyKey(K::repsTotal, difficulty_), repCount);
    repCount = 0;
}

void ResultRecords::CountPlay(int counter) {
    Add(K::ModeCounterKey(K::playCountKeyTexts, counter, difficulty_), 1);
}

void ResultRecords::AddDuelPoints(int mode, int repetitions) {
    Add(K::ModeCounterKey(K::duelPointsKeyTexts, mode, difficulty_), repetitions);
}

// --- Unlocks ----------------------------------------------------------------------------------

bool ResultRecords::OpenArea(int mode, int area) {
    if (AreaUnlocked(mode, area) != 0) return false;
    SetAreaUnlocked(mode, area, 1);
    Add(K::ModeCounterKey(K::areasWonKeyTexts, mode, difficulty_), 1);
    return true;
}

bool ResultRecords::WinUnlocks(int mode, int area) {
    const int next = area + 1;
    // Has to be read before SetEventOpen below, or every win at area 8 or 9 would look like a
    // repeat. The lower areas go by the next area's unlock instead, since GrandUnlock can set the
    // open flag of area 0 without a win.
    const bool wonBefore =
        (area == 8 || area == 9) ? EventOpen(mode, area) != 0 : AreaUnlocked(mode, next) != 0;
    SetEventOpen(mode, area, difficulty_);
    if (wonBefore) return false;
    // A win at area 2 unlocks area 3, but one at area 8 sets only its own flag: area 9 is left to
    // AreaEightChain.
    if (area != 9) SetAreaUnlocked(mode, area == 8 ? 8 : next, 1);
    Add(K::ModeCounterKey(K::areasWonKeyTexts, mode, difficulty_), 1);
    return true;
}

void ResultRecords::AreaEightChain(Form form) {
    area8OpenCount = 0;
    for (int i = 0; i < chainModes; ++i) {
        area8OpenFlags[i] = EventOpen(firstChainMode + i, 8);
        area8OpenCount += area8OpenFlags[i] == 1;
    }
    if (form == Form::Race)
        for (int i = 0; i < chainModes; ++i)
            if (area8OpenFlags[i] == 1) Set(K::IndexFlagKey(K::rewardFlag, i), 1);
    // Written both ways: with seven of the eight modes open at area 8, area 9 is set to 0 in all
    // of them.
    for (int i = 0; i < chainModes; ++i)
        SetAreaUnlocked(firstChainMode + i, 9, area8OpenCount == chainModes ? 1 : 0);
}

bool ResultRecords::GrandUnlock(Form form) {
    area9OpenCount = 0;
    for (int i = 0; i < chainModes; ++i) {
        area9OpenFlags[i] = EventOpen(firstChainMode + i, 9);
        area9OpenCount += area9OpenFlags[i] == 1;
    }
    if (area9OpenCount != chainModes) return false;
    Set(K::GrandUnlockFlagKey(), 1);
    if (form == Form::Race)
        for (const Row& r : raceGrandRows) SetEventOpen(r.mode, 0, r.difficulty);
    else
        for (const Row& r : duelGrandRows) SetEventOpen(r.mode, 0, r.difficulty);
    return true;
}

bool ResultRecords::FlightUnlocks(int area) {
    const int next = area + 1;
    // The flag is kept under RingFlightB, the mode LockBoard::KeyMode reads for both flights, so
    // the two must change together.
    if (AreaUnlocked(GameMode::RingFlightB, next) != 0) return false;
    // Area 9 has no next area: its flag is never set, so every win there counts.
    Add(K::ModeCounterKey(K::areasWonKeyTexts, GameMode::RingFlightB, difficulty_), 1);
    if (area > 8) return false;
    SetAreaUnlocked(GameMode::RingFlightB, next, 1);
    return true;
}

// Finishing stage 2 sets the flag for stage 3 whatever the area. OpenArea counts a win only when
// it sets a new flag, so repeats add nothing.
void ResultRecords::PlatformUnlocks(int mode, int area, int stage) {
    // The platform stages keep their unlocks by stage only: their area is the mode's own area,
    // which would open a stage out of turn.
    if (mode == GameMode::PlatformStages)
        OpenArea(mode, stage + 1);
    else
        OpenArea(mode, area + 1);
}
