#include "course_fixture.h"

#include "game/results/time_bonus_gate.h"

namespace coursetest {
namespace {

const std::vector<Vec3> kRingPlaces = {{0, 0, 10}, {10, 0, 10}, {10, 0, 0}};

// A checkpoint race (mode 5) whose three rings are the nodes of the avatar's route.
struct CheckpointRace : CourseScene {
    RaceRunner* avatarRunner = nullptr;
    std::vector<ObjectRef>& rings;

    CheckpointRace() : CourseScene(5), rings(course->checkpointRings) {
        Route("RingRoute", kRingPlaces, true);
        avatarRunner = &AvatarRunner();
        course->Resetchecks();
    }
    bool Shows(int i) { return rings[i]->active_self(); }
    bool Open(int i) { return ColliderOf(rings[i]).enabled(); }
    bool Looks(int i, int look) { return RendererOf(rings[i]).shared_material() == course->ringMaterials[look]; }
};

TEST(CheckpointRings, TheAvatarsRunnerTakesItsRouteNodesAsTheRings) {
    CheckpointRace s;
    const Object& route = *s.world.find("RingRoute");
    ASSERT_EQ(s.rings.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.rings[i].get(), &route.child(i));
}

TEST(CheckpointRings, PassingMovesTheCurrentAndPreviewRolesOnWithoutWrapping) {
    CheckpointRace s;
    EXPECT_TRUE(s.Shows(0) && s.Looks(0, 2) && s.Open(0));
    EXPECT_TRUE(s.Shows(1) && s.Looks(1, 3) && !s.Open(1));
    EXPECT_FALSE(s.Shows(2));

    s.course->NextCheck();
    EXPECT_FALSE(s.Shows(0));
    EXPECT_TRUE(s.Shows(1) && s.Looks(1, 2) && s.Open(1));
    EXPECT_TRUE(s.Shows(2) && s.Looks(2, 3) && !s.Open(2));
    EXPECT_EQ(s.course->currentRingRenderer.get(), &s.RendererOf(s.rings[1]));
    EXPECT_EQ(s.course->nextRingRenderer.get(), &s.RendererOf(s.rings[2]));
    EXPECT_TRUE(s.course->checkpointBurst->is_playing());

    s.course->NextCheck();
    EXPECT_TRUE(s.Shows(2) && s.Looks(2, 2) && s.Open(2));
    s.course->NextCheck();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.Shows(i)) << i;
    EXPECT_EQ(s.cues("checkpoint"), 3u);

    s.course->NextCheck();  // all passed: nothing more
    EXPECT_EQ(s.course->checkpointIndex, 3);
    EXPECT_EQ(s.cues("checkpoint"), 3u);
}

TEST(CheckpointRings, AfterAResetOnlyTheCurrentRingCanBePassed) {
    CheckpointRace s;
    s.MoveAvatar(kRingPlaces[0]);
    ASSERT_EQ(s.course->checkpointIndex, 1);  // ring 1 is now current, its collider on
    s.MoveAvatar(Vec3(-20, 0, 0));
    s.course->Resetchecks();
    EXPECT_TRUE(s.Looks(1, 3));
    EXPECT_FALSE(s.Open(1));

    s.MoveAvatar(kRingPlaces[1]);  // the preview ring: skipping ring 0 counts for nothing
    EXPECT_EQ(s.course->checkpointIndex, 0);
    EXPECT_EQ(s.cues("checkpoint"), 1u);

    // Even a preview ring whose collider is on again does not count out of turn.
    s.MoveAvatar(Vec3(-20, 0, 0));
    s.ColliderOf(s.rings[1]).set_enabled(true);
    s.MoveAvatar(kRingPlaces[1]);
    EXPECT_EQ(s.course->checkpointIndex, 0);

    s.MoveAvatar(kRingPlaces[0]);
    EXPECT_EQ(s.course->checkpointIndex, 1);
}

TEST(CheckpointRings, TheLastRingPassedCountsOneLapUntilTheRingsAreReset) {
    CheckpointRace s;
    EventController& controller = s.controller(s.runner);
    for (const Vec3& at : kRingPlaces) s.MoveAvatar(at);
    EXPECT_EQ(s.course->checkpointIndex, 3);
    EXPECT_TRUE(controller.lapDone);
    EXPECT_EQ(s.avatarRunner->lapsDone, 1.0f);

    // The controller takes the lap in its own time; the runner does not count it again.
    controller.lapDone = false;
    s.Frames(10);
    EXPECT_FALSE(controller.lapDone);
    EXPECT_EQ(s.avatarRunner->lapsDone, 1.0f);

    s.course->Resetchecks();
    s.MoveAvatar(Vec3(-20, 0, 0));
    for (const Vec3& at : kRingPlaces) s.MoveAvatar(at);
    EXPECT_TRUE(controller.lapDone);
    EXPECT_EQ(s.avatarRunner->lapsDone, 2.0f);
}

TEST(CheckpointRings, AnOpponentPassingARingDoesNotMoveThemOn) {
    CheckpointRace s;
    Object& rival = s.Make("Rival", nullptr, Vec3(-20, 0, 0));
    rival.set_tag(std::string(SceneNames::racerTag));
    CourseScene::Body(rival);
    CourseScene::Sphere(rival, 0.4f, false);
    rival.add<RaceRunner>([](RaceRunner& r) { r.set_enabled(false); });  // only its trigger entry counts
    rival.transform().set_position(kRingPlaces[0]);
    s.Frames(2);
    EXPECT_EQ(s.course->checkpointIndex, 0);
}

// --- Point rings of the ring flights -------------------------------------------------------------

struct RingFlight : CourseScene {
    std::vector<ObjectRef>& rings;

