/*
 * Runs the main menu component inside a small engine world and checks the panels, tracking views,
 * steps, stored values and scene loads it produces. MenuWorld registers the scenes and adds the
 * game state, Start loads the menu through BuildMenu and steps one frame, and the tests then call
 * handlers and read the outcome from the game state, the store or the objects. Anything the menu
 * should see while starting has to be set before Start. The table tests build a new world for each
 * row, so nothing carries over between rows.
 */
#include "game/menus/main_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/sensor_view_controller.h"
#include "game/results/leader_board.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "tests/game/menus/menus_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using menustest::AddGameState;
using menustest::RunUntil;

constexpr int kPanels = 11;

std::string PanelName(int i) { return "Panel" + std::to_string(i); }

// The menu scene in small: eleven tagged panels (the first shown at load), the backdrop, the two
// head-tracking views (both on, as a scene may leave them), the canvas, the loading animation and
// the lens overlay.
void BuildMenu(engine::World& w) {
    auto& canvas = w.create("Canvas");
    auto& backdrop = w.create("Backdrop", &canvas);
    backdrop.add<engine::Image>();
    auto slide = std::make_shared<engine::AnimatorController>("backdrop");
    slide->add_trigger(std::string(MainMenu::slideTrigger));
    backdrop.add<engine::Animator>().set_controller(slide);
    auto& loading = w.create("Loading");
    // Starts disabled so that the loading animation test can see STARTLOADINGAN switch it on.
    loading.add<engine::Animator>().set_enabled(false);
    auto& gyro = w.create("GyroView").add<GyroViewController>();
    auto& sensor = w.create("SensorView").add<SensorViewController>();
    std::vector<engine::Ref<engine::Object>> panels;
    for (int i = 0; i < kPanels; ++i) {
        auto& p = w.create(PanelName(i), &canvas);
        p.set_tag(std::string(SceneNames::panelTag));
        p.set_active(i == 0);
        // Keeps index i of menuPanels equal to the number in the object's name, which Shown relies
        // on when it looks a panel up.
        panels.emplace_back(p);
    }
    auto& controller = w.create("MainMenu");
    controller.add<LeaderBoard>();
    controller.add<MainMenu>([&](MainMenu& m) {
        m.menuPanels = panels;
        m.menuBackground = backdrop;
        m.menuCanvas = canvas;
        m.loadingAnimationObject = loading;
        m.gyroView = gyro;
        m.sensorView = sensor;
        // The four fields get an object each, but all under one name, so a lookup by name cannot
        // tell them apart.
        for (auto* overlay : {&m.lensOverlayA1, &m.lensOverlayA2, &m.lensOverlayB1, &m.lensOverlayB2})
            *overlay = w.create("Lens overlay");
    });
}

struct MenuWorld {
    engine::World world;
    int worldLoads = 0;

    // The world scene's builder captures this, so a MenuWorld must stay where it was constructed.
    // The game state is created outside any scene, ready before the menu loads.
    explicit MenuWorld(int gameMode = 0, int area = 0, int stage = 0) {
        world.scenes().add(SceneNames::menuBuildIndex, std::string(SceneNames::menuSceneName), BuildMenu);
        world.scenes().add(5, std::string(SceneNames::worldSceneName), [this](engine::World&) { ++worldLoads; });
        AddGameState(world, gameMode, area, stage);
    }
    void Start() {
        world.scenes().load(SceneNames::menuBuildIndex);
        world.step(0.05);
    }
    // Looks the component up on each call, so after Reload it gives the one in the new scene. The
    // result is dereferenced unchecked, so Start must come first.
    MainMenu& Menu() { return *world.find_object_of_type<MainMenu>(); }
    GameState& State() { return CurrentGameState(world); }
    // Relies on find passing over inactive objects: a hidden panel still exists but comes back
    // empty.
    bool Shown(int panel) { return static_cast<bool>(world.find(PanelName(panel))); }
    // Gives -1 when no panel is shown. Two shown panels record a failure without stopping the
    // test, and the higher index is returned.
    int ShownPanel() {
        int shown = -1;
        for (int i = 0; i < kPanels; ++i)
            if (Shown(i)) {
                EXPECT_EQ(shown, -1) << "two panels shown";
                shown = i;
            }
        return shown;
    }
    bool BackdropImageOn() { return world.find("Backdrop")->get_component<engine::Image>()->enabled(); }
};

