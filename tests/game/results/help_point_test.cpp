/*
 * Checks how a help sign hides while its text is open and returns later. A HostScene is driven
 * through OPhelp, CLhelp, a button press or an event start, then moved on with Run. The sign's
 * model, label and layer are compared as one state, and the return is bracketed in time: hidden
 * after 1.9 s, shown after 2.1 s.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "event_host_fixture.h"

namespace hosttest {
namespace {

struct Sign {
    Object& holder;
    engine::Renderer& model;
    Object& nearLabel;
};

// Relies on child order: child 0 of the sign is the holder, whose child 0 carries the model and
// child 1 the proximity group listing the label. The result holds references, so the scene must
// outlive it.
Sign Parts(Object& sign) {
    Object& holder = sign.child(0);
    Object& near = holder.child(1);
    return {holder, *holder.child(0).get_component<engine::Renderer>(),
            *near.get_component<ProximityGroup>()->groupObjects.at(0)};
}

int Layer(HostScene& s, std::string_view name) {
    return s.world.layers().index(name);
}

void ExpectShown(HostScene& s, const Sign& sign, bool shown) {
    EXPECT_EQ(sign.model.enabled(), shown);
    EXPECT_EQ(sign.nearLabel.active_self(), shown);
    EXPECT_EQ(sign.holder.layer(),
              Layer(s, shown ? DialogTexts::shownLayerName : DialogTexts::hiddenLayerName));
}

/// Still hidden just before 2 s, shown again just after.
void ExpectBackAfterTwoSeconds(HostScene& s, const Sign& sign) {
    s.Run(1.9);
    ExpectShown(s, sign, false);
    s.Run(0.2);
    ExpectShown(s, sign, true);
}

TEST(HelpPoint, ShowsItsHelpTextAndComesBackTwoSecondsAfterTheDialogCloses) {
    HostScene s;
    const Sign sign = Parts(*s.helpSign);
    // The label follows the player's proximity, so ExpectShown needs the player at the sign first.
    s.MoveTo(s.helpSign->transform().position());
    ExpectShown(s, sign, true);

    s.helpSign->get_component<HelpPoint>()->OPhelp();
    EXPECT_TRUE(s.panel->active_self());
    EXPECT_NEAR(
        glm::distance(s.panel->transform().position(), s.player->child(1).transform().position()),
        0.0f, 1e-4f);
    EXPECT_EQ(s.dialog->eventIndex, 21);
    EXPECT_EQ(s.Title(), DialogTexts::helpTitle);
    EXPECT_EQ(s.Line(), HostScene::Entry("helpLines", 1));
    // No ride and no further control on a plain help text.
    EXPECT_FALSE(s.controls->child(1).active_self());
    EXPECT_FALSE(s.controls->child(3).active_self());
    EXPECT_TRUE(s.controls->child(0).active_self());
    EXPECT_EQ(s.Played("menuOpen"), 1);
    EXPECT_FALSE(s.body().enabled());
    ExpectShown(s, sign, false);

    ASSERT_TRUE(s.controls->child(0).get_component<engine::Button>()->press());
    EXPECT_TRUE(s.body().enabled());
    ExpectBackAfterTwoSeconds(s, sign);
}

TEST(HelpPoint, StartingAnEventBringsTheSignsBack) {
    HostScene s;
    const Sign sign = Parts(*s.helpSign);
    s.helpSign->get_component<HelpPoint>()->OPhelp();
    // No button closes the help here; the start alone has to trigger the return.
    s.Talk(3);
    ASSERT_TRUE(s.Start());
    ExpectBackAfterTwoSeconds(s, sign);
}

TEST(HelpPoint, EveryCloseShowsTheSignAgainEvenOneNeverOpened) {
    HostScene s;
    const Sign sign = Parts(*s.liftSign);
    // Away from the sign its group is hidden; the re-show brings it up all the same.
    s.Step();
    EXPECT_FALSE(sign.nearLabel.active_self());
    HelpPoint& help = *s.liftSign->get_component<HelpPoint>();
    // Two closes 1 s apart run separate delays. At 2.1 s only the first is due and shows the sign;
    // the label is then hidden by hand, and at 3.1 s the second close shows it again.
    help.CLhelp();
    s.Run(1.0);
    help.CLhelp();
    s.Run(1.1);
    ExpectShown(s, sign, true);
    sign.nearLabel.set_active(false);
    s.Run(1.0);
    EXPECT_TRUE(sign.nearLabel.active_self());
}

}  // namespace
}  // namespace hosttest
