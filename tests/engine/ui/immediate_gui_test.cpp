#include "engine/ui/immediate_gui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::GuiLabel;
using engine::ImmediateGui;
using engine::Rect;

/// Draws its text at its place each frame.
struct Sign : engine::Component, engine::GuiDrawer {
    std::string text;
    float x = 0.0f;
    void on_enable() override { world().service<ImmediateGui>().join(*this); }
    void on_gui() override {
        world().service<ImmediateGui>().label(Rect{{x, 0.0f}, {10.0f, 10.0f}}, text);
    }
};

std::vector<std::string> Drawn(engine::World& w) {
    std::vector<std::string> out;
    for (const GuiLabel& l : w.service<ImmediateGui>().labels())
        out.push_back(l.text + "@" + std::to_string(l.depth));
    return out;
}

// Each frame holds what the drawers on shown objects placed, the deeper ones first; a drawer
// switched off or destroyed draws no more, and a label placed outside a drawing is ignored.
TEST(ImmediateGui, EachFrameHoldsTheLabelsOfTheDrawersSwitchedOnBackToFront) {
    engine::World w;
    auto& front = w.create("Front").add<Sign>([](Sign& s) { s.text = "front"; });
    auto& back = w.create("Back").add<Sign>([](Sign& s) { s.text = "back"; });
    auto& mid = w.create("Mid").add<Sign>([](Sign& s) { s.text = "mid"; });
    auto& gui = w.service<ImmediateGui>();
    gui.set_depth(back, 5);
    gui.set_depth(mid, 2);
    gui.join(front);  // a second join changes nothing
    w.step(0.02);
    EXPECT_EQ(Drawn(w), (std::vector<std::string>{"back@5", "mid@2", "front@0"}));
    EXPECT_EQ(gui.labels().front().rect, (Rect{{0.0f, 0.0f}, {10.0f, 10.0f}}));

    mid.set_enabled(false);
    back.object().set_active(false);
    gui.label(Rect{}, "stray");
    w.step(0.02);
    EXPECT_EQ(Drawn(w), (std::vector<std::string>{"front@0"}));
    mid.set_enabled(true);
    w.destroy(front.object());
    w.step(0.02);
    w.step(0.02);
    EXPECT_EQ(Drawn(w), (std::vector<std::string>{"mid@2"}));
    EXPECT_EQ(gui.drawer_count(), 2u);
}

}  // namespace
