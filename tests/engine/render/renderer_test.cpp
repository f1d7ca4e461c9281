/*
 * Drives visibility through whole world steps and checks that notices reach a listener on the
 * renderer's own object even while that listener is disabled. A change is noticed in the render
 * turn of a step, so the tests change something, step, and then compare the trace, which records
 * the notices in order. The last test stands apart and covers line points and their index checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/visibility_listener.h"

namespace {

using namespace engine;

// Switches itself off when unseen and on again when seen, as a face animator does.
struct SeenSwitch : Component, VisibilityListener {
    // Borrowed from the test and written by both notices, so it must be set before the first
    // render; the tests do that in the function handed to add.
    std::vector<std::string>* trace = nullptr;
    void on_became_visible() override {
        trace->push_back("visible");
        set_enabled(true);
    }
    void on_became_invisible() override {
        trace->push_back("invisible");
        set_enabled(false);
    }
};

TEST(RendererVisibility, NoticesAtRenderTimeReachDisabledListeners) {
    World world;
    std::vector<std::string> trace;
    Object& face = world.create("face");
    auto& r = face.add<MeshRenderer>();
    auto& s = face.add<SeenSwitch>([&](SeenSwitch& x) { x.trace = &trace; });
    EXPECT_TRUE(trace.empty()) << "nothing is told before the first render";
    world.step(0.02, 1);
    EXPECT_EQ(trace, std::vector<std::string>{"visible"});
    EXPECT_TRUE(r.is_visible());

    r.set_enabled(false);
    EXPECT_TRUE(r.is_visible()) << "the change is noticed at render time";
    world.step(0.02, 1);
    EXPECT_FALSE(s.enabled());
    r.set_enabled(true);
    world.step(0.02, 1);
    EXPECT_TRUE(s.enabled()) << "the disabled listener heard it and enabled itself";

    face.set_active(false);
    world.step(0.02, 1);
    face.set_active(true);
    world.step(0.02, 1);
    world.step(0.02, 1);
    // Five entries for five noticed changes: first render, renderer off, renderer on, object
    // inactive, object active. The two steps after the last change add only one entry between
    // them.
    EXPECT_EQ(trace, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible"}));
}

// The render turn looks at the renderers again only after something was shown, hidden, enabled,
// disabled, moved or added: every such change is still noticed after quiet frames.
TEST(RendererVisibility, AChangeAfterQuietFramesIsStillNoticed) {
    World world;
    std::vector<std::string> trace;
    Object& holder = world.create("holder");
    Object& hidden = world.create("hidden");
    // Inactive from the start, so moving the face under it later hides the face without touching
    // the face's own state.
    hidden.set_active(false);
    Object& face = world.create("face", &holder);
    face.add<MeshRenderer>();
    face.add<SeenSwitch>([&](SeenSwitch& x) { x.trace = &trace; });
    auto quiet = [&] {
        for (int i = 0; i < 5; ++i) world.step(0.02, 1);
    };
    quiet();
    holder.set_active(false);
    quiet();
    holder.set_active(true);
    quiet();
    face.set_parent(&hidden);
    quiet();
    face.set_parent(&holder);
    quiet();
    EXPECT_EQ(trace, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible"}));

    // Added after quiet frames under an active parent; a single step has to pick it up.
    auto& late = world.create("late", &holder).add<MeshRenderer>();
    world.step(0.02, 1);
    EXPECT_TRUE(late.is_visible());
    late.set_enabled(false);
    quiet();
    EXPECT_FALSE(late.is_visible());
}

TEST(LineRenderers, PointsByCheckedIndex) {
    World world;
    auto& line = world.create("rope").add<LineRenderer>();
    // A count of 2 allows indices 0 and 1, so 2 and -1 both throw. Raising the count to 3 makes
    // index 2 valid, and it starts at zero.
    line.set_position_count(2);
    line.set_position(0, {0, 1, 0});
    line.set_position(1, {0, -2, 1});
    EXPECT_EQ(line.position(1), Vec3(0, -2, 1));
    EXPECT_THROW(line.set_position(2, {}), Missing);
    EXPECT_THROW((void)line.position(-1), Missing);
    line.set_position_count(3);
    EXPECT_EQ(line.position(2), Vec3(0.0f));
}

}  // namespace
