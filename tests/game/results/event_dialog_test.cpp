/*
 * Checks what the talk panel offers and does, by pressing the controls of a small world that
 * HostScene builds anew for a test or a table row. A test usually prepares the store or the
 * player, calls Talk to fill the panel, and reads the title, the line, the labels and which
 * controls are shown. Start then goes on from the filled panel and changes the game mode or runs
 * the lift. Expected lines are cell names such as "dialogLines[0]", because the scene overwrites
 * the text tables with them. Store values are written before Talk, since filling the panel is what
 * reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/handlers.h"
#include "event_host_fixture.h"
#include "tests/support/temp_dir.h"

namespace hosttest {
namespace {

// The value is the text "dialogLines[0]", the name the scene stamps into that cell, so a match
// proves which table entry the locked offer took.
const std::string dialogLocked = HostScene::Entry("dialogLines", 0);

// One row per offer: the world is built for the area, the flags are stored, and the host is then
// talked to.
struct OfferCase {
    int area;
    int host;
    /// Stored open flags (mode, area) of the difficulty played.
    std::vector<std::pair<int, int>> flags;
    bool open;
    // Read only when the offer is open; locked rows leave it empty because they are compared with
    // dialogLocked instead.
    const char* introTable;
};

// Without a start zone, host i offers event i + 3, and the unlock flag is kept under that same
// number. In area 1, host 1 gives 1 + 3 = 4, so the flag (4, 1) opens it while (4, 2) does not.
TEST(EventDialog, OffersAnOpenOrALockedEventInTheFirstThreeAreas) {
    const OfferCase cases[] = {
        {0, 1, {}, true, "introLinesRace"},  // area 0 is open whatever is stored
        {0, 7, {}, true, "introLinesSitupDuel"},
        {1, 1, {}, false, ""},
        {1, 1, {{4, 1}}, true, "introLinesRace"},
        {1, 1, {{4, 2}}, false, ""},  // another area's flag
        {1, 2, {{5, 1}}, true, "introLinesCheckpointRace"},
        {2, 2, {{5, 2}}, false, ""},  // the checkpoint race of area 2 stays locked
        {2, 3, {{6, 2}}, true, "introLinesJumpDuel"},
        {2, 0, {{3, 2}}, true, "introLinesObstacleRace"},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.area) + " host " + std::to_string(c.host));
        HostScene s({.area = c.area});
        // The flags go in before Talk, because the press fills the panel and decides then whether
        // the offer is open.
        for (auto [mode, area] : c.flags) s.SetFlag(mode, area);
        s.Talk(c.host);

        EXPECT_TRUE(s.panel->active_self());
        EXPECT_EQ(s.dialog->eventNumber, c.host + 3);
        EXPECT_EQ(s.dialog->unlocked, c.open ? 1 : 0);
        EXPECT_EQ(s.Title(), HostScene::Titled(c.host, c.area));
        // Hosts 0 to 2 offer the races. They have a label of their own on the start control and
        // are the hosts that show the choice of direction.
        const bool race = c.host <= 2;
        if (c.open) {
            EXPECT_TRUE(HostScene::FromIntro(s.Line(), c.introTable, c.area)) << s.Line();
            EXPECT_TRUE(s.StartShown());
            EXPECT_EQ(s.StartLabel(), race ? DialogTexts::raceStartLabel : DialogTexts::startLabel);
            EXPECT_EQ(s.directionChoice->active_self(), race);
        } else {
            EXPECT_EQ(s.Line(), dialogLocked);
            EXPECT_FALSE(s.StartShown());
            EXPECT_FALSE(s.directionChoice->active_self());
            // A locked offer must not start by a press either: the press reports false and the
            // mode stays at 1, the value the scene began with.
            EXPECT_FALSE(s.Start());
            EXPECT_EQ(s.state->gameMode, 1);
        }
    }
}

TEST(EventDialog, LocksEveryHostEventFromAreaThreeOnWhateverIsStored) {
    for (int area = 3; area <= 9; ++area) {
        HostScene s({.area = area});
        // Modes 2 to 11 cover the numbers the nine hosts can offer here, so no flag is left that
        // could explain a locked panel.
        for (int mode = 2; mode <= 11; ++mode) s.SetFlag(mode, area);
        for (int host = 0; host < 9; ++host) {
            SCOPED_TRACE("area " + std::to_string(area) + " host " + std::to_string(host));
            // The panel is not closed between hosts; each press fills it again, so one world
            // serves all nine.
            s.Talk(host);
            EXPECT_EQ(s.dialog->unlocked, 0);
            EXPECT_EQ(s.Title(), HostScene::Titled(host, area));
            EXPECT_EQ(s.Line(), dialogLocked);
            EXPECT_FALSE(s.StartShown());
        }
    }
}

TEST(EventDialog, OffersKeysPerDifficulty) {
    HostScene s({.area = 1, .difficulty = 2});
    // The last argument stores the flag under difficulty 0 while the scene plays difficulty 2, so
    // the first Talk must still find the event locked.
    s.SetFlag(4, 1, 1, 0);
    s.Talk(1);
    EXPECT_EQ(s.dialog->unlocked, 0);
    s.SetFlag(4, 1, 1, 2);
    s.Talk(1);
    EXPECT_EQ(s.dialog->unlocked, 1);
}

// The results keep both ring flights' unlocks under mode 11; the offer reads that key, so a
// won flight opens the next area's flight host.
TEST(EventDialog, RingFlightOfferInAreasOneAndTwoOpensFromTheModeElevenKey) {
    for (int area : {1, 2}) {
        SCOPED_TRACE("area " + std::to_string(area));
        {
            HostScene s({.area = area});
            // Host 8 offers event number 2, yet a flag under mode 2 must not open it. The next
            // scene sets mode 11 alone and does open.
            s.SetFlag(2, area);
            s.Talk(8);
            EXPECT_EQ(s.dialog->eventNumber, 2);
            EXPECT_EQ(s.dialog->unlocked, 0);
            EXPECT_EQ(s.Line(), dialogLocked);
        }
        // A second world starts with an empty set of flags, so the mode 11 key is the single one
        // stored here.
        HostScene s({.area = area});
        s.SetFlag(11, area);
        s.Talk(8);
        EXPECT_EQ(s.dialog->eventNumber, 2);
        EXPECT_EQ(s.dialog->unlocked, 1);
        EXPECT_EQ(s.Title(), HostScene::Titled(8, area));
        EXPECT_TRUE(HostScene::FromIntro(s.Line(), "introLinesFlight", area)) << s.Line();
        ASSERT_TRUE(s.Start());
        // The flight starts from the host's own index: the bird's mode 11.
        EXPECT_EQ(s.state->gameMode, 11);
        EXPECT_EQ(s.gameManager().setUps, 1);
    }
}

TEST(EventDialog,
     TheFirstStartZoneThePlayerStandsInShiftsTheOfferAndTheOfferStaysWhenThePlayerLeaves) {
    HostScene s;
    s.EnterZone(2);
    s.Talk(0);
    // Host 0, plus the offset 3 of zone 2, plus 3 gives 6, the jump duel. Outside the zones the
    // same host would offer 3.
    EXPECT_EQ(s.dialog->eventNumber, 0 + 3 + 3);
    EXPECT_TRUE(HostScene::FromIntro(s.Line(), "introLinesJumpDuel", 0)) << s.Line();

    // Zones 1 and 3 overlap: the lower-numbered one decides.
    s.zones[1]->transform().set_position(HostScene::ZonePlace(3));
    // Takes the player out of zone 2, which lies at x = 30, before the entry into the two volumes
    // that now share x = 40.
    s.MoveTo(HostScene::home);
    s.EnterZone(3);
    ASSERT_TRUE(s.zones[1]->get_component<EventStartZone>()->inside);
    ASSERT_TRUE(s.zones[3]->get_component<EventStartZone>()->inside);
    s.Talk(0);
    // Zone 1 has offset 2, so the offer is 0 + 2 + 3 = 5. Had zone 3 decided, its offset 4 would
    // have given 7.
    EXPECT_EQ(s.dialog->eventNumber, 0 + 2 + 3);
    const std::string line = s.Line();

    s.MoveTo(HostScene::home);
    EXPECT_FALSE(s.zones[1]->get_component<EventStartZone>()->inside);
    EXPECT_EQ(s.dialog->eventNumber, 5);
    EXPECT_EQ(s.Line(), line);
    // The start uses the number kept in the panel and not the player's present place: standing at
    // home, host 0 would otherwise give mode 3.
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.state->gameMode, 5);
}

struct ChallengeCase {
    int challenge;  // 0..4: modes 12..16
    int gems;
    bool open;
};

TEST(EventDialog, ChallengesOpenByTheCollectiblesFound) {
    // The rows sit at the edges of the limits: 49 gems keep challenge 0 shut and 50 open it, 99
    // and 100 do the same for challenge 1, and 299 and 300 for challenge 4.
    const ChallengeCase cases[] = {{0, 0, false},   {0, 49, false},  {0, 50, true},
                                   {1, 99, false},  {1, 100, true},  {2, 150, true},
                                   {3, 199, false}, {4, 299, false}, {4, 300, true}};
    for (const ChallengeCase& c : cases) {
        SCOPED_TRACE("challenge " + std::to_string(c.challenge) + " gems " +
                     std::to_string(c.gems));
        // Area 5: the challenges do not follow the host events' area rule.
        HostScene s({.area = 5, .zoneOffsets = {9, 10, 11, 12, 13}});
        s.world.store().set_int(StoreKeys::collectiblesFoundCount, c.gems);
        s.EnterZone(c.challenge);
        s.Talk(0);
        EXPECT_EQ(s.dialog->eventNumber, 12 + c.challenge);
        // Titles are indexed by the event number less 3, hence 9 + challenge. Unlike host events,
        // a challenge title carries no area number.
        EXPECT_EQ(s.Title(), DialogTexts::eventTitles[static_cast<std::size_t>(9 + c.challenge)]);
        EXPECT_EQ(s.StartShown(), c.open);
        const int k = c.challenge;
        if (c.open) {
            // Each challenge owns two neighbouring entries, the even one for locked and the odd
            // one for open. Challenge 4 with 300 gems shows entry 9.
            EXPECT_EQ(s.Line(), HostScene::Entry("challengeLockLines", 2 * k + 1));
        } else {
            // A locked challenge puts the gem count in front of its entry: with 99 gems, challenge
            // 1 shows the prefix, "99", the infix and entry 2.
            EXPECT_EQ(s.Line(), std::string(DialogTexts::lockCountPrefix) + std::to_string(c.gems) +
                                    std::string(DialogTexts::lockCountInfix) +
                                    HostScene::Entry("challengeLockLines", 2 * k));
        }
    }
}

TEST(EventDialog, FillingThePanelBanksTheRunCountersOnce) {
    HostScene s({.difficulty = 1});
    // A stored total that is not zero shows that banking adds to it: 1000 + 120 = 1120. The
    // repetitions start without a total and end at 7.
    s.world.store().set_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 1), 1000);
    s.body().stepCount = 120;
    s.body().repCount = 7;
    s.Talk(1);
    EXPECT_EQ(s.Int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 1)), 1120);
    EXPECT_EQ(s.Int(StoreKeys::DifficultyKey(StoreKeys::repsTotal, 1)), 7);
    EXPECT_EQ(s.body().stepCount, 0);
    EXPECT_EQ(s.body().repCount, 0);
    // The first fill set the counters back to 0, so a second one must add nothing. Without that
    // reset the total would grow with every talk.
    s.Talk(1);
    EXPECT_EQ(s.Int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 1)), 1120);
    EXPECT_EQ(s.Int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 0)), 0);
}

// The steps of a whole free roam, banked when a host's panel opens, are on disk at once.
TEST(EventDialog, BankedStepsAreOnDiskAtOnce) {
    // Declared before the scene so that it is destroyed after it: the scene's store still has the
    // file open until then.
    testsupport::TempDir dir;
    HostScene s({.difficulty = 1});
    ASSERT_TRUE(s.world.store().open(dir.path() / "settings.db"));
    s.body().stepCount = 120;
    s.Talk(1);
    // A second store reads the file while the scene's own is still open, so the value cannot come
    // from the scene's memory.
    engine::Store disk;
    ASSERT_TRUE(disk.open(dir.path() / "settings.db"));
    EXPECT_EQ(disk.get_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 1), 0), 120);
}

// Forward, the mode is host + 3. A reversed race adds 16, so host 1 goes from 4 to 20, while host
// 3 stays at 6.
struct StartCase {
    int host;
    bool reversed;
    int mode;
};

TEST(EventDialog, StartingWritesTheGameModeAndStartsTheEvent) {
    const StartCase cases[] = {{0, false, 3}, {0, true, 19}, {1, false, 4}, {1, true, 20},
                               {2, true, 21}, {3, true, 6},  {7, false, 10}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE("host " + std::to_string(c.host) + (c.reversed ? " reversed" : ""));
        HostScene s({.area = 2});
        for (int mode = 3; mode <= 10; ++mode) s.SetFlag(mode, 2);
        s.SetFlag(5, 2);
        s.Talk(c.host);
        if (c.host == 2) {
            // The checkpoint race is locked in area 2; it is offered from area 0 below.
            EXPECT_FALSE(s.Start());
            continue;
        }
        // Called directly and not through its button, so that host 3, whose choice of direction is
        // hidden, gets the reversed setting too.
        if (c.reversed) s.dialog->Rgame();
        ASSERT_TRUE(s.Start());

        EXPECT_EQ(s.state->gameMode, c.mode);
        EXPECT_EQ(s.gameManager().setUps, 1);
        EXPECT_EQ(s.manager->get_component<CoinsDouble>()->hidden, 1);
        EXPECT_FALSE(s.preEvent->active_self());
        // Of the ten area groups just the one of the area played may stay active, here index 2.
        for (int a = 0; a < 10; ++a)
            EXPECT_EQ(s.areaGroups[static_cast<std::size_t>(a)]->active_self(), a == 2) << a;
        EventController& runner = s.runnerController();
        for (auto* label : {&runner.minutesText, &runner.secondsText, &runner.hundredthsText}) {
            EXPECT_FALSE((*label)->enabled());
            EXPECT_FALSE((*label)->object().active_self());
        }
        EXPECT_EQ(s.body().motionStyle, 1);
        EXPECT_FLOAT_EQ(s.body().jumpLift, 320.0f);
        EXPECT_FLOAT_EQ(s.body().leapSpeed, 3.2f);
        EXPECT_FLOAT_EQ(s.body().leapDuration, 1.0f);
        EXPECT_TRUE(s.dialogFader->active_self());
        EXPECT_TRUE(s.dialogFader->child(0).get_component<engine::Animator>()->is_state(
            DialogTexts::fadeStateName));
        // The panel stays until the course's intro panel takes its place.
        EXPECT_TRUE(s.panel->active_self());
        // The runner's transition goes 3 s later.
        s.playerFader->set_active(true);
        // The two runs stop on either side of the delay: 2.9 s is still before 3 s, and 2.9 + 0.2
        // = 3.1 s is past it.
        s.Run(2.9);
        EXPECT_TRUE(s.playerFader->active_self());
        s.Run(0.2);
        EXPECT_FALSE(s.playerFader->active_self());
    }
    // A default scene plays area 0, where the checkpoint race is open: 2 + 3 + 16 = 21.
    HostScene s;
    s.Talk(2);
    s.Reverse(true);
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.state->gameMode, 21);
}

TEST(EventDialog, TheReversedChoiceIsKeptButOnlyTurnsRaces) {
    HostScene s;
    s.Talk(1);
    s.Reverse(true);
    // Host 3 offers a duel, so the reversed choice made at host 1 has no effect on its mode. The
    // flag itself must survive for the race that follows.
    s.Talk(3);
    EXPECT_FALSE(s.directionChoice->active_self());
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.state->gameMode, 6);
    EXPECT_TRUE(s.dialog->reverseRace);
    s.Talk(0);
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.state->gameMode, 19);
}

TEST(EventDialog, OpeningFreezesThePlayerAndClosingGivesControlBack) {
    HostScene s;
    s.Talk(2);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_FALSE(s.playerAnimator().enabled());
    EXPECT_TRUE(s.openIndicator->active_self());
    EXPECT_FALSE(s.hosts[2]->get_component<EventHost>()->hostMarker->active_self());
    // The player talked to host 2, yet host 0 keeps its third child while hosts 1 to 8 have theirs
    // hidden.
    EXPECT_TRUE(s.hosts[0]->child(2).active_self());
    for (std::size_t i = 1; i < s.hosts.size(); ++i)
        EXPECT_FALSE(s.hosts[i]->child(2).active_self()) << i;
    // Switched off by hand, so that finding the animators enabled after the close proves that
    // closing turned them on.
    for (Object* h : s.hosts) h->get_component<engine::Animator>()->set_enabled(false);

    ASSERT_TRUE(s.controls->child(0).get_component<engine::Button>()->press());
    EXPECT_FALSE(s.panel->active_self());
    EXPECT_TRUE(s.body().enabled());
    EXPECT_TRUE(s.playerAnimator().enabled());
    EXPECT_FALSE(s.StartShown());
    EXPECT_EQ(s.player->get_component<CombinerDouble>()->closedEyes, 1);
    for (Object* h : s.hosts) {
        EXPECT_TRUE(h->child(2).active_self()) << h->name();
        EXPECT_TRUE(h->get_component<engine::Animator>()->enabled()) << h->name();
    }
}

struct LiftCase {
    const char* name;
    bool allSeries;
    bool goUp, goDown;
    float height;
    int area;
    int id;  // 0: the panel stays as it was
};

// The last ride decides before the height does: after a ride down the offer is 101 even at height
// 0, which alone gives 102. Between the ends nothing is offered. Until every series is completed
// the answer is 100, except in area 9, which gives 102 even at the bottom.
TEST(EventDialog, TheLiftOffersARideByItsLastRideItsHeightAndTheArea) {
    const LiftCase cases[] = {
        {"last ride up", true, true, false, 0.0f, 2, 102},
        {"last ride down, though at the top", true, false, true, 0.0f, 2, 101},
        {"at the top", true, false, false, 0.0f, 2, 102},
        {"at the bottom", true, false, false, -364.5784f, 2, 101},
        {"between its ends", true, false, false, -100.0f, 2, 0},
        {"area 9 before every series", false, false, false, -364.5784f, 9, 102},
        {"no ride before every series", false, true, false, 0.0f, 2, 100},
    };
    for (const LiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostScene s({.area = c.area});
        s.gameManager().allSeriesCompleted = c.allSeries;
        Lifter& lifter = *s.lift->get_component<Lifter>();
        lifter.goUp = c.goUp;
        lifter.goDown = c.goDown;
        s.lift->transform().set_position(Vec3(5.0f, c.height, 5.0f));
        // Marker texts make an untouched panel visible: in the row with id 0 both must still read
        // "before".
        s.dialog->dialogTitleText->set_text("before");
        s.dialog->dialogLineText->set_text("before");
        Object& ride = s.controls->child(1);
        ride.set_active(false);

        s.liftSign->get_component<HelpPoint>()->OPhelp();
        if (c.id == 0) {
            EXPECT_EQ(s.Title(), "before");
            EXPECT_EQ(s.Line(), "before");
            EXPECT_EQ(s.dialog->eventIndex, 100);
            EXPECT_FALSE(ride.active_self());
            continue;
        }
        EXPECT_EQ(s.Title(), DialogTexts::liftTitle);
        EXPECT_EQ(s.Line(), HostScene::Entry("helpLines", c.id));
        EXPECT_EQ(s.dialog->eventIndex, c.id);
        EXPECT_EQ(ride.active_self(), c.id != 100);
        EXPECT_EQ(s.StartLabel(), c.id != 100 ? DialogTexts::rideLabel : DialogTexts::noRideLabel);
    }
}

TEST(EventDialog, TheRideControlStartsTheLiftAndClosesThePanel) {
    // Area 9 offers 102 with no series completed and no earlier ride, so nothing else has to be
    // set up.
    HostScene s({.area = 9});
    s.liftSign->get_component<HelpPoint>()->OPhelp();
    ASSERT_EQ(s.dialog->eventIndex, 102);
    ASSERT_TRUE(s.Start());
    const Lifter& lifter = *s.lift->get_component<Lifter>();
    // The scene builds the lift disabled, so an enabled one has been set going by the press. Offer
    // 102 is the ride down.
    EXPECT_TRUE(lifter.enabled());
    EXPECT_FALSE(lifter.goUp);
    EXPECT_TRUE(lifter.goDown);
    EXPECT_FALSE(s.panel->active_self());
    EXPECT_TRUE(s.body().enabled());
    EXPECT_EQ(s.state->gameMode, 1);
    EXPECT_EQ(s.gameManager().setUps, 0);
    // The ride stays in free roam: the pickups stay shown.
    EXPECT_EQ(s.manager->get_component<CoinsDouble>()->hidden, 0);
}

TEST(EventDialog, DelayedStepsPlaceTheIntroPanelAndHideTheTransition) {
    HostScene s;
    s.Talk(1);
    // No event is started here, so the mode that the delayed steps read is set by hand.
    s.state->gameMode = 4;
    s.dialogFader->set_active(true);
    engine::call_handler(*s.dialog, "FadeOff");
    engine::call_handler(*s.dialog, "Resw");
    // The checks fall at 0.98 s, 1.02 s and 1.12 s: the transition goes at about 1 s, and the
    // intro panel appears only after it.
    s.Run(0.98);
    EXPECT_TRUE(s.dialogFader->active_self());
    s.Run(0.04);
    EXPECT_FALSE(s.dialogFader->active_self());
    EXPECT_FALSE(s.intro->active_self());
    s.Run(0.1);
    EXPECT_TRUE(s.intro->active_self());
    // Mode 4 uses marker 2. The markers differ in z, so this position, z = 102, belongs to no
    // other.
    EXPECT_EQ(s.intro->transform().position(), s.introMarkers[2]->transform().position());
    EXPECT_FALSE(s.panel->active_self());
}

TEST(EventDialog, NoticesNameTheEventAndTheirNumber) {
    HostScene s;
    s.Talk(4);
    s.dialog->Checknone(2);
    // Talk left the title ending in "1" for area 0, so the "3", which is 2 + 1, comes from the
    // notice's number.
    EXPECT_EQ(s.Title(), std::string(DialogTexts::eventTitles[4]) +
                             std::string(DialogTexts::titleSeparator) + "3");
    EXPECT_EQ(s.Line(), HostScene::Entry("dialogLines", 2));
}

}  // namespace
}  // namespace hosttest
