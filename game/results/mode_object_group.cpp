/*
 * Shows or hides a list of objects by the kind of the current game mode. Setupens and the trigger
 * callbacks read the mode afresh from the game state each time. Setting up and entering sort it
 * with the predicates below and then lay out the whole list; a mode that fits no branch leaves the
 * list as it is.
 */
#include "game/results/mode_object_group.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/results/event_start_zone.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"

namespace {

bool IsFlightMode(int m) {
    return m == GameMode::RingFlight || m == GameMode::RingFlightB;
}
/// Free roam and the race and duel modes 3..10.
bool IsOpenCourseMode(int m) {
    return m == GameMode::FreeRoam || (m >= GameMode::ObstacleRace && m <= GameMode::SitupDuel);
}
/// The challenges, free flight and the unassigned mode 18.
bool IsChallengeMode(int m) {
    return m >= GameMode::PlatformStages && m <= 18;
}

}  // namespace

int ModeObjectGroup::ReadMode() {
    modeCopy = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    return modeCopy;
}

void ModeObjectGroup::ShowAll(bool shown) {
    for (const auto& o : modeObjects) o->set_active(shown);
}

void ModeObjectGroup::OnlyChallengeObject() {
    ShowAll(false);
    // Must follow the hiding, because ShowAll covers this entry too; the list needs at least ten
    // objects.
    engine::at(modeObjects, challengeObject)->set_active(true);
}

void ModeObjectGroup::Setens() {
    ShowAll(false);
}

void ModeObjectGroup::Setupens() {
    const int m = ReadMode();
    if (IsOpenCourseMode(m)) {
        // The zone is optional, so the reference is tested before inside is read. Setting up
        // outside the zone withholds the challenge object in these modes, whereas entering the
        // volume shows it with the rest.
        if (startZone && startZone->inside) {
            OnlyChallengeObject();
        } else {
            ShowAll(true);
            engine::at(modeObjects, challengeObject)->set_active(false);
        }
    } else if (IsFlightMode(m)) {
        ShowAll(false);
    } else if (IsChallengeMode(m)) {
        OnlyChallengeObject();
    } else if (m >= GameMode::ObstacleRaceReversed) {
        ShowAll(true);
    }
}

void ModeObjectGroup::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    const int m = ReadMode();
    if (IsOpenCourseMode(m) || m >= GameMode::ObstacleRaceReversed)
        ShowAll(true);
    else if (IsFlightMode(m))
        ShowAll(false);
    else if (IsChallengeMode(m))
        OnlyChallengeObject();
    zonePrompt->set_active(true);
}

void ModeObjectGroup::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    zonePrompt->set_active(false);
    // The mode is read at exit, not remembered from entry, so a mode changed inside the volume
    // decides whether the group is hidden.
    const int m = ReadMode();
    // The checkpoint races keep their objects when the player runs out of the volume.
    if (m != GameMode::CheckpointRace && m != GameMode::CheckpointRaceReversed) ShowAll(false);
}

const engine::HandlerTable* ModeObjectGroup::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Setupens", &ModeObjectGroup::Setupens)
                                  .add("Setens", &ModeObjectGroup::Setens);
    return &table;
}
