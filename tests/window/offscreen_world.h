/*
 * A gtest fixture that sets up a small hidden GL surface, a renderer and a playable world, so
 * derived tests can play with g_ and then call Draw() to get the pixels.
 */
#pragma once
// The real world scene, played through tests/support, drawn offscreen at a small size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/window/gl_renderer.h"
#include "engine/window/gl_surface.h"
#include "engine/window/pixel_image.h"
#include "tests/support/world_play.h"

namespace testsupport {

class OffscreenWorld : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        std::string why;
        surface_ = engine::GlSurface::open({kWidth, kHeight, false, "test"}, why);
        // A failed ASSERT only leaves this SetUp, so derived fixtures check HasFatalFailure()
        // before going on.
        ASSERT_TRUE(surface_) << why;
        ASSERT_EQ(renderer_.start(), "");
        g_.world.device().screen_width = kWidth;
        g_.world.device().screen_height = kHeight;
    }

    engine::PixelImage Draw() {
        renderer_.draw(g_.world, kWidth, kHeight, surface_->bind_frame());
        return surface_->read_frame();
    }

    // Declared before the renderer, so it is destroyed after it.
    std::unique_ptr<engine::GlSurface> surface_;
    engine::GlRenderer renderer_;
    WorldPlay g_;
};

}  // namespace testsupport
