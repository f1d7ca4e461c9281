#pragma once
// The avatar's place among the runners of a race, worked out five times a second from where
// each runner stands (laps, gates passed, the way since the last gate): the shared part of the
// race ranking and the duel ranking. Once the avatar's event has ended its place stands, so the
// board tells the place the avatar finished in.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/state/race_runner.h"
#include "game/state/scene_names.h"

class RunnerRanking : public engine::Component {
public:
    /// The runners' objects, each carrying a RaceRunner; sorted in place, furthest first.
    std::vector<engine::Ref<engine::Object>> runnerObjects;
    /// The avatar's place, 1 = first; 0 until the first ranking.
    int playerPlace = 0;
    std::string avatarTag{SceneNames::avatarTag};
    /// The handler that the repeating schedule calls.
    std::string tickMethodName{"ManualUpdate"};

    /// Ranks first 0.1 s from now, then every 0.2 s; each call adds a schedule of its own.
    virtual void Startrace();
    /// Ends every schedule of the ranking on this component.
    virtual void Stoprace();
    /// One ranking: sorts the runners and takes the avatar's place among the first ones.
    void ManualUpdate();

    const engine::HandlerTable* handlers() const override;

protected:
    /// `placesRanked`: how many of the leading runners can hold the avatar's place.
    explicit RunnerRanking(int placesRanked) : placesRanked_(placesRanked) {}

private:
    struct Standing {
        RaceRunner::Standing standing;
        engine::Ref<engine::Object> runner;
    };
    /// Furthest on first: one ordering for every ranking.
    static bool Ahead(const Standing& a, const Standing& b) { return RaceRunner::Ahead(a.standing, b.standing); }
    /// The avatar among the runners has ended the event it was seen running (its place then
    /// stands until the event runs again: the next lap of a checkpoint race).
    bool AvatarsEventOver();

    int placesRanked_;
    bool eventSeenRunning_ = false;
    std::vector<Standing> standings_;
};
