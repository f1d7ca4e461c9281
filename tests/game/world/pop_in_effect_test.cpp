#include "game/world/pop_in_effect.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/canvas_group.h"
#include "tests/game/world/ambient_fixture.h"
#include "tests/support/expect_near.h"

namespace {

using ambienttest::Scene;
using engine::Vec3;

struct PanelScene : Scene {
    engine::Object* panel = nullptr;
    PopInEffect* pop = nullptr;
    engine::Animator* animator = nullptr;
    engine::CanvasGroup* group = nullptr;

    explicit PanelScene(int mode, Vec3 slideEnd = Vec3(0.0f)) {
        auto c = std::make_shared<engine::AnimatorController>("pop");
        c->add_float("Speed", 1.0f);
        c->add_state("Idle").loop(true);
        c->add_state("Enter").clip_length(0.5f);
        c->set_entry("Idle");
        panel = &Make("Panel");
        animator = &panel->add<engine::Animator>();
        animator->set_controller(c);
        group = &panel->add<engine::CanvasGroup>();
        pop = &panel->add<PopInEffect>([&](PopInEffect& p) {
            p.animator = *animator;
            p.canvasGroup = *group;
            p.animatorParameterName = "Speed";
            p.animatorStateName = "Enter";
            p.popMode = mode;
            p.slideStart = {0.0f, 0.1f, 0.0f};
            p.slideEnd = slideEnd;
        });
    }
    Vec3 At() const { return panel->transform().position(); }
};

// Each time it is switched on the panel starts its entrance: the animator's value and state are
// set and the group is made clear; in scale mode it then grows from 1 to 3 over two seconds and
// stays there.
TEST(PopInEffect, EachShowStartsTheEntranceAndScalesFromOneToThree) {
    PanelScene s(PopInEffect::scaleMode);
    EXPECT_EQ(s.animator->state_name(), "Enter");
    EXPECT_FLOAT_EQ(s.animator->get_float("Speed"), 2.0f);
    EXPECT_EQ(s.group->alpha(), 0.0f);
    s.Run(1.0);
    EXPECT_NEAR(s.panel->transform().local_scale().x, 2.0f, 0.03f);
    s.Run(3.0);
    EXPECT_FLOAT_EQ(s.panel->transform().local_scale().x, 3.0f);
    EXPECT_GT(s.pop->popProgress, 1.9f);  // the progress runs on

    s.panel->set_active(false);
    s.group->set_alpha(1.0f);
    s.pop->skipAnimatorValue = true;
    s.animator->set_float("Speed", 5.0f);
    s.panel->set_active(true);
    EXPECT_EQ(s.pop->popProgress, 0.0f);
    EXPECT_EQ(s.group->alpha(), 0.0f);
    EXPECT_EQ(s.animator->state_name(), "Enter");
    EXPECT_FLOAT_EQ(s.animator->get_float("Speed"),
                    1.0f);  // the showing reset it, and it was skipped
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.panel->transform().local_scale().x, 1.0f);
}

// In slide mode the panel moves a distance per frame, from the slide's start to its end; with
// an end of zero it comes to rest, with another end it keeps moving by it.
TEST(PopInEffect, SlidesToRestOrKeepsMovingByTheSlidesEnd) {
    PanelScene rest(PopInEffect::slideMode);
    rest.Run(3.0);
    const Vec3 stopped = rest.At();
    EXPECT_GT(stopped.y, 0.5f);
    rest.Run(1.0);
    testsupport::expect_near(rest.At(), stopped);

    PanelScene moving(PopInEffect::slideMode, {0.0f, 0.0f, 0.2f});
    moving.Run(3.0);
    const Vec3 before = moving.At();
    moving.Frames(10);
    testsupport::expect_near(moving.At(), before + Vec3(0.0f, 0.0f, 2.0f));

    PanelScene still(7);
    still.Run(1.0);
    EXPECT_EQ(still.At(), Vec3(0.0f));
    EXPECT_FLOAT_EQ(still.panel->transform().local_scale().x, 1.0f);
}

}  // namespace