TEST(MainMenu, ShowsThePanelOfTheModeThePlayerCameBackWith) {
    const struct {
        int mode;
        int panel;
        bool backdropImage;
        int modeAfter;
    } rows[] = {
        {0, 0, false, 0},   // first start
        {1, 2, true, 1},    // free roam
        {17, 2, true, 1},   // free flight comes back as free roam
        {2, 5, true, 2},    // ring flight
        {4, 10, true, 4},   // any event: the leaderboard panel
        {12, 10, true, 12},
    };
    for (const auto& r : rows) {
        MenuWorld m(r.mode);
        m.Start();
        EXPECT_EQ(m.ShownPanel(), r.panel) << r.mode;
        // Panel 0 is the one that goes without the backdrop image; the Panelhide test expects the
        // same for panels 0 and 3.
        EXPECT_EQ(m.BackdropImageOn(), r.backdropImage) << r.mode;
        EXPECT_EQ(m.State().gameMode, r.modeAfter) << r.mode;
        EXPECT_EQ(m.Menu().selectedMode, r.modeAfter) << r.mode;
        EXPECT_EQ(m.world.device().sleep_timeout, engine::DeviceInfo::kNeverSleep);
    }
}

// BuildMenu leaves both views on, so a false in a row means the menu switched that view off. View
// mode 0 needs a gyroscope to choose the gyro view, while mode 1 gets the sensor view even without
// one.
TEST(MainMenu, PicksTheHeadTrackingViewFromTheStoredViewMode) {
    const struct {
        int viewMode;
        bool gyroscope;
        bool gyroOn, sensorOn;
    } rows[] = {
        {0, false, true, true},  // no gyroscope: both as the scene set them
        {0, true, true, false},
        {3, true, false, true},
        {1, false, false, true},
    };
    for (const auto& r : rows) {
        MenuWorld m;
        m.world.store().set_int(StoreKeys::viewMode, r.viewMode);
        m.world.device().gyroscope_present = r.gyroscope;
        m.Start();
        // One view is usually disabled by now, and a search without IncludeDisabled would find
        // nothing to dereference.
        EXPECT_EQ(m.world.find_object_of_type<GyroViewController>(engine::Find::IncludeDisabled)->enabled(), r.gyroOn);
        EXPECT_EQ(m.world.find_object_of_type<SensorViewController>(engine::Find::IncludeDisabled)->enabled(),
                  r.sensorOn);
        EXPECT_EQ(m.Menu().viewMode, r.viewMode);
    }
}

