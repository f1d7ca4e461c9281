// The areas' mirrors on the real world scene: the Night Bazaar's mirror camera draws into a
// picture that a pane of glass under the bazaar's mirror shows, and the mirrors option and the
// events that hide the mirrors hide the pane with them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "game/menus/game_manager.h"
#include "game/state/store_keys.h"
#include "tests/support/world_play.h"

namespace {

constexpr const char* kCamera = "Bazaar mirror camera";
const std::string kPane = std::string(kCamera) + ": glass";

TEST(WorldMirrors, TheBazaarsMirrorShowsItsCamerasPictureWhileMirrorsAreShown) {
    struct Case {
        const char* what;
        int mirrorsOption;  // 0 on, 1 off
        bool race;
        bool shown;
    };
    const Case cases[] = {
        {"free roam, mirrors on", 0, false, true},
        {"free roam, mirrors off", 1, false, false},
        {"a race hides every mirror", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WorldPlay g;
        g.world.store().set_int(StoreKeys::mirrorsSetting, c.mirrorsOption);
        if (c.race) {
            g.IntoEvent("EventsPanel", "Race");
        } else {
            g.IntoFreeRoam();
            g.Runner().transform().set_position({1600.0f, 0.3f, -45.0f});  // in the bazaar
        }
        g.Run(2.0);

        // The bazaar's mirror object holds its camera and, under the camera, the pane.
        const auto& mirrors = g.world.find_object_of_type<GameManager>(engine::Find::IncludeInactive)->mirrorObjects;
        ASSERT_EQ(mirrors.size(), 10u);
        const auto cameras = mirrors[8]->get_components_in_children<engine::Camera>(true);
        ASSERT_EQ(cameras.size(), 1u);
        engine::Camera& camera = *cameras[0];
        EXPECT_EQ(camera.object().name(), kCamera);
        ASSERT_TRUE(camera.target_texture) << "the mirror camera draws into the pane's picture, not onto the screen";
        const auto panes = camera.object().get_components_in_children<engine::Renderer>(true);
        ASSERT_EQ(panes.size(), 1u);
        EXPECT_EQ(panes[0]->object().name(), kPane);
        const auto glass = panes[0]->shared_material();
        ASSERT_TRUE(glass);
        EXPECT_EQ(glass->main_texture().get(), camera.target_texture.get());
        EXPECT_EQ(g.Shown(kPane), c.shown);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

}  // namespace
