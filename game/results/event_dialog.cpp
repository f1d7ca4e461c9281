/*
 * Runs the talk panel from opening to closing. LoadDag works out the offered event, whether it is
 * open and which texts to show; Loadevents then starts that event or a lift ride, and CloseTalk
 * hands control back. The two are tied together by shared fields: LoadDag leaves its choice in
 * eventNumber, which Loadevents reads, so the panel has to be filled before the start control is
 * used. Help points go through Checkhelp instead, which can replace eventIndex with a ride id that
 * Loadevents recognises.
 */
#include "game/results/event_dialog.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/data/level_data_tables.h"
#include "game/menus/game_manager.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/results/event_start_zone.h"
#include "game/results/help_point.h"
#include "game/results/result_records.h"
#include "game/state/coin_field.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"
#include "game/state/store_keys.h"

namespace {

constexpr int liftHelpId = 100, rideUpId = 101, rideDownId = 102;
constexpr int firstHelpId = 20;
/// The lift can be ridden down from area 9 even before every series is completed.
constexpr int liftArea = 9;

// The range test relies on the forward races having consecutive mode numbers; Loadevents relies on
// the reversed ones following in the same order.
bool IsRaceOffer(int n) {
    return n >= GameMode::ObstacleRace && n <= GameMode::CheckpointRace;
}

/// Places `panel` where `anchor` is, turned as it is.
void PlaceAt(engine::Object& panel, const engine::Object& anchor) {
    panel.transform().set_position_and_rotation(anchor.transform().position(),
                                                anchor.transform().rotation());
}

}  // namespace

// Serves as the default initializer of eventTitles, so each panel owns its copies. The loop is
// bounded by this array, so the source table needs at least 21 entries.
std::array<std::string, 21> EventDialog::MakeTitles() {
    std::array<std::string, 21> titles;
    for (std::size_t i = 0; i < titles.size(); ++i)
        titles[i] = std::string(DialogTexts::eventTitles[i]);
    return titles;
}

// --- Opening --------------------------------------------------------------------------------

void EventDialog::on_enable() {
    // Both stay off until CloseTalk turns them on again; Resw hides the panel without doing so.
    player->get_component<engine::Animator>()->set_enabled(false);
    player->get_component<BodyMotionController>()->set_enabled(false);
    openIndicator->set_active(true);
}

// Leaves the texts and eventIndex as they were. OPdialog sets the index right after this call, and
// LoadDag or Checkhelp reads it later.
void EventDialog::ShowAt(const engine::Object& anchor) {
    object().set_active(true);
    PlaceAt(object(), anchor);
}

void EventDialog::LoadDag() {
    // FillOffer only switches the direction controls on and only changes the label for an open
    // race, so whatever the last offer left has to be cleared first.
    directionChoice->set_active(false);
    SetStartLabel(startLabel);
    BankRunCounters();

    const int area = CurrentArea();
    const int difficulty = StoreKeys::Difficulty(world().store());
    const int variant = world().random().range(0, 3);
    lastEventMode = player->get_component<EventController>()->lastEventMode;

    // The order matters: OpenState reads eventNumber and may rewrite it, and FillOffer depends on
    // both eventNumber and unlocked.
    eventNumber = OfferedEvent();
    unlocked = OpenState(area, difficulty);
    FillOffer(area, variant);
}

// Runs at each filling, before the offer is known, so the counters are banked even if the player
// then declines the event.
void EventDialog::BankRunCounters() {
    BodyMotionController& body = *player->get_component<BodyMotionController>();
    ResultRecords(world().store(), StoreKeys::Difficulty(world().store()))
        .BankRun(body.stepCount, body.repCount);
    // The steps of a whole free roam are banked here: saved at once.
    world().store().flush();
}

// The lowest-numbered zone that reports the player inside wins, so overlapping zones resolve by
// their order in startZones. With eventIndex 2 and a zone offset of 3 the offer is mode 8; outside
// the zones it is mode 5.
int EventDialog::OfferedEvent() const {
    for (int i = 0; i < 5; ++i) {
        const EventStartZone& zone = *engine::at(startZones, i)->get_component<EventStartZone>();
        if (zone.inside) return zone.zoneOffset + eventIndex + 3;
    }
    return eventIndex + 3;
}