// The steps never leave the ten areas or the mode's stages; staged modes step the stage and sit
// in their own area.
TEST(MainMenu, AreaAndStageStepsStayInRange) {
    // SetLa steps up and SetLb steps down. The step comes before the limit: area 12 goes to 11 and
    // is then cut to 9, where limiting first would end at 8. In a staged mode the stage moves and
    // the area is overwritten, so mode 15 at stage 5 after two SetLb calls gives stage 3 in area
    // 4.
    const struct {
        int mode, area, stage;
        const char* handler;
        int times;
        int areaAfter, stageAfter;
    } rows[] = {
        {1, 3, 0, "SetLa", 1, 4, 0},
        {1, 0, 0, "SetLa", 25, 9, 0},  // stops at the last area
        {1, 9, 0, "SetLa", 1, 9, 0},
        {1, 0, 0, "SetLb", 1, 0, 0},
        {4, 12, 0, "SetLb", 1, 9, 0},  // an area from elsewhere is brought back inside
        {13, 3, 2, "SetLa", 1, 4, 2},  // not staged: the area steps
        {12, 0, 0, "SetLb", 1, 1, 0},  // stage 0 stays, the bound area is set
        {12, 5, 3, "SetLa", 1, 1, 4},
        {12, 1, 0, "SetLa", 30, 1, 9},  // stops at the last of ten stages
        {16, 0, 2, "SetLa", 1, 2, 3},
        {15, 0, 5, "SetLb", 2, 4, 3},
        {14, 0, 0, "SetLa", 1, 6, 1},
    };
    for (const auto& r : rows) {
        MenuWorld m(r.mode, r.area, r.stage);
        m.Start();
        for (int i = 0; i < r.times; ++i) engine::call_handler(m.Menu(), r.handler);
        EXPECT_EQ(m.State().area, r.areaAfter) << r.mode << " " << r.handler;
        EXPECT_EQ(m.State().stage, r.stageAfter) << r.mode << " " << r.handler;
    }

    // The scene may give a staged mode fewer stages.
    MenuWorld m(14, 0, 0);
    m.Start();
    // The counts are changed after Start and still take effect, so they must be read when a step
    // is made.
    m.Menu().stageCounts[0] = 1;  // PlatformStages: one stage
    m.Menu().stageCounts[1] = 3;  // PlatformChallenge: three
    // Mode 14 goes by the second count: with three stages the five calls give 1, 2, 2, 2, 2.
    for (int i = 0; i < 5; ++i) m.Menu().SetLa();
    EXPECT_EQ(m.State().stage, 2);
    // Stage 2 is left over from mode 14. Mode 12 has one stage here, so the next step has to bring
    // it down to 0 as well as set area 1.
    m.Menu().SetMm(12);
    m.Menu().SetLa();
    EXPECT_EQ(m.State().stage, 0);
    EXPECT_EQ(m.State().area, 1);
}

TEST(MainMenu, ChoosesModeAreaAndDifficulty) {
    MenuWorld m;
    m.Start();
    m.Menu().SetMm(6);
    EXPECT_EQ(m.State().gameMode, 6);
    EXPECT_EQ(m.Menu().selectedMode, 6);
    m.Menu().SetLVC(7);
    EXPECT_EQ(m.State().area, 7);
    // An area chosen directly is limited like a stepped one, so 14 becomes 9.
    m.Menu().SetLVC(14);
    EXPECT_EQ(m.State().area, 9);
    m.Menu().Setzer();
    EXPECT_EQ(m.State().area, 0);
    m.Menu().Setdiff(2);
    // The difficulty goes to the store, not the game state; the fallback of -1 makes an unwritten
    // key fail.
    EXPECT_EQ(m.world.store().get_int(StoreKeys::difficulty, -1), 2);
}

TEST(MainMenu, OpensTheFirstEventsAtEveryStartForDifficultiesZeroAndOne) {
    MenuWorld m;
    // Set before the first start and read again after each one, to show that opening the standing
    // events does not wipe earlier progress.
    const std::string won = StoreKeys::EventKey(5, 3, 0, StoreKeys::eventOpenSuffix);
    m.world.store().set_int(won, 1);
    // The second pass loads the menu again over the same store, so opening the events twice must
    // leave the same result as once.
    for (int start = 0; start < 2; ++start) {
        m.Start();
        int open = 0;
        for (const auto& e : MainMenu::standingOpenEvents) {
            for (int d : {0, 1})
                open += m.world.store().get_int(StoreKeys::EventKey(e.mode, e.areaOrStage, d, StoreKeys::eventOpenSuffix), 0);
            // Difficulty 2 must have no key at all; a stored 0 would fail too.
            EXPECT_FALSE(m.world.store().has_key(StoreKeys::EventKey(e.mode, e.areaOrStage, 2, StoreKeys::eventOpenSuffix)));
        }
        // With each flag at 1, this is fourteen events times two difficulties.
        EXPECT_EQ(open, 28);
        EXPECT_EQ(m.world.store().get_int(won, 0), 1);
        EXPECT_EQ(m.world.store().get_int(StoreKeys::EventKey(12, 1, 0, StoreKeys::eventOpenSuffix), 0), 1);
    }
}

