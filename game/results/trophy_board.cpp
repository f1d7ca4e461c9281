/*
 * Keeps a menu board in step with the mode and area held in the game state. Enabling the board
 * draws everything but the trophies at once; after that the physics step compares the state with
 * the last choice seen and, on a difference, starts a routine that redraws name, panels, label and
 * thumbnail a moment later. Trophies and records take a separate path through Loadtrophy, which
 * can be reached by name through the handler table. `gameMode` is a copy shared by these paths and
 * may lag behind the state until the next redraw, while `area` is refreshed in every physics step.
 */
#include "game/results/trophy_board.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/level_data_tables.h"
#include "game/results/leader_board.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/time_text.h"

namespace {

// Unchanged is no panel of its own: it tells ShowVariant to leave the panels, the label and the
// thumbnail as they are.
enum class Variant { AreaEvent, Flight, Challenge, Unchanged };

/// The panel variant of a mode when the board is shown, and in the refresh after a change.
Variant VariantOf(int mode, bool enabling) {
    if (mode == GameMode::RingFlight || mode == GameMode::RingFlightB) return Variant::Flight;
    if (mode >= GameMode::PlatformStages && mode <= GameMode::PendulumChallenge) return Variant::Challenge;
    // These modes get the challenge panel when the board is enabled but the area panel on a
    // refresh, so the same mode can look different depending on the moment.
    if (mode >= GameMode::ObstacleRaceReversed) return enabling ? Variant::Challenge : Variant::AreaEvent;
    // A refresh into one of these modes keeps the previous panels. Unchanged is never returned
    // while enabling, so a freshly enabled board has one of the three panels active.
    if (mode == GameMode::FreeFlight || mode == 18) return enabling ? Variant::Challenge : Variant::Unchanged;
    return Variant::AreaEvent;
}

/// The time panel serves the ring flight, the races and the challenges.
bool ShowsTime(int mode) { return (mode >= GameMode::RingFlight && mode <= GameMode::CheckpointRace) || mode >= 12; }

}  // namespace

void TrophyBoard::ReadArea() {
    area = world().find_with_tag(gameStateTag)->get_component<GameState>()->area;
    areaNumber = area + 1;
}

void TrophyBoard::ShowModeName() { object().child(0).get_component<engine::Text>()->set_text(engine::at(modeNames, gameMode)); }

void TrophyBoard::ShowDifficulty() {
    difficultyLabel->set_text(difficultyLabelPrefix +
                              engine::at(difficultyNames, StoreKeys::Difficulty(world().store())));
}

void TrophyBoard::on_start() {
    // The board runs at normal speed whatever time scale was in force before.
    world().time().time_scale = 1.0f;
    area = world().find_object_of_type<GameState>()->area;
    areaNumber = area + 1;
    areaLabel->set_text(areaLabelPrefix + TimeText::Integer(areaNumber));
    ShowDifficulty();
    previousAreaButton->get_component<engine::Button>()->set_enabled(area != 0);
}

void TrophyBoard::on_enable() {
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    // Has to come before ShowVariant, which builds the label and picks the thumbnail from
    // `areaNumber`.
    ReadArea();
    ShowModeName();
    ShowDifficulty();
    Loadpointsets();
    ShowVariant(Moment::Enabled);
    // The arrows are right from the first frame the board is up, not one step later.
    ShowAreaArrows();
}

void TrophyBoard::physics_step() {
    const GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    area = state.area;
    areaNumber = area + 1;
    // `seenAreaNumber` starts at 0 while area 0 already gives number 1, so the first step with a
    // valid area counts as a change and triggers a redraw.
    if (areaNumber != seenAreaNumber || state.gameMode != seenMode) {
        // Stored at once, so one change starts one routine and not one per step. A second change
        // during the wait starts another; both read the state after waiting and so draw the latest
        // choice.
        seenAreaNumber = areaNumber;
        seenMode = state.gameMode;
        start_routine(RefreshRoutine());
        world().log().info(modeChangeLogText);
    }
    ShowAreaArrows();
}