// Returns 1 for open and 0 for closed. As a side effect it may turn eventNumber from RingFlightB
// into RingFlight, but not in area 0, which returns before that step.
int EventDialog::OpenState(int area, int difficulty) {
    // Host events are offered only in the first three areas; area 0 is always open.
    if (area == 0) return 1;
    if (area < 0 || area > 2) return 0;
    // The checkpoint race stays closed in the third area whatever the store holds.
    if (area == 2 && eventNumber == GameMode::CheckpointRace) return 0;
    if (eventNumber == GameMode::RingFlightB) eventNumber = GameMode::RingFlight;
    // Both ring flights keep their unlocks under mode 11: that is what the results write.
    const int keyMode = eventNumber == GameMode::RingFlight ? GameMode::RingFlightB : eventNumber;
    // The default of 0 makes an unlock that was never written count as closed.
    return world().store().get_int(
        StoreKeys::EventKey(keyMode, area, difficulty, StoreKeys::areaUnlockedSuffix), 0);
}

// A mode outside both ranges returns early and leaves the title, the line and the start control as
// they were.
void EventDialog::FillOffer(int area, int variant) {
    const int n = eventNumber;
    if (n >= GameMode::PlatformStages && n <= GameMode::PendulumChallenge) {
        FillChallenge(n - GameMode::PlatformStages);
        return;
    }
    if (n < GameMode::RingFlight || n > GameMode::RingFlightB) return;

    // The title uses the host's own index, so a start zone changes the offered mode but not the
    // title.
    SetTitle(StandardTitle(eventIndex, area));
    if (unlocked != 1) {
        SetLine(Tables().DialogLine(0));
        ShowStart(false);
        return;
    }
    const LevelDataTables::IntroGrid& lines =
        engine::need(Tables().IntroLinesFor(n), "intro lines");
    SetLine(LevelDataTables::Line(lines, variant, area));
    ShowStart(true);
    if (IsRaceOffer(n)) {
        SetStartLabel(raceStartLabel);
        directionChoice->set_active(true);
    }
}

void EventDialog::FillChallenge(int k) {
    SetTitle(engine::at(eventTitles, eventNumber - 3));
    const int count = world().store().get_int(StoreKeys::collectiblesFoundCount, 0);
    if (count >= engine::at(challengeGems, k)) {
        SetLine(Tables().ChallengeLockLine(2 * k + 1));
        ShowStart(true);
    } else {
        SetLine(lockCountPrefix + std::to_string(count) + lockCountInfix +
                Tables().ChallengeLockLine(2 * k));
        ShowStart(false);
    }
}

// The direction is only read by Loadevents, and only for race offers, so it does no harm that it
// outlives the panel.
void EventDialog::Ngame() {
    reverseRace = false;
}
void EventDialog::Rgame() {
    reverseRace = true;
}

// --- Starting -------------------------------------------------------------------------------

