/*
 * Checks where the course puts avatars, view rig, characters, layouts, intro and obstacles for a
 * given game mode. GetPos places things at once and sets `placed`; about 3 s later a delayed step
 * shows the intro, marks the host, runs the mode-object group and clears `placed`. While that hold
 * lasts, further GetPos calls move nothing and Setmodes keeps the event's layout. The tests
 * therefore step past 3 s before they ask for another placement. Since each marker has its own
 * place and turn, a position tells which list and index were used.
 */
#include "course_fixture.h"

#include "engine/store/store.h"
#include "game/state/store_keys.h"

namespace coursetest {
namespace {

// --- Events: avatar, view rig, characters, layout, intro ---------------------------------------

struct EventCase {
    const char* what;
    int mode;
    // In the cases below this is the mode less one, as layout 0 belongs to free roam: mode 4 shows
    // child 3 and mode 21 shows child 20.
    int layoutChild;
    int startMarker;
    int characterPlace;
    // Kept apart from characterPlace because slot 3 can stand elsewhere: in mode 21 it goes to
    // marker 21 while the other slots go to marker 20.
    int rivalPlace;  // character slot 3
};

class EventPlacement : public testing::TestWithParam<EventCase> {};

TEST_P(EventPlacement, PutsAvatarCharactersAndLayoutOnTheModesPlaces) {
    const EventCase k = GetParam();
    CourseScene s(k.mode);
    // Slot 6 takes part in this mode's layout and starts hidden; slot 2 does not take part.
    s.layout(k.layoutChild).child(6).set_active(true);
    s.layout(k.layoutChild).child(2).set_active(false);
    // Index 5 is slot 6, as the list counts from 0 and the slots from 1.
    s.characters[5]->set_active(false);

    s.course->GetPos(0);

    // Exactly one layout may be active, so the loop also catches an earlier layout left on.
    for (int i = 0; i < kLayouts; ++i) EXPECT_EQ(s.layout(i).active_self(), i == k.layoutChild) << i;
    ExpectNear(s.runner->transform().position(), StartPlace(k.startMarker));
    ExpectTurn(s.runner->transform().rotation(), MarkerTurn(k.startMarker));
    ExpectTurn(s.hud->transform().rotation(), MarkerTurn(k.startMarker));
    for (int slot = 1; slot <= 9; ++slot) {
        const int place = slot == 3 ? k.rivalPlace : k.characterPlace;
        ExpectNear(s.characters[slot - 1]->transform().position(), CharacterPlace(slot, place));
        ExpectTurn(s.characters[slot - 1]->transform().rotation(), MarkerTurn(place));
        EXPECT_FALSE(s.characters[slot - 1]->child(2).active_self()) << slot;
        EXPECT_TRUE(engine::has(s.characters[slot - 1]->get_component<engine::RigidBody>()->constraints(),
                                engine::Constraints::FreezeRotation));
    }
    EXPECT_TRUE(s.course->characterUsed6);
    EXPECT_FALSE(s.course->characterUsed2);
    EXPECT_TRUE(s.characters[5]->active_self());  // taking part: shown
    EXPECT_TRUE(s.characters[1]->active_self());  // not taking part: never hidden here
    // The event leaves its mode number behind as the spawn index, which the next free-roam
    // placement uses.
    EXPECT_EQ(s.course->freeRoamSpawnIndex, k.mode);
    EXPECT_TRUE(s.course->placed);

    // 3 s later: the intro at the mode's place, the host of the mode marked, the group run.
    s.Seconds(2.9);
    EXPECT_FALSE(s.intro->active_self());
    EXPECT_EQ(s.groupRuns(), 0);
    s.Seconds(0.2);
    ASSERT_TRUE(s.intro->active_self());
    ExpectNear(s.intro->transform().position(), IntroPlace(k.mode - 2));
    for (Object* c : s.characters) {
        const EventHost& host = *c->get_component<EventHost>();
        // The fixture gives slot k the event index k - 1. Mode 4 therefore matches index 1, which
        // is slot 2, even though that slot takes no part in the layout. Mode 21 would need index
        // 18, so no host is marked there.
        const bool current = host.eventIndex + 3 == k.mode;
        EXPECT_EQ(host.hostMarker->active_self(), current) << c->name();
        if (!current) continue;
        EXPECT_FALSE(host.hostMarker->child(0).active_self());
        EXPECT_TRUE(host.hostMarker->child(1).active_self());
    }
    EXPECT_EQ(s.groupRuns(), 1);
    EXPECT_FALSE(s.course->placed);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EventPlacement,
    testing::Values(EventCase{"race", 4, 3, 2, 2, 2}, EventCase{"jump duel", 6, 5, 4, 4, 4},
                    EventCase{"checkpoint race", 5, 4, 3, 3, 3},
                    EventCase{"reversed checkpoint race", 21, 20, 19, 20, 21}),
    [](const testing::TestParamInfo<EventCase>& info) { return "mode" + std::to_string(info.param.mode); });

TEST(EventPlacementIntro, WaitsForNothingOnceTheCountdownHasBegun) {
    CourseScene s(4);
    s.course->GetPos(0);
    // Set after the placement but before the 3 s are up, so the delayed step has to read it when
    // it fires, not when it is scheduled.
    s.controller(s.runner).countdownRunning = true;
    s.Seconds(3.5);
    EXPECT_FALSE(s.intro->active_self());
    // Slot 2 is the host that mode 4 would otherwise mark.
    EXPECT_FALSE(s.characters[1]->get_component<EventHost>()->hostMarker->active_self());
}

TEST(EventPlacementFlight, PutsTheBirdOnItsStartAndTheIntroAtTheBird) {
    CourseScene s(2);
    s.course->GetPos(0);
    ExpectNear(s.bird->transform().position(), StartPlace(9));
    ExpectTurn(s.bird->transform().rotation(), MarkerTurn(9));
    // The runner is not part of a flight event and stays where it was made.
    ExpectNear(s.runner->transform().position(), kRunnerHome);
    EXPECT_TRUE(s.layout(1).active_self());
    ExpectNear(s.characters[0]->transform().position(), CharacterPlace(1, 0));
    s.Seconds(3.1);
    ASSERT_TRUE(s.intro->active_self());
    // In flight the intro takes the place of the bird's child 1, which sits 1 m up and 3 m ahead
    // in the bird's own space, and not an intro marker.
    ExpectNear(s.intro->transform().position(), s.bird->child(1).transform().position());
}

TEST(EventPlacementFreeFlight, MovesOnlyTheBirdsPosition) {
    CourseScene s(17);
    s.course->GetPos(0);
    ExpectNear(s.bird->transform().position(), StartPlace(18));
    // Marker 18 is turned 18 x 5 = 90 degrees, so an unturned bird shows that the marker's
    // rotation was left out.
    ExpectTurn(s.bird->transform().rotation(), engine::identity_rotation());
    ExpectTurn(s.hud->transform().rotation(), engine::identity_rotation());
    // The characters were made at the origin and have not been sent to any marker.
    ExpectNear(s.characters[0]->transform().position(), Vec3(0.0f));
    EXPECT_TRUE(s.layout(16).active_self());
}

// --- Free roam and the hold after a placement ---------------------------------------------------

TEST(FreeRoamPlacement, SpawnsAtTheFirstPlaceThenAtTheLastEventsPlace) {
    CourseScene s(1);
    s.course->GetPos(0);
    // No event has been placed yet, so the spawn index still has its first value, 1.
    ExpectNear(s.runner->transform().position(), SpawnPlace(1));
    ExpectTurn(s.runner->transform().rotation(), engine::identity_rotation());  // position only
    ExpectTurn(s.hud->transform().rotation(), MarkerTurn(1));
    ExpectNear(s.characters[0]->transform().position(), CharacterPlace(1, 0));
    EXPECT_TRUE(s.controller(s.runner).countUpRunning);  // the free-roam stopwatch
    EXPECT_TRUE(s.layout(0).active_self());

    // Lets the hold run out; otherwise the next GetPos would be ignored. The same wait follows the
    // event.
    s.Seconds(3.1);
    s.state().gameMode = 4;
    s.course->GetPos(0);
    s.Seconds(3.1);
    s.state().gameMode = 1;
    s.course->GetPos(0);
    // The event in mode 4 set the spawn index to 4.
    ExpectNear(s.runner->transform().position(), SpawnPlace(4));
}

TEST(PlacementHold, CallsWithinThreeSecondsOfAPlacementOnlyPutOffTheNextOne) {
    CourseScene s(4);
    s.course->GetPos(0);
    s.Seconds(1.0);
    s.runner->transform().set_position(Vec3(7, 0, 7));
    s.course->GetPos(0);  // held: nothing moves
    ExpectNear(s.runner->transform().position(), Vec3(7, 0, 7));
    s.Seconds(2.5);       // 3.5 s after the first
    s.course->GetPos(0);
    ExpectNear(s.runner->transform().position(), StartPlace(2));
    // The held call at 1 s moved nothing, yet its own 3 s wait still ends at 4 s. That gives one
    // run by 3.5 s and two by 4.5 s, while the call made at 3.5 s is not due until 6.5 s.
    EXPECT_EQ(s.groupRuns(), 1);  // the first reset step ran; the second is still waiting
    s.Seconds(1.0);
    EXPECT_EQ(s.groupRuns(), 2);
}

TEST(PlacementHold, KeepsTheEventLayoutAgainstTheFreeRoamLayout) {
    CourseScene s(4);
    s.course->GetPos(0);
    // Setmodes asks for the free-roam layout and mode 1, but during the hold both the layout and
    // the course's mode stay those of the event.
    s.course->Setmodes();
    EXPECT_TRUE(s.layout(3).active_self());
    EXPECT_FALSE(s.layout(0).active_self());
    EXPECT_EQ(s.course->gameMode, 4);

    s.Seconds(3.1);
    s.course->Setmodes();
    EXPECT_TRUE(s.layout(0).active_self());
    EXPECT_FALSE(s.layout(3).active_self());
    EXPECT_EQ(s.course->gameMode, 1);
}

TEST(PlacementHold, EndsEvenWithoutAModeObjectGroup) {
    CourseScene s(4);
    // Without this the scene's destructor would report the missing group as a failure.
    s.missingExpected = true;
    s.course->modeObjectGroup.reset();
    s.course->GetPos(0);
    s.Seconds(3.1);
    // The hold must clear even though the group step cannot run, or later placements would stay
    // blocked.
    EXPECT_FALSE(s.course->placed);
    EXPECT_EQ(s.world.log().missing_counts().size(), 1u);
}

TEST(ArrivingInTheArea, ShowsTheLastEventsCharactersRebuildsThemAndSendsThemHome) {
    CourseScene s(4);
    s.layout(3).child(5).set_active(true);
    s.course->GetPos(0);
    // Hidden after the placement, so Getenem has to bring slot 5 back from the record of who took
    // part and leave slot 7 hidden.
    s.characters[4]->set_active(false);
    s.characters[6]->set_active(false);
    s.course->Getenem();
    EXPECT_TRUE(s.characters[4]->active_self());   // slot 5 took part
    EXPECT_FALSE(s.characters[6]->active_self());  // slot 7 did not
    for (int slot = 1; slot <= 9; ++slot) {
        EXPECT_EQ(s.combiner(slot).rebuilds, 1) << slot;
        // Marker 0 of each slot's own list is its home, whichever place the event gave it.
        ExpectNear(s.characters[slot - 1]->transform().position(), CharacterPlace(slot, 0));
    }
}

TEST(ArrivingInTheArea, SkipsEmptySlots) {
    CourseScene s(4);
    s.course->characters[2].reset();
    s.course->GetPos(0);
    s.course->Getenem();
    // Slot 4 comes after the emptied slot 3, so reaching its home shows that the loops go on past
    // the gap.
    ExpectNear(s.characters[3]->transform().position(), CharacterPlace(4, 0));
    EXPECT_TRUE(s.world.log().missing_counts().empty());
}

// --- Obstacles -----------------------------------------------------------------------------------

TEST(Obstacles, EveryDifficultyButTheEasiestShowsOneObstaclePerSlot) {
    struct Case {
        int mode;
        int difficulty;
    };
    // Modes 3 and 19 have obstacles, each with its own slot list. Difficulty 0 may leave slots
    // empty, while 1 and 2 fill each one. Mode 4 has none, so its slots must stay as they were
    // made.
    for (const Case k : {Case{3, 2}, Case{3, 0}, Case{19, 1}, Case{4, 2}}) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << " difficulty " << k.difficulty);
        CourseScene s(k.mode);
        s.world.store().set_int(StoreKeys::difficulty, k.difficulty);
        std::vector<ObjectRef> slots;
        // The three children start active, so a count of 3 means the slot was not touched. Forty
        // slots give the easiest setting many chances to leave one empty.
        for (int i = 0; i < 40; ++i) slots.emplace_back(&s.WithChildren("Slot" + std::to_string(i), 3));
        (k.mode == 19 ? s.course->obstacleSlotsReversed : s.course->obstacleSlots) = slots;
        s.course->GetPos(0);
        s.course->SetupPuds();
        int empty = 0;
        for (const ObjectRef& slot : slots) {
            int shown = 0;
            // Adds 1 per active child, so `shown` is the number of obstacles visible in this slot.
            for (int i = 0; i < 3; ++i) shown += slot->child(i).active_self();
            if (k.mode == 4) {
                EXPECT_EQ(shown, 3);  // untouched
                continue;
            }
            EXPECT_LE(shown, 1);
            empty += shown == 0;
        }
        if (k.mode == 4) continue;
        if (k.difficulty == 0) EXPECT_GT(empty, 0);
        else EXPECT_EQ(empty, 0);
    }
}

}  // namespace
}  // namespace coursetest