// The arrows follow the mode the board shows: the jump-and-duck course has one place only.
void TrophyBoard::ShowAreaArrows() {
    if (gameMode == GameMode::JumpDuckCourse) {
        previousAreaButton->set_active(false);
        nextAreaButton->set_active(false);
        return;
    }
    previousAreaButton->set_active(true);
    nextAreaButton->set_active(true);
    auto& previous = *previousAreaButton->get_component<engine::Button>();
    auto& next = *nextAreaButton->get_component<engine::Button>();
    // Areas run from 0 to 9: at area 0 the way back is disabled, at area 9 the way on.
    previous.set_enabled(area >= 1);
    next.set_enabled(area <= 8);
}

// Redraws less than on_enable does: the difficulty label and the choice between time and points
// panel stay as they were, the latter being the work of Loadpointsets.
engine::Routine TrophyBoard::RefreshRoutine() {
    co_await engine::wait(refreshWait);
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    ReadArea();
    ShowModeName();
    ShowVariant(Moment::Refresh);
}

void TrophyBoard::ShowVariant(Moment moment) {
    const Variant variant = VariantOf(gameMode, moment == Moment::Enabled);
    if (variant == Variant::Unchanged) return;
    areaEventPanel->set_active(variant == Variant::AreaEvent);
    flightPanel->set_active(variant == Variant::Flight);
    challengePanel->set_active(variant == Variant::Challenge);
    if (variant == Variant::Challenge) {
        // Picture 0 is the challenges' slot. The other variants use the area number as the index,
        // so area 3 reads "Area 4" and shows thumbnails[4].
        areaLabel->set_text(leaderboardHead);
        SetThumb(0);
    } else {
        areaLabel->set_text(areaLabelPrefix + TimeText::Integer(areaNumber));
        SetThumb(areaNumber);
    }
}

void TrophyBoard::SetThumb(int picture) {
    // Taken from the game state and not from `gameMode`, so a call by name shows the current
    // mode's model even before a refresh has run.
    const int mode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    if (auto image = thumbnailImage->get_component<engine::Image>()) image->set_sprite(engine::at(thumbnails, picture));
    // The model shown before is not remembered, so all are hidden before the new one is switched
    // on.
    for (const ObjectRef& model : modeModels) {
        model->set_active(false);
        if (auto flat = model->get_component<engine::SpriteRenderer>()) flat->flip_x = false;
    }
    const bool reversed = mode > GameMode::FreeFlight;
    // Reversed modes borrow the model 16 places lower: mode 19 shows modeModels[3] with its sprite
    // flipped. A model without a sprite renderer is shown as it is.
    engine::Object& shown = *engine::at(modeModels, reversed ? mode - 16 : mode);
    if (auto flat = shown.get_component<engine::SpriteRenderer>()) flat->flip_x = reversed;
    shown.set_active(true);
}

void TrophyBoard::Loadpointsets() {
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    const bool time = ShowsTime(gameMode);
    // The points panel and its group are switched opposite to the time panel, so one kind of
    // record is up at a time.
    timePanel->set_active(time);
    pointsPanel->set_active(!time);
    pointsGroup->set_active(!time);
}

std::string TrophyBoard::ThresholdTime(float seconds) const {
    // NaN and infinity have no integer value to convert to below; they and negative inputs become
    // 0.
    const float t = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    const long long minutes = static_cast<long long>(std::floor(t / 60.0f));
    // Both parts round down: 125.7 s gives 2 minutes and 5 seconds, 3725 s gives 62 minutes and 5
    // seconds.
    const long long secs = static_cast<long long>(std::floor(t - 60.0f * static_cast<float>(minutes)));
    return TimeText::Format(trophyTimeFormat, {minutes, secs});
}