void EventDialog::Loadevents() {
    preEventObject->set_active(false);
    // A ride keeps the player in free roam, among the pickups; an event hides them.
    const bool ride = eventIndex == rideUpId || eventIndex == rideDownId;
    if (!ride) gameManagerObject->get_component<CoinField>()->Hidecoins();

    BodyMotionController& body = *player->get_component<BodyMotionController>();
    body.motionStyle = 1;
    body.jumpLift = 320.0f;
    body.leapSpeed = 3.2f;
    body.leapDuration = 1.0f;

    for (engine::Object* help : world().find_all_with_tag(helpPointTag))
        help->get_component<HelpPoint>()->CLhelp();

    // A ride must leave here, before the game mode, the area group and the timers are touched,
    // because free roam goes on during it.
    if (ride) {
        StartRide();
        return;
    }

    GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    GameManager& manager = *gameManagerObject->get_component<GameManager>();
    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText})
        (*label)->object().set_active(false);

    if (eventNumber < GameMode::ObstacleRace || eventNumber == GameMode::RingFlightB) {
        // The bird's events start from the host's own index, without a zone's offset.
        EventController& bird = *birdAvatar->get_component<EventController>();
        RestartFader();
        bird.FaderOff();
        // Taken from eventIndex and not from eventNumber, which OpenState may have changed: index
        // 8 gives mode 11 even where the offer was turned into RingFlight. It is written before
        // GMAstart, which sets the world up for the event.
        state.gameMode = eventIndex + 3;
        ShowAreaGroup(state.area);
        bird.minutesText->set_enabled(false);
        manager.GMAstart();
        return;
    }

    // Works on a copy, so eventNumber keeps naming the forward race. The shift is the same for
    // each race in the range.
    int mode = eventNumber;
    if (reverseRace && IsRaceOffer(mode))
        mode += GameMode::ObstacleRaceReversed - GameMode::ObstacleRace;
    state.gameMode = mode;
    ShowAreaGroup(state.area);
    EventController& runner = *player->get_component<EventController>();
    for (LabelRef* label : {&runner.minutesText, &runner.secondsText, &runner.hundredthsText})
        (*label)->set_enabled(false);
    manager.GMAstart();
    RestartFader();
    runner.FaderOff();
}

void EventDialog::StartRide() {
    // The request is set before the lift is enabled: enabling it starts the requested ride.
    Lifter& lift = *liftObject->get_component<Lifter>();
    // Both flags are assigned, so a previous request is cleared: id 101 gives up true and down
    // false. They also serve LiftHelp later as the memory of the last ride.
    lift.goUp = eventIndex == rideUpId;
    lift.goDown = eventIndex == rideDownId;
    lift.set_enabled(true);
    CloseTalk();
}

// Switching off and on again forces a fresh activation even if the fader is still active from an
// earlier start.
void EventDialog::RestartFader() {
    dialogFader->set_active(false);
    dialogFader->set_active(true);
    dialogFader->child(0).get_component<engine::Animator>()->play(fadeStateName);
}

// The groups are all hidden before one is shown, so no other area stays visible. The area must be
// a valid index into areaGroups.
void EventDialog::ShowAreaGroup(int area) {
    GameManager& manager = *gameManagerObject->get_component<GameManager>();
    for (const ObjectRef& group : manager.areaGroups) group->set_active(false);
    engine::at(manager.areaGroups, area)->set_active(true);
}

// --- Closing --------------------------------------------------------------------------------

void EventDialog::CloseTalk() {
    for (engine::Object* help : world().find_all_with_tag(helpPointTag))
        help->get_component<HelpPoint>()->CLhelp();
    object().set_active(false);
    player->get_component<BodyMotionController>()->set_enabled(true);
    player->get_component<engine::Animator>()->set_enabled(true);
    // Checkhelp does not touch the start control, so one left visible by a host would otherwise
    // show up on a help page.
    startButton->object().set_active(false);
    player->get_component<CharacterCombiner>()->SECL();
    // Brings back child 2 of the hosts, which OPdialog hid on the course's characters.
    for (engine::Object* host : world().find_all_with_tag(hostCharacterTag)) {
        host->child(2).set_active(true);
        host->get_component<engine::Animator>()->set_enabled(true);
    }
}

// --- Help points and the lift ---------------------------------------------------------------

void EventDialog::Checkhelp() {
    // An offer in LiftHelp overwrites eventIndex with 101 or 102, so the caller has to set it to
    // 100 again before each lift page.
    if (eventIndex != liftHelpId) {
        SetTitle(helpTitle);
        SetLine(Tables().HelpLine(eventIndex - firstHelpId));
        return;
    }
    LiftHelp();
}