TEST(MainMenu, PlayTimeAccumulatesOverRunsEndedByQuit) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "settings.db";
    for (double seconds : {100.0, 50.0}) {
        // Each run has its own world, destroyed at the end of the pass, so only the file carries
        // the total from the 100 s run into the 50 s run.
        MenuWorld m;
        m.world.store().open(file);
        m.Start();
        while (m.world.time().real_time + 1e-9 < seconds) m.world.step(0.05);
        m.Menu().QuitApp();
        EXPECT_TRUE(m.world.quit_requested());
    }
    // A separate store reads the file back, which proves that the total of 150 s reached the disk
    // and not just a run's memory.
    engine::Store next;
    next.open(file);
    EXPECT_NEAR(next.get_float(StoreKeys::playTimeTotal, -1.0f), 150.0f, 0.01f);
}

TEST(MainMenu, PanelhideShowsTheLatestPanelOneSecondLater) {
    MenuWorld m(1);
    m.Start();
    ASSERT_EQ(m.ShownPanel(), 2);
    // Later times are measured from here, so the frame already spent in Start does not matter.
    const double t = m.world.time().time;

    m.Menu().Panelhide(0);
    EXPECT_EQ(m.ShownPanel(), -1);
    // The image switches at the call itself, while the panel waits out its second.
    EXPECT_FALSE(m.BackdropImageOn());
    RunUntil(m.world, t + 1.1);
    EXPECT_EQ(m.ShownPanel(), 0);

    m.Menu().Panelhide(3);
    EXPECT_TRUE(m.BackdropImageOn());
    RunUntil(m.world, t + 1.6);
    m.Menu().Panelhide(4);  // within the second: both steps show the later panel
    // The call with 3 was made at about t + 1.1, so its step has run by now, yet it shows 4
    // because it uses the latest request. The second step, due near t + 2.6, must leave that
    // unchanged.
    RunUntil(m.world, t + 2.2);
    EXPECT_EQ(m.ShownPanel(), 4);
    RunUntil(m.world, t + 2.8);
    EXPECT_EQ(m.ShownPanel(), 4);
}

TEST(MainMenu, LoadsTheWorldByNameReloadsItselfAndSwitchesItsAnimations) {
    MenuWorld m(1);
    m.Start();
    m.Menu().SlideAnim();
    EXPECT_TRUE(m.world.find("Backdrop")->get_component<engine::Animator>()->get_bool(MainMenu::slideTrigger));
    m.Menu().STARTLOADINGAN();
    EXPECT_TRUE(m.world.find("Loading")->get_component<engine::Animator>()->enabled());
    m.Menu().STOPLOADINGAN();
    EXPECT_FALSE(m.world.find("Loading")->get_component<engine::Animator>()->enabled());
    m.Menu().Cnvoff();
    m.world.run_for(0.5, 0.05);
    EXPECT_TRUE(m.world.find("Canvas"));
    // Brings the wait to 1.1 s in total: the canvas must outlast the first half second and be gone
    // by the end of this one.
    m.world.run_for(0.6, 0.05);
    EXPECT_FALSE(m.world.find("Canvas"));

    m.State().area = 4;
    m.Menu().Reload();
    // The scene change is looked at only after a step, as it is in Start.
    m.world.step(0.05);
    EXPECT_EQ(m.world.scenes().active_build_index(), SceneNames::menuBuildIndex);
    EXPECT_TRUE(m.world.find("Canvas"));  // a fresh copy of the menu
    EXPECT_EQ(m.State().area, 4);         // the game state came along

    m.Menu().LoadM();
    m.world.step(0.05);
    EXPECT_EQ(m.worldLoads, 1);
    EXPECT_EQ(m.world.scenes().active_name(), SceneNames::worldSceneName);
}

}  // namespace
