// Colliders and bodies follow the transforms that moved, however the move reached them; those
// left alone stay where they are.

#include <algorithm>
#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using Lines = std::vector<std::string>;

/// A ball at rest at the origin, listening, and a trigger zone held 10 m away under a pivot;
/// the zone's object carries a second, smaller trigger.
struct FarZone : Scene {
    // The pivot and the zone are both placed at z = 10 in world space, so the zone's local offset
    // is zero and moving the pivot to the origin brings the zone there too.
    FarZone() {
        world.build([&] {
            pivot = &object("pivot", Vec3(0.0f, 0.0f, 10.0f));
            zone = &box("zone", Vec3(0.0f, 0.0f, 10.0f), Vec3(2.0f), true, pivot);
            zone->add<engine::SphereCollider>([](engine::SphereCollider& s) {
                s.set_radius(0.5f);
                s.set_trigger(true);
            });
            other = &box("other", Vec3(0.0f, 0.0f, -10.0f), Vec3(1.0f), true);
            ball = &sphere("ball", Vec3(0.0f), 0.25f);
            ball_body = &body(*ball);
            listen(*ball, "ball");
        });
        // The steps let the world take in the scene; take() then drops whatever was heard, so a
        // case starts from an empty list.
        steps(3);
        take();
    }
    Object* pivot = nullptr;
    Object* zone = nullptr;
    Object* other = nullptr;
    Object* ball = nullptr;
    engine::RigidBody* ball_body = nullptr;
};

TEST(MovedPlacing, AZoneBroughtOverTheBallByAnyRouteIsEnteredAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(FarZone&)> move;
    };
    const Case cases[] = {
        {"the zone moved", [](FarZone& s) { s.zone->transform().set_position(Vec3(0.0f)); }},
        {"its parent moved", [](FarZone& s) { s.pivot->transform().set_position(Vec3(0.0f)); }},
        {"its parent turned half about",
         [](FarZone& s) {
             // The zone ends at world x = 5 + 5 = 10, and a step places it there. The half turn
             // then maps its local +5 to -5 in the world, and 5 - 5 = 0 lays it over the ball.
             s.pivot->transform().set_position(Vec3(5.0f, 0.0f, 0.0f));
             s.zone->transform().set_local_position(Vec3(5.0f, 0.0f, 0.0f));
             s.steps(1);
             s.pivot->transform().rotate(Vec3(0.0f, 1.0f, 0.0f), 180.0f);
         }},
        {"moved twice before the step", [](FarZone& s) {
             // At x = 5 the zone's box spans 4 to 6 and misses the ball, so only the later
             // position can give the enter.
             s.zone->transform().set_position(Vec3(5.0f, 0.0f, 0.0f));
             s.zone->transform().set_position(Vec3(0.0f));
         }},
        {"moved while switched off, then on",
         [](FarZone& s) {
             s.zone->set_active(false);
             s.steps(1);
             s.zone->transform().set_position(Vec3(0.0f));
             s.steps(1);
             s.zone->set_active(true);
         }},
        {"its other collider switched off first",
         [](FarZone& s) {
             s.zone->get_component<engine::SphereCollider>()->set_enabled(false);
             s.steps(1);
             s.zone->transform().set_position(Vec3(0.0f));
         }},
        {"another moved collider destroyed before the step",
         [](FarZone& s) {
             // This collider is destroyed while its own move has not yet been through a step; the
             // zone's move, made in between, must still arrive.
             s.other->transform().set_position(Vec3(0.0f, 0.0f, -20.0f));
             s.zone->transform().set_position(Vec3(0.0f));
             s.world.destroy(*s.other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarZone s;
        c.move(s);
        // Some moves run steps of their own. Dropping what those wrote means the enter has to come
        // from the one step below.
        s.take();
        s.steps(1);
        const Lines heard = s.take();
        // The zone has two triggers under one name, so the line is searched for rather than
        // compared with the whole list.
        EXPECT_NE(std::find(heard.begin(), heard.end(), "ball trigger_enter zone"), heard.end());
    }
}

TEST(MovedPlacing, ASolidMovedInsideItsBodyChangesTheBodysShape) {
    Scene s;
    Object* arm = nullptr;
    s.world.build([&] {
        s.box("zone", Vec3(3.0f, 0.0f, 0.0f), Vec3(1.0f), true);
        Object& holder = s.object("holder", Vec3(0.0f));
        s.body(holder);
        s.listen(holder, "holder");
        arm = &s.sphere("arm", Vec3(0.0f), 0.25f);
        arm->set_parent(&holder);
        s.sphere("hand", Vec3(-1.0f, 0.0f, 0.0f), 0.25f).set_parent(&holder);
    });
    s.steps(2);
    EXPECT_EQ(s.take(), Lines{});
    // The zone spans x 2.5 to 3.5, so the arm now lies inside it while the hand stays at x = -1.
    // The listener is on the holder, so the message must reach the body's object and not just the
    // arm.
    arm->transform().set_local_position(Vec3(3.0f, 0.0f, 0.0f));
    s.steps(1);
    EXPECT_EQ(s.take(), Lines{"holder trigger_enter zone"});
    // Left where it is, the pair stays.
    s.steps(1);
    EXPECT_EQ(s.take(), Lines{"holder trigger_stay zone"});
}

}  // namespace
}  // namespace physics_test
