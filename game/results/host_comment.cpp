// The host's comment after an event: the host of the event just left turns to the player,
// opens the talk panel again and says one line of praise after a win or of consolation after a
// loss. The comment judges with the results board's own win rules, so the host never praises a
// run the board called lost (an unfinished run among them); an event left from the pause menu
// always draws the consolation.

#include <string>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "game/data/level_data_tables.h"
#include "game/results/event_dialog.h"
#include "game/results/event_host.h"
#include "game/results/event_result_board.h"
#include "game/results/result_rules.h"
#include "game/results/sound_effects.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/race_ranking.h"

namespace {

using Grid = LevelDataTables::CommentGrid;

struct GridPair {
    const Grid* win;
    const Grid* lose;
};

/// The comment tables of a race, duel or flight mode.
GridPair CommentsOf(const LevelDataTables& t, int mode) {
    switch (mode) {
        case GameMode::ObstacleRace:
        case GameMode::ObstacleRaceReversed:
        case GameMode::JumpDuckCourse:
        case GameMode::PyramidCourse:
            return {&t.obstacleRaceWinComments, &t.obstacleRaceLoseComments};
        case GameMode::Race:
        case GameMode::RaceReversed:
            return {&t.raceWinComments, &t.raceLoseComments};
        case GameMode::CheckpointRace:
        case GameMode::CheckpointRaceReversed:
            return {&t.checkpointRaceWinComments, &t.checkpointRaceLoseComments};
        case GameMode::JumpDuel:
            return {&t.jumpDuelWinComments, &t.jumpDuelLoseComments};
        case GameMode::CrouchDuel:
            return {&t.crouchDuelWinComments, &t.crouchDuelLoseComments};
        case GameMode::CrouchDuelB:
            return {&t.crouchDuelBWinComments, &t.crouchDuelBLoseComments};
        case GameMode::JumpDuelB:
            return {&t.jumpDuelBWinComments, &t.jumpDuelBLoseComments};
        case GameMode::SitupDuel:
            return {&t.situpDuelWinComments, &t.situpDuelLoseComments};
        default:
            return {&t.flightWinComments, &t.flightLoseComments};
    }
}

bool IsFlight(int mode) {
    return mode == GameMode::RingFlight || mode == GameMode::RingFlightB ||
           mode == GameMode::FreeFlight;
}

}  // namespace

void EventDialog::EndGame() {
    start_routine(EndComment());
}

void EventDialog::OpenHost(const std::vector<ObjectRef>& characters) {
    engine::at(characters, eventIndex)->get_component<EventHost>()->OPdialog();
    soundEffects->Menuopensound();
}

engine::Routine EventDialog::EndComment() {
    co_await engine::wait(0.7);

    const int area = CurrentArea();
    const int variant = world().random().range(0, 3);
    const std::vector<ObjectRef> characters =
        world().find_with_tag(eventCourseTag)->get_component<EventCourse>()->characters;
    EventController& runner = *player->get_component<EventController>();
    // The runner side's last mode names the event just left: after a bird event the exit step
    // has set it to the ring flight. The bird's own copy is stale after any later event.
    const int mode = runner.lastEventMode;
    pauseMenuOpen = runner.pauseMenuOpen;
    const std::string areaNumber = std::to_string(area + 1);

    if (mode >= 2) OpenHost(characters);
    directionChoice->set_active(false);
    lastEventMode = mode;
    startButton->object().set_active(false);

    const LevelDataTables& tables = Tables();
    const EventResultBoard& board = *resultBoardObject->get_component<EventResultBoard>();
    auto say = [&](const std::string& title, bool won, const GridPair& grids, int row) {
        SetTitle(title);
        SetLine(LevelDataTables::Line(won ? *grids.win : *grids.lose, row, variant));
    };
    // A run left from the pause menu, or one the board judged unfinished, is lost.
    const bool runLost = pauseMenuOpen || !board.RunFinished();

    if (mode >= GameMode::JumpDuel && mode <= GameMode::SitupDuel) {
        const bool won = !runLost && ResultRules::DuelWon(board.playerScore, board.rivalScore);
        say(StandardTitle(mode - 3, area), won, CommentsOf(tables, mode), area);
    } else if (ResultRules::IsCheckpointRace(mode)) {
        const int place = gameManagerObject->get_component<DuelRanking>()->playerPlace;
        say(engine::at(eventTitles, 2) + checkpointTitleSeparator + areaNumber,
            !runLost && ResultRules::RaceWon(place), CommentsOf(tables, mode), area);
    } else if (ResultRules::GroupOf(mode) == ResultRules::Group::Race) {
        const int place = gameManagerObject->get_component<RaceRanking>()->playerPlace;
        const bool obstacle = lastEventMode == GameMode::ObstacleRace ||
                              lastEventMode == GameMode::ObstacleRaceReversed;
        say(StandardTitle(obstacle ? 0 : 1, area), !runLost && ResultRules::RaceWon(place),
            CommentsOf(tables, lastEventMode), area);
    } else if (IsFlight(mode)) {
        say(StandardTitle(GameMode::RingFlightB - 3, area),
            !runLost && ResultRules::CountDownWon(board.timeLeft), CommentsOf(tables, mode), area);
        OpenHost(characters);
    } else if (mode == GameMode::PlatformStages || mode == GameMode::PlatformChallenge ||
               mode == GameMode::PendulumChallenge) {
        const bool won = !runLost && ResultRules::CountDownWon(board.timeLeft);
        SetTitle(engine::at(eventTitles, mode - 3));
        SetLine(won ? tables.ChallengeWinLine(mode) : tables.ChallengeLoseLine(mode));
        OpenHost(characters);
    } else if (mode == GameMode::JumpDuckCourse) {
        say(engine::at(eventTitles, mode - 3),
            !pauseMenuOpen && ResultRules::CourseWon(mode, board.RunFinished(), board.elapsedTime, board.timeLeft),
            CommentsOf(tables, mode), mode);
        OpenHost(characters);
    } else if (mode == GameMode::PyramidCourse) {
        say(engine::at(eventTitles, mode - 3), !runLost && endCommentRequested,
            CommentsOf(tables, mode), mode);
        OpenHost(characters);
        endCommentRequested = false;
    }

    runner.pauseMenuOpen = false;
    pauseMenuOpen = false;
}