// `k` is 0 for tier 1 and must stay within 0 to 2, because it indexes the local array directly. A
// reached tier shows its trophy, a missed one its threshold label, never both.
void TrophyBoard::ShowTier(int k, bool reached, const std::string& label) {
    const ObjectRef labels[3] = {tier1ThresholdLabel, tier2ThresholdLabel, tier3ThresholdLabel};
    engine::at(trophyObjects, k)->set_active(reached);
    engine::Object& thresholdLabel = *labels[k];
    thresholdLabel.set_active(!reached);
    if (!reached) thresholdLabel.get_component<engine::Text>()->set_text(label);
}

// The record is the event's best stored run, and the tiers are judged as the leaderboard judges
// them; the platform stages keep their records and thresholds by stage.
void TrophyBoard::Loadtrophy() {
    // Mode, area and stage are read afresh here, so the result does not depend on an earlier
    // redraw.
    const GameState& state = *world().find_object_of_type<GameState>();
    gameMode = state.gameMode;
    const int difficulty = StoreKeys::Difficulty(world().store());
    trophyArea = GameMode::AreaOrStage(gameMode, state.area, state.stage);

    const LevelDataTables& tables = *world().find_object_of_type<LevelDataTables>();
    tier1Threshold = tables.Threshold(difficulty, 1, gameMode, trophyArea);
    tier2Threshold = tables.Threshold(difficulty, 2, gameMode, trophyArea);
    tier3Threshold = tables.Threshold(difficulty, 3, gameMode, trophyArea);

    // An event without a stored table falls back to the bare heading, which then goes through the
    // same parsing as a real table.
    const std::string best =
        world().store().get_string(LeaderBoard::TableKey(gameMode, state.area, state.stage, difficulty), leaderboardHead);
    const LeaderBoard::Order order = LeaderBoard::OrderOf(gameMode);
    const bool scored = order == LeaderBoard::Order::ScoreHighestFirst;
    const bool timed = order == LeaderBoard::Order::TimeHighestFirst || order == LeaderBoard::Order::TimeLowestFirst;
    const int bestScore = LeaderBoard::BestScore(best);
    const float bestTime = LeaderBoard::BestTime(best);
    // At most one of the two records is non-zero: the mode's order decides whether the best run
    // counts as a score or as a time.
    pointsRecord = scored ? static_cast<float>(bestScore) : 0.0f;
    timeRecord = timed ? bestTime : 0.0f;
    pointsPanel->child(0).get_component<engine::Text>()->set_text(TimeText::Integer(scored ? bestScore : 0));
    const TimeText::Parts t = TimeText::Split(timeRecord);
    timePanel->child(0).get_component<engine::Text>()->set_text(
        TimeText::Format(bestTimeFormat, {t.minutes, t.seconds, t.hundredths}));

    const float thresholds[3] = {tier1Threshold, tier2Threshold, tier3Threshold};
    const bool duel = gameMode >= GameMode::JumpDuel && gameMode <= GameMode::SitupDuel;
    for (int k = 0; k < 3; ++k) {
        // Both records at 0 mean there is no run to judge. Without this test a time of 0 could
        // pass as the fastest run where the lowest time wins.
        const bool reached = (pointsRecord != 0.0f || timeRecord != 0.0f) &&
                             LeaderBoard::TierReached(order, thresholds[k], bestScore, bestTime);
        // A threshold is a plain number in a duel and seconds elsewhere, so 90 outside a duel is
        // written as 1 minute and 30 seconds.
        ShowTier(k, reached, duel ? TimeText::Float(thresholds[k]) : ThresholdTime(thresholds[k]));
    }
}

const engine::HandlerTable* TrophyBoard::handlers() const {
    // Built on the first call and shared by all boards. Callers look methods up by these strings,
    // so a renamed method must keep its string.
    static const auto table = engine::HandlerTable()
                                  .add("Loadtrophy", &TrophyBoard::Loadtrophy)
                                  .add("Loadpointsets", &TrophyBoard::Loadpointsets)
                                  .add("SetThumb", &TrophyBoard::SetThumb);
    return &table;
}
