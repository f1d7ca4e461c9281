/*
 * Puts the runners in race order and takes the avatar's place from that order. Startrace schedules
 * a handler by the name in tickMethodName, handlers() ties the default name to ManualUpdate, and
 * Stoprace cancels by the same name. runnerObjects is both input and result: each completed
 * ranking leaves its order for the next.
 */
#include "game/state/runner_ranking.h"

#include <algorithm>

#include "game/state/event_controller.h"
#include "game/state/race_runner.h"

void RunnerRanking::Stoprace() { cancel_invoke(tickMethodName); }

bool RunnerRanking::AvatarsEventOver() {
    for (const auto& runner : runnerObjects)
        if (runner && runner->compare_tag(avatarTag))
            if (auto controller = runner->get_component<EventController>()) {
                // A controller that is not running counts as over only after it was seen running,
                // so rankings before the start still go through.
                if (controller->eventRunning) eventSeenRunning_ = true;
                return eventSeenRunning_ && !controller->eventRunning;
            }
    return false;
}

void RunnerRanking::Startrace() {
    standings_.reserve(runnerObjects.size());
    eventSeenRunning_ = false;
    invoke_repeating(tickMethodName, 0.1, 0.2);
}

void RunnerRanking::ManualUpdate() {
    if (AvatarsEventOver()) return;
    // Every standing is read before the list changes, so a runner without its RaceRunner ends
    // the ranking with the list as it was.
    standings_.clear();
    for (const auto& runner : runnerObjects)
        standings_.push_back({runner->get_component<RaceRunner>()->GetStanding(), runner});
    // Runners level with each other keep their order from the previous ranking, so ties do not
    // swap places at every tick.
    std::stable_sort(standings_.begin(), standings_.end(), Ahead);
    for (std::size_t i = 0; i < standings_.size(); ++i) runnerObjects[i] = standings_[i].runner;

    // With 3 places ranked and the avatar fourth, the loop finds nothing and playerPlace keeps its
    // earlier value.
    const std::size_t ranked = std::min<std::size_t>(static_cast<std::size_t>(placesRanked_), runnerObjects.size());
    for (std::size_t i = 0; i < ranked; ++i)
        if (runnerObjects[i]->compare_tag(avatarTag)) {
            playerPlace = static_cast<int>(i) + 1;
            return;
        }
}

const engine::HandlerTable* RunnerRanking::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Startrace", &RunnerRanking::Startrace)
                                  .add("Stoprace", &RunnerRanking::Stoprace)
                                  .add("ManualUpdate", &RunnerRanking::ManualUpdate);
    return &table;
}