    RingFlight() : CourseScene(2), rings(course->pointRings) {
        for (int i = 0; i < 3; ++i) {
            Object& ring = WithChildren("PointRing" + std::to_string(i), 1);
            Object& gate = ring.child(0);
            gate.add<engine::MeshRenderer>();
            Sphere(gate, 1.0f, true);
            gate.add<TimeBonusGate>();
            rings.emplace_back(&ring);
        }
        course->Resetpoint();
    }
    ObjectRef Part(int i) { return ObjectRef(&rings[i]->child(0)); }
    bool Shows(int i) { return rings[i]->active_self(); }
    bool Open(int i) { return ColliderOf(Part(i)).enabled(); }
    bool Looks(int i, int look) { return RendererOf(Part(i)).shared_material() == course->ringMaterials[look]; }
};

TEST(PointRings, PassingMovesTheCurrentAndPreviewRolesOnWithoutWrapping) {
    RingFlight s;
    EXPECT_TRUE(s.Shows(0) && s.Looks(0, 0) && s.Open(0));
    EXPECT_TRUE(s.Shows(1) && s.Looks(1, 1) && !s.Open(1));
    EXPECT_FALSE(s.Shows(2));

    s.course->Nextpoint();
    EXPECT_FALSE(s.Shows(0));
    EXPECT_TRUE(s.Shows(1) && s.Looks(1, 0) && s.Open(1));
    EXPECT_TRUE(s.Shows(2) && s.Looks(2, 1) && !s.Open(2));
    s.course->Nextpoint();
    s.course->Nextpoint();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.Shows(i)) << i;
    EXPECT_EQ(s.cues("checkpoint"), 3u);
    s.course->Nextpoint();
    EXPECT_EQ(s.cues("checkpoint"), 3u);
}

TEST(PointRings, AfterAResetThePreviewRingIsClosedWhateverTheLastFlightLeft) {
    RingFlight s;
    s.course->Nextpoint();  // ring 1 current, open
    s.course->Resetpoint();
    EXPECT_TRUE(s.Shows(0) && s.Open(0));
    EXPECT_TRUE(s.Shows(1) && s.Looks(1, 1) && !s.Open(1));
    EXPECT_EQ(s.course->pointRingIndex, 0);
}

TEST(PointRings, TheEndOfAFlightClosesTheCurrentRing) {
    RingFlight s;
    s.course->Nextpoint();
    s.course->Resetppoints();
    EXPECT_FALSE(s.Open(1));
    EXPECT_TRUE(s.Shows(1));

    s.course->Resetpoint();
    s.course->Resetppointsb();  // the checkpoint race's end changes nothing
    EXPECT_TRUE(s.Open(0));
}

// The end of a challenge closes the gates of its own layout, and nothing else: a later ring
// flight, or a challenge elsewhere, can still be won. Laying the challenge out again opens them.
TEST(ChallengeGates, AChallengesEndClosesOnlyItsOwnGatesAndItsSetUpOpensThemAgain) {
    RingFlight s;
    s.course->GetPos(0);  // the ring flight's layout, mode 2
    s.Seconds(3.5);
    auto gate = [&](const std::string& name, int mode) -> Object& {
        Object& g = s.Make(name, &s.layout(EventCourse::LayoutIndex(mode)).child(0));
        g.add<engine::MeshRenderer>();
        CourseScene::Sphere(g, 1.0f, true);
        g.add<TimeBonusGate>();
        return g;
    };
    Object& own = gate("Own gate", 14);
    Object& other = gate("Other challenge's gate", 12);
    ASSERT_TRUE(s.Open(0));

    CurrentGameState(s.world).gameMode = 14;
    s.course->GetPos(0);
    s.Frames(1);
    s.course->Resetppointsc();
    EXPECT_FALSE(s.ColliderOf(ObjectRef(&own)).enabled());
    EXPECT_TRUE(s.ColliderOf(ObjectRef(&other)).enabled());
    EXPECT_TRUE(s.Open(0));  // the flight's current ring

    // A gate passed in the run switched its look off too.
    s.RendererOf(ObjectRef(&own)).set_enabled(false);
    s.Seconds(3.5);  // placements are allowed again
    s.course->GetPos(0);
    EXPECT_TRUE(s.ColliderOf(ObjectRef(&own)).enabled());
    EXPECT_TRUE(s.RendererOf(ObjectRef(&own)).enabled());
}

}  // namespace
}  // namespace coursetest
