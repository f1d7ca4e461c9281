#include <gtest/gtest.h>

#include <algorithm>

#include "app/gaze_command.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/input/gaze_pointer.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/input_manager.h"
#include "game/input/sensor_view_controller.h"
#include "game/input/world_button.h"
#include "game/menus/game_manager.h"
#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "scenes/pointer_rig.h"
#include "scenes/world/world_scene.h"
#include "tests/support/temp_dir.h"
#include "tests/support/world_play.h"

namespace {

using testsupport::WorldPlay;

std::string Text(engine::World& w, const std::string& name) { return w.find(name)->get_component<engine::Text>()->text(); }

void Dwell(WorldPlay& p) { p.Run(scenes::kDwellSeconds + 0.1); }

// Re-bound in the options by looking, the jump button answers to its new key in the world, and
// the binding is still there when the store is opened again.
TEST(ViewsInTheGame, AJumpReboundInTheOptionsJumpsInTheWorldAndOutlivesTheStore) {
    testsupport::TempDir dir;
    WorldPlay p;
    p.world.store().open(dir.path() / "settings.db");
    p.ToMenu();
    ASSERT_TRUE(p.Click("MainPanel: Options"));
    p.Run(1.2);
    ASSERT_TRUE(p.Gaze("OptionsPanel: Key row Jump/Change"));
    Dwell(p);
    p.Head(0.0f, 0.0f);
    p.world.input().device().press(engine::KeyCode::J);
    p.Run(0.1);
    EXPECT_EQ(p.world.find("OptionsPanel: Key row Jump")->find_child("Key")->get_component<engine::Text>()->text(), "J");
    ASSERT_TRUE(p.Click("OptionsPanel: Save"));
    {
        engine::Store reopened;
        reopened.open(dir.path() / "settings.db");
        EXPECT_EQ(reopened.get_string(InputManager::jumpButton), "J");
    }

    p.IntoFreeRoam();
    // A jump starts the avatar's leap: its leap time begins again.
    auto leaps = [&](engine::KeyCode key) {
        p.Run(2.0);
        p.world.input().device().press(key);
        p.Run(0.1);
        return p.Body().leapTimer < 0.5f;
    };
    EXPECT_FALSE(leaps(engine::KeyCode::Mouse1)) << "the old key no longer jumps";
    EXPECT_TRUE(leaps(engine::KeyCode::J)) << "the new key jumps";
}

std::string Text(engine::World& w, const char* name) { return Text(w, std::string(name)); }

// The options screen's input map is on the screen's own object: its look controls reach it, and
// the screen's refreshes (opening, standard values) show it again.
TEST(ViewsInTheGame, TheOptionsLookControlsReachTheScreensInputMap) {
    WorldPlay p;
    p.ToMenu();
    ASSERT_TRUE(p.Click("MainPanel: Options"));
    p.Run(1.2);
    EXPECT_EQ(Text(p.world, "OptionsPanel: Look axis value"), scenes::LookAxisNames()[0]);
    EXPECT_EQ(Text(p.world, "OptionsPanel: Look sensitivity value"), "0");
    ASSERT_TRUE(p.Click("OptionsPanel: Look axis +"));
    ASSERT_TRUE(p.Click("OptionsPanel: Look sensitivity +"));
    ASSERT_TRUE(p.Click("OptionsPanel: Look sensitivity +"));
    EXPECT_EQ(Text(p.world, "OptionsPanel: Look axis value"), scenes::LookAxisNames()[1]);
    EXPECT_EQ(Text(p.world, "OptionsPanel: Look sensitivity value"), "10");
    EXPECT_EQ(p.world.store().get_int(StoreKeys::lookAxis, -1), 1);
    EXPECT_EQ(p.world.store().get_float(StoreKeys::lookSensitivity, -1.0f), 60.0f);
    ASSERT_TRUE(p.Click("OptionsPanel: Standard values"));
    EXPECT_EQ(Text(p.world, "OptionsPanel: Look axis value"), scenes::LookAxisNames()[0]);
    EXPECT_EQ(Text(p.world, "OptionsPanel: Look sensitivity value"), "0");
    EXPECT_EQ(p.Problems(), 0u);
}

// The world's view: the head-tracking views ride on the status rig that the game manager
// switches, the gaze looks from the view camera, and every control a player can press there is
// a world button on the interface layer.
TEST(ViewsInTheGame, TheWorldsControlsArePressedFromTheViewRig) {
    WorldPlay p;
    p.IntoFreeRoam();
    engine::World& w = p.world;
    engine::Object& rig = *w.find_with_tag(SceneNames::hudTag);
    auto& manager = *w.find_object_of_type<GameManager>();
    EXPECT_EQ(manager.gyroView.get(), rig.get_component<GyroViewController>().get());
    EXPECT_EQ(manager.sensorView.get(), rig.get_component<SensorViewController>().get());
    EXPECT_TRUE(manager.gyroView->enabled());
    auto gaze = w.find_object_of_type<GazePointer>();
    ASSERT_TRUE(gaze);
    EXPECT_TRUE(gaze->headObject->is_child_of(rig));

    std::size_t controls = 0;
    for (engine::Button* b : w.find_objects_of_type<engine::Button>(engine::Find::IncludeInactive)) {
        SCOPED_TRACE(b->object().name());
        EXPECT_EQ(b->object().layer(), engine::Layers::kInterface);
        EXPECT_TRUE(b->object().has_component<engine::BoxCollider>());
        EXPECT_TRUE(b->object().has_component<WorldButton>());
        // A control on a character rides on a body of its own, not in the character's.
        if (b->object().parent() && b->object().parent()->get_component_in_parent<engine::RigidBody>()) {
            EXPECT_TRUE(b->object().has_component<engine::RigidBody>());
        }
        ++controls;
    }
    EXPECT_GT(controls, 30u);
}

// From the menu into a race by looking alone: the start place turns the view along the course,
// and the intro's control is still found where the player looks.
TEST(ViewsInTheGame, TheIntroIsStartedByLookingAfterTheStartPlaceTurnedTheView) {
    WorldPlay p;
    p.IntoEvent("EventsPanel", "Race");
    ASSERT_TRUE(p.Shown(scenes::WorldNames::intro));
    ASSERT_TRUE(p.Gaze(scenes::WorldNames::introStart));
    Dwell(p);
    p.Head(0.0f, 0.0f);
    for (int i = 0; i < 60 && !p.Events().eventRunning; ++i) p.Run(0.1);
    EXPECT_TRUE(p.Events().eventRunning);
    EXPECT_EQ(p.Problems(), 0u);
}

TEST(ViewsInTheGame, GazeTellsWhyItCannotLook) {
    WorldPlay p;
    p.ToMenu();
    EXPECT_EQ(app::aim_at(p.world, "No such control").error, "nothing to look at named 'No such control'");
    // A name from the script is shown escaped: a terminal escape in it never reaches the screen.
    EXPECT_EQ(app::aim_at(p.world, "\x1b[2J").error, "nothing to look at named '\\x1B[2J'");
    p.world.store().set_int(StoreKeys::viewMode, 3);
    p.world.scenes().load(SceneNames::menuBuildIndex);
    p.Run(0.2);
    const app::GazeAim aim = app::aim_at(p.world, "MainPanel: Events");
    EXPECT_FALSE(aim.head);
    EXPECT_NE(aim.error.find("sensors"), std::string::npos) << aim.error;
}

}  // namespace
