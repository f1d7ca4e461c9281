// The Night Bazaar's mirror drawn as the player sees it, on the real world scene: looked at from
// before it, the pane shows its camera's picture of the bazaar (the mirror camera draws because
// something shows its picture); with the mirrors option off nothing shows it and it is not drawn.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/gl_surface.h"
#include "engine/window/pixel_image.h"
#include "game/menus/game_manager.h"
#include "game/state/store_keys.h"
#include "tests/support/world_play.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;

TEST(WorldMirrorDrawn, LookedAtTheBazaarsMirrorShowsWhatItsCameraSees) {
    std::string why;
    auto surface = engine::GlSurface::open({kWidth, kHeight, false, "mirror"}, why);
    ASSERT_TRUE(surface) << why;
    engine::GlRenderer renderer;
    ASSERT_EQ(renderer.start(), "");
    int drawnCameras[2] = {};
    std::array<int, 3> middles[2] = {};
    for (int option : {0, 1}) {
        SCOPED_TRACE(option == 0 ? "mirrors on" : "mirrors off");
        testsupport::WorldPlay g;
        g.world.store().set_int(StoreKeys::mirrorsSetting, option);
        g.IntoFreeRoam();
        g.Runner().transform().set_position({1600.0f, 0.3f, -45.0f});  // in the bazaar
        g.Run(2.0);
        const auto& mirrors = g.world.find_object_of_type<GameManager>(engine::Find::IncludeInactive)->mirrorObjects;
        const auto panes = mirrors.at(8)->get_components_in_children<engine::Renderer>(true);
        ASSERT_EQ(panes.size(), 1u);
        engine::Transform& pane = panes[0]->object().transform();
        // An onlooker three metres before the pane's face, over every other camera.
        const engine::Vec3 face = -pane.forward();
        g.world.build([&] {
            engine::Object& eye = g.world.create("onlooker");
            eye.transform().set_position(pane.position() + face * 3.0f);
            eye.transform().set_rotation(engine::look_rotation(-face));
            auto& camera = eye.add<engine::Camera>();
            camera.depth = 1000.0f;
            camera.clear_mode = engine::CameraClear::SolidColor;
            camera.background_color = {1.0f, 0.0f, 1.0f, 1.0f};
        });
        g.Run(0.1);
        renderer.draw(g.world, kWidth, kHeight, surface->bind_frame());
        const engine::PixelImage img = surface->read_frame();
        drawnCameras[option] = renderer.counts().texture_cameras;
        const std::size_t middle = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
        middles[option] = {img.rgba[middle], img.rgba[middle + 1], img.rgba[middle + 2]};
    }
    EXPECT_EQ(drawnCameras[0], drawnCameras[1] + 1) << "the mirror camera draws while its pane is shown, only then";
    // Where the pane stands, its picture (the bazaar's sky and whoever stands before it) in
    // place of what is behind it; never the onlooker's own background.
    EXPECT_NE(middles[0], middles[1]);
    EXPECT_NE(middles[0], (std::array<int, 3>{255, 0, 255}));
}

}  // namespace
