#include "course_fixture.h"

#include <cmath>

#include "game/state/duel_ranking.h"
#include "game/state/race_ranking.h"

namespace coursetest {
namespace {

// Runners standing still whose gates passed are set by hand: the gates decide, all else is
// equal.
struct Standings : CourseScene {
    Object* manager = nullptr;
    std::vector<Object*> runners;  // entry 0 is the avatar

    explicit Standings(const std::vector<int>& gates) : CourseScene(4) {
        for (std::size_t i = 0; i < gates.size(); ++i) {
            Object& o = i == 0 ? *runner : Make("Opponent" + std::to_string(i));
            if (i > 0) o.set_tag(std::string(SceneNames::racerTag));
            o.add<RaceRunner>([&](RaceRunner& r) {
                r.set_enabled(false);
                r.gatesPassed = gates[i];
            });
            runners.push_back(&o);
        }
        manager = &Make("GameManager");
        manager->add<RaceRanking>([&](RaceRanking& r) { r.runnerObjects = Refs(); });
        manager->add<DuelRanking>([&](DuelRanking& r) { r.runnerObjects = Refs(); });
    }
    std::vector<ObjectRef> Refs() {
        std::vector<ObjectRef> out;
        for (Object* o : runners) out.emplace_back(o);
        return out;
    }
    RaceRanking& race() { return *manager->get_component<RaceRanking>(); }
    DuelRanking& duel() { return *manager->get_component<DuelRanking>(); }
    void SetGates(std::size_t i, int gates) { CourseScene::RunnerOf(*runners[i]).gatesPassed = gates; }
};

TEST(RaceRanking, TheAvatarsPlaceIsOnePlusTheRunnersAheadOfIt) {
    Standings s({8, 5, 9, 7, 3});
    s.race().ManualUpdate();
    EXPECT_EQ(s.race().playerPlace, 2);
    ASSERT_EQ(s.race().runnerObjects.size(), 5u);
    EXPECT_EQ(s.race().runnerObjects[0].get(), s.runners[2]);  // sorted in place, furthest first
    EXPECT_EQ(s.race().runnerObjects[4].get(), s.runners[4]);
}

TEST(RaceRanking, RanksFirstAfterATenthOfASecondThenEveryFifth) {
    Standings s({8, 5, 9, 7, 3});
    s.race().playerPlace = 4;  // left from the last race
    s.race().Startrace();
    s.Frames(4);  // 0.08 s
    EXPECT_EQ(s.race().playerPlace, 4);
    s.Frames(1);  // 0.1 s
    EXPECT_EQ(s.race().playerPlace, 2);
    s.SetGates(0, 10);
    s.Frames(9);  // 0.28 s
    EXPECT_EQ(s.race().playerPlace, 2);
    s.Frames(1);  // 0.3 s
    EXPECT_EQ(s.race().playerPlace, 1);
}

TEST(RaceRanking, OneStopEndsEverySchedule) {
    Standings s({8, 5, 9});
    s.race().Startrace();
    s.race().Startrace();  // the event start asks once per character
    s.Frames(10);
    EXPECT_EQ(s.race().playerPlace, 2);
    s.race().Stoprace();
    s.SetGates(0, 10);
    s.Seconds(1.0);
    EXPECT_EQ(s.race().playerPlace, 2);
}

TEST(DuelRanking, OnlyTheFirstTwoCanHoldTheAvatarsPlace) {
    Standings s({1, 5, 9});
    s.duel().playerPlace = 1;
    s.duel().ManualUpdate();
    EXPECT_EQ(s.duel().playerPlace, 1);  // third: kept as it was
    s.SetGates(0, 6);
    s.duel().ManualUpdate();
    EXPECT_EQ(s.duel().playerPlace, 2);
}

TEST(RaceRanking, RunnersRankByLapsThenGatesThenTheWaySinceTheirLastGate) {
    // Gates 10 m apart along the x axis; the avatar is entry 0 of each row, the opponent entry 1.
    CourseScene s(4);
    s.Route("Line", {{0, 0, 0}, {30, 0, 0}});
    s.Gates({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    struct Runner {
        float laps;
        int gates;
        float x;
    };
    const struct {
        Runner avatar, other;
        int place;
    } cases[] = {
        {{1, 0, -5}, {0, 3, 25}, 1},   // a lap more outweighs any gates
        {{0, 2, 10.5f}, {0, 1, 19}, 1},  // a gate more outweighs a long way since the last one
        {{0, 1, 4}, {0, 1, 6}, 2},     // the same gates: the further past the last one leads
        {{0, 0, -2}, {0, 0, -8}, 1},   // before the first gate: the nearer to it leads
        {{2, 1, 13}, {2, 1, 13.5f}, 2},
    };
    RaceRunner& avatar = s.AvatarRunner();
    for (const auto& c : cases) {
        // Standing at its place, not running: its runner is on but its run animation is not.
        Object& other = s.Racer("Opponent", Vec3(c.other.x, 0.0f, 0.0f));
        CourseScene::RunnerOf(other).set_enabled(true);
        s.runner->transform().set_position(Vec3(c.avatar.x, 0.0f, 0.0f));
        const std::pair<RaceRunner*, const Runner*> runners[] = {{&avatar, &c.avatar},
                                                                 {&CourseScene::RunnerOf(other), &c.other}};
        for (auto [r, set] : runners) {
            r->lapsDone = set->laps;
            r->gatesPassed = r->nextGateIndex = set->gates;
        }
        RaceRanking& ranking = s.Make("Ranking").add<RaceRanking>(
            [&](RaceRanking& r) { r.runnerObjects = {ObjectRef(&other), ObjectRef(s.runner)}; });
        ranking.ManualUpdate();
        EXPECT_EQ(ranking.playerPlace, c.place) << c.avatar.laps << " " << c.avatar.gates << " " << c.avatar.x;
    }
}

TEST(RaceRanking, TheAvatarsPlaceStandsOnceItsEventHasEnded) {
    Standings s({5, 3, 9});
    EventController& events = *s.runner->get_component<EventController>();
    events.eventRunning = true;
    s.race().Startrace();
    s.Frames(5);
    EXPECT_EQ(s.race().playerPlace, 2);
    events.eventRunning = false;  // the avatar's finish
    s.SetGates(1, 12);
    s.Frames(10);
    EXPECT_EQ(s.race().playerPlace, 2);
    events.eventRunning = true;  // the next lap of a checkpoint race runs
    s.Frames(10);
    EXPECT_EQ(s.race().playerPlace, 3);
}

TEST(RaceRanking, ARunnerWithoutItsRunnerEndsTheRankingWithTheListAsItWas) {
    Standings s({8, 5, 9});
    s.missingExpected = true;
    s.runners[1]->get_component<RaceRunner>()->set_enabled(false);
    s.world.destroy(*s.runners[1]->get_component<RaceRunner>());
    s.race().Startrace();
    s.Frames(5);
    EXPECT_EQ(s.race().runnerObjects[0].get(), s.runners[0]);
    EXPECT_EQ(s.race().playerPlace, 0);
}

// --- A race run for real: the avatar scripted round the square, a racer on its animation ----------

const std::vector<Vec3> kSquare = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};

// The avatar's way: 1 m outside the racer's square, 8 m a second, starting at its last corner.
Vec3 AvatarAt(float seconds) {
    const Vec3 corners[] = {{-1, 0, -1}, {11, 0, -1}, {11, 0, 11}, {-1, 0, 11}};
    float d = std::fmod(8.0f * seconds, 48.0f);
    const int side = static_cast<int>(d / 12.0f);
    const float along = (d - 12.0f * side) / 12.0f;
    return corners[side] + (corners[(side + 1) % 4] - corners[side]) * along;
}

TEST(RaceRanking, TheAvatarsFinishedLapsCountAsTheRacersDo) {
    CourseScene s(3);
    s.Route("Square", kSquare);
    s.Gates(kSquare);
    Object& racer = s.Racer("Racer1", Vec3(0.0f));
    s.runner->transform().set_position(AvatarAt(0.0f));
    RaceRunner& avatar = s.AvatarRunner();
    Object& manager = s.Make("GameManager");
    RaceRanking& ranking = manager.add<RaceRanking>(
        [&](RaceRanking& r) { r.runnerObjects = {ObjectRef(s.runner), ObjectRef(&racer)}; });

    CourseScene::Start(racer);
    avatar.Resetpoints();
    CourseScene::RunnerOf(racer).speedStep = 0.0f;
    CourseScene::AnimatorOf(racer).set_float(RacerAnimNames::speedParam, 1.0f);  // 4 m a second
    ranking.Startrace();

    std::vector<int> places;
    float lapAt = 0.0f;
    for (int frame = 1; frame <= 450; ++frame) {  // 9 s
        const float t = static_cast<float>(frame * kFrame);
        s.runner->transform().set_position(AvatarAt(t));
        s.Frames(1);
        if (frame % 50 == 0 && frame >= 100) places.push_back(ranking.playerPlace);
        if (lapAt == 0.0f && avatar.lapsDone == 1.0f) lapAt = t;
    }
    // The avatar laps in about 6 s; the racer has not finished its first lap by 9 s.
    EXPECT_NEAR(lapAt, 6.0f, 0.3f);
    EXPECT_EQ(CourseScene::RunnerOf(racer).lapsDone, 0.0f);
    EXPECT_GT(CourseScene::RunnerOf(racer).gatesPassed, 1);
    // Once the avatar is through the first gate it leads, also after its lap (2 s to 9 s).
    EXPECT_EQ(places, std::vector<int>(8, 1));
}

}  // namespace
}  // namespace coursetest