void EventDialog::LiftHelp() {
    const Lifter& lift = *liftObject->get_component<Lifter>();
    const GameManager& manager = *gameManagerObject->get_component<GameManager>();
    // Storing the ride id in eventIndex is what makes Loadevents take its ride branch.
    auto offer = [this](int rideId) {
        SetTitle(liftTitle);
        SetLine(Tables().HelpLine(rideId));
        eventIndex = rideId;
        RideControl().set_active(true);
        RideControl().child(0).get_component<engine::Text>()->set_text(rideLabel);
    };
    if (manager.allSeriesCompleted) {
        // The last request decides before the height: the lift goes back the way it came.
        const float y = liftObject->transform().position().y;
        // After a ride up, goUp is still set, so the way down is offered at any height. Height
        // counts only when neither flag is set: 0 or more offers down, -364 or less offers up.
        if (lift.goUp)
            offer(rideDownId);
        else if (lift.goDown)
            offer(rideUpId);
        else if (y >= liftTop)
            offer(rideDownId);
        else if (y <= liftBottom)
            offer(rideUpId);
        return;  // between its ends: the panel stays as it was
    }
    if (CurrentArea() == liftArea) {
        offer(rideDownId);
        return;
    }
    SetTitle(liftTitle);
    SetLine(Tables().HelpLine(liftHelpId));
    RideControl().set_active(false);
    RideControl().child(0).get_component<engine::Text>()->set_text(noRideLabel);
}

void EventDialog::Checknone(int n) {
    SetTitle(engine::at(eventTitles, eventIndex) + titleSeparator + std::to_string(n + 1));
    SetLine(Tables().DialogLine(n));
}

// --- Delayed steps --------------------------------------------------------------------------

engine::Routine EventDialog::FadeOff() {
    co_await engine::wait(1.0);
    dialogFader->set_active(false);
}

engine::Routine EventDialog::Resw() {
    // Slightly longer than the wait in FadeOff, so when both are started together the fader is
    // hidden before the intro appears. The mode is read after the wait.
    co_await engine::wait(1.1);
    eventIntro->set_active(true);
    const int mode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    const EventCourse& course =
        *world().find_with_tag(eventCourseTag)->get_component<EventCourse>();
    // Markers are indexed from mode 2, so mode 3 uses marker 1.
    PlaceAt(*eventIntro, *engine::at(course.introMarkers, mode - 2));
    object().set_active(false);
}

// --- Panel parts ----------------------------------------------------------------------------

LevelDataTables& EventDialog::Tables() const {
    return *gameManagerObject->get_component<LevelDataTables>();
}

// Looked up on each call and not cached, so the panel follows a change of area between two
// openings.
int EventDialog::CurrentArea() const {
    return world().find_with_tag(gameStateTag)->get_component<GameState>()->area;
}

std::string EventDialog::StandardTitle(int titleIndex, int area) const {
    return engine::at(eventTitles, titleIndex) + titleSeparator + std::to_string(area + 1);
}

void EventDialog::SetTitle(const std::string& text) {
    dialogTitleText->set_text(text);
}
void EventDialog::SetLine(const std::string& text) {
    dialogLineText->set_text(text);
}
void EventDialog::ShowStart(bool shown) {
    startButton->object().set_active(shown);
}

void EventDialog::SetStartLabel(const std::string& label) {
    startButton->object().child(0).get_component<engine::Text>()->set_text(label);
}

engine::Object& EventDialog::RideControl() const {
    return object().child(0).child(1);
}

// The strings are the names by which controls reach these methods, so renaming one breaks its
// bindings. EndGame is virtual, so an override is reached through the same entry.
const engine::HandlerTable* EventDialog::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("LoadDag", &EventDialog::LoadDag)
                                  .add("Ngame", &EventDialog::Ngame)
                                  .add("Rgame", &EventDialog::Rgame)
                                  .add("Loadevents", &EventDialog::Loadevents)
                                  .add("CloseTalk", &EventDialog::CloseTalk)
                                  .add("Checkhelp", &EventDialog::Checkhelp)
                                  .add("Checknone", &EventDialog::Checknone)
                                  .add("EndGame", &EventDialog::EndGame)
                                  .add("Resw", &EventDialog::Resw)
                                  .add("FadeOff", &EventDialog::FadeOff);
    return &table;
}
