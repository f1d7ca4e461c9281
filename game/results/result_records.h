#pragma once
// What judging an event leaves in the settings store, per difficulty: trophy tiers and their
// totals, the lifetime step and repetition totals, the per-mode counters, the flags that open
// events and areas, the chain that opens area 9 once area 8 is won in all eight race and duel
// modes, and the grand unlock after area 9. The results board runs these steps in its order; the
// ones that show or sound something tell it what happened.
//
// Flags only go from 0 to 1 (but for the area-9 flags, which the chain rewrites); totals and
// counters only grow and stop at the largest stored number.

#include <array>
#include <string>

namespace engine {
class Store;
}

class ResultRecords {
public:
    /// Which end of a win the unlocks belong to: races play the new-level sound and write the
    /// reward flags; duels open fewer rows at the grand unlock.
    enum class Form { Race, Duel };

    /// The trophy tiers owned of one event and the trophy totals, as read when the board opens.
    struct TrophyState {
        std::array<bool, 3> owned{};
        std::array<int, 3> totals{};
    };

    ResultRecords(engine::Store& store, int difficulty);

    /// Tiers owned at (mode, area or stage) and the totals of the difficulty.
    TrophyState ReadTrophyState(int mode, int areaOrStage) const;
    /// Stores tier 1..3 won at (mode, area or stage): the totals first (each tier owned counts
    /// once), then the flags of that tier and every lower one.
    void AwardTier(int tier, int mode, int areaOrStage, const TrophyState& before);

    /// Adds a run's steps and repetitions to the lifetime totals and sets both counts to 0.
    void BankRun(int& stepCount, int& repCount);
    /// One more judged run on the play counter of entry `counter` (a game mode).
    void CountPlay(int counter);
    /// Adds a duel's repetitions to the mode's duel points.
    void AddDuelPoints(int mode, int repetitions);

    /// A won race or duel at (mode, area): opens the event, and on its first win the next area
    /// (area 8 opens itself; area 9 opens nothing) and counts the area won. True on a first win.
    bool WinUnlocks(int mode, int area);
    /// After a race or duel win: area 9 opens for the eight race and duel modes once all eight
    /// are open at area 8; the race form also sets the reward flag of each mode open there.
    void AreaEightChain(Form form);
    /// After the chain: once all eight modes are open at area 9, sets the grand-unlock flag and
    /// opens the fixed rows at area 0. True when it happened.
    bool GrandUnlock(Form form);
    /// A won ring flight at `area` (both flights keep their unlocks under mode 11): true when the
    /// next area opened now (the new-level sound plays).
    bool FlightUnlocks(int area);
    /// A new best of a platform run: mode 12 opens its next stage, mode 14 its next area.
    void PlatformUnlocks(int mode, int area, int stage);

    // The board's work values of the chain and the grand unlock (entry i is mode i + 3).
    std::array<int, 8> area8OpenFlags{}, area9OpenFlags{};
    int area8OpenCount = 0, area9OpenCount = 0;

private:
    int Get(const std::string& key) const;
    void Set(const std::string& key, int value);
    void Add(const std::string& key, long long amount);
    static int Clamped(long long value);
    int EventOpen(int mode, int area) const;
    int AreaUnlocked(int mode, int area) const;
    void SetEventOpen(int mode, int area, int difficulty);
    void SetAreaUnlocked(int mode, int area, int value);
    /// Opens an area not open yet and counts it as won; false when it was open.
    bool OpenArea(int mode, int area);

    engine::Store& store_;
    int difficulty_;
};
