/*
 * Moves the player in and out of trigger places, or calls the set-up handlers directly, and checks
 * which objects a mode-dependent group and a nearness group then show. The ten course objects are
 * read as one string of ten digits, so a single comparison covers the whole group. The
 * table-driven tests build a new scene per case, write the game mode and a known layout, cause an
 * entry, an exit or a set-up, and read the string back. The layout goes in just before that event,
 * because the group overwrites it.
 */
#include <gtest/gtest.h>

#include <string>

#include "event_host_fixture.h"

namespace hosttest {
namespace {

/// Which of the ten course objects are shown, entry 0 first ('1' shown).
std::string Shown(const HostScene& s) {
    std::string out;
    for (const Object* o : s.modeObjects) out += o->active_self() ? '1' : '0';
    return out;
}

/// A mixed starting layout, so that a group left as it was can be told from one rearranged.
constexpr const char* mixed = "0101010110";
// The layout needs one character per object, as layout[i] is not bounds-checked; a character other
// than '1' hides its object.
void SetLayout(HostScene& s, const std::string& layout) {
    for (std::size_t i = 0; i < s.modeObjects.size(); ++i)
        s.modeObjects[i]->set_active(layout[i] == '1');
}

constexpr const char* all = "1111111111";
constexpr const char* none = "0000000000";
// The challenge object is entry 9, the last digit.
constexpr const char* onlyChallenge = "0000000001";
constexpr const char* butChallenge = "1111111110";

// An expectation of mixed means the group is left alone: mode 0 does so on entry, modes 5 and 21
// on exit.
struct TriggerCase {
    int mode;
    const char* onEntry;
    const char* onExit;  // starting again from the mixed layout
};

TEST(ModeObjectGroup, EnteringAndLeavingFollowTheGameMode) {
    const TriggerCase cases[] = {
        {0, mixed, none},          {1, all, none},
        {2, none, none},           {3, all, none},
        {5, all, mixed},           {10, all, none},
        {11, none, none},          {12, onlyChallenge, none},
        {16, onlyChallenge, none}, {18, onlyChallenge, none},
        {19, all, none},           {21, all, mixed},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        HostScene s;
        s.state->gameMode = c.mode;
        SetLayout(s, mixed);
        s.MoveTo(HostScene::modeGroupPlace);
        EXPECT_EQ(Shown(s), c.onEntry);
        EXPECT_TRUE(s.zonePrompt->active_self());
        EXPECT_EQ(s.modeGroup->get_component<ModeObjectGroup>()->modeCopy, c.mode);

        // Entry has already rearranged the group. Without this reset mode 5 would still read as
        // all after leaving, and its exit, which must change nothing, could not be checked against
        // mixed.
        SetLayout(s, mixed);
        s.MoveTo(HostScene::home);
        EXPECT_EQ(Shown(s), c.onExit);
        EXPECT_FALSE(s.zonePrompt->active_self());
    }
}

TEST(ModeObjectGroup, OnlyThePlayerMovesTheGroup) {
    HostScene s;
    SetLayout(s, mixed);
    Object& ball = s.world.create("Ball");
    ball.add<engine::BoxCollider>();
    ball.add<engine::RigidBody>().set_kinematic(true);
    // The ball stands exactly where the player would, so the unchanged layout shows that the group
    // looks at who entered.
    ball.transform().set_position(HostScene::modeGroupPlace);
    s.Step();
    EXPECT_EQ(Shown(s), mixed);
    EXPECT_FALSE(s.zonePrompt->active_self());
}

struct SetupCase {
    int mode;
    const char* outsideZone;
    const char* insideZone;
};

TEST(ModeObjectGroup, SetUpAfterPlacementByModeAndTheStartZone) {
    const SetupCase cases[] = {
        {0, mixed, mixed},
        {1, butChallenge, onlyChallenge},
        {4, butChallenge, onlyChallenge},
        {10, butChallenge, onlyChallenge},
        {2, none, none},
        {11, none, none},
        {12, onlyChallenge, onlyChallenge},
        {17, onlyChallenge, onlyChallenge},
        {19, all, all},
        {21, all, all},
    };
    for (const SetupCase& c : cases) {
        for (bool inside : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + (inside ? " in the zone" : ""));
            HostScene s;
            ModeObjectGroup& group = *s.modeGroup->get_component<ModeObjectGroup>();
            group.startZone = s.zones[0]->get_component<EventStartZone>();
            // Entering comes before the mode and the layout are written, so what the move itself
            // does to the objects cannot reach the comparison.
            if (inside) s.EnterZone(0);
            s.state->gameMode = c.mode;
            SetLayout(s, mixed);
            group.Setupens();
            EXPECT_EQ(Shown(s), inside ? c.insideZone : c.outsideZone);
        }
    }
    // Without a start zone the set-up is the one outside it.
    HostScene s;
    s.state->gameMode = 4;
    s.modeGroup->get_component<ModeObjectGroup>()->Setupens();
    EXPECT_EQ(Shown(s), butChallenge);
    // Nine objects are shown at this point, so reading none proves that Setens hid them.
    engine::call_handler(*s.modeGroup->get_component<ModeObjectGroup>(), "Setens");
    EXPECT_EQ(Shown(s), none);
}

TEST(ProximityGroup, ShowsItsObjectsOnlyWhileThePlayerIsNear) {
    HostScene s;
    Object& near = s.helpSign->child(0).child(1);
    Object& label = *near.get_component<ProximityGroup>()->groupObjects.at(0);
    s.Step();
    EXPECT_FALSE(label.active_self());

    Object& ball = s.world.create("Ball");
    ball.add<engine::BoxCollider>();
    ball.add<engine::RigidBody>().set_kinematic(true);
    // The ball takes the sensor's own position while the player is still away.
    ball.transform().set_position(near.transform().position());
    s.Step();
    EXPECT_FALSE(label.active_self());

    s.MoveTo(near.transform().position() + Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(label.active_self());
    s.MoveTo(HostScene::home);
    EXPECT_FALSE(label.active_self());
}

}  // namespace
}  // namespace hosttest
