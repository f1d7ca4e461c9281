#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_mesh.h"
#include "game/results/event_result_board.h"
#include "game/results/time_bonus_gate.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "game/world/diagnostics_switch.h"
#include "game/world/distance_emission.h"
#include "game/world/pop_in_effect.h"
#include "game/world/texture_scroller.h"
#include "game/world/waypoint_flock.h"
#include "game/world/waypoint_runner.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using engine::Vec3;
using N = scenes::WorldNames;

struct Game : testsupport::WorldPlay {
    engine::Object& Find(std::string_view name) { return *world.find(name); }
    WaypointFlock& Flock() {
        return *world.find_objects_of_type<WaypointFlock>(engine::Find::IncludeInactive).front();
    }
    std::vector<std::string> Screen() {
        std::vector<std::string> out;
        for (const auto& l : world.service<engine::ImmediateGui>().labels()) out.push_back(l.text);
        return out;
    }
};

// The birds fly over the area the player is in, eight of them, and go with the birds option.
// (One game at a time: the game state is one of a kind in the process.)
TEST(AmbientLife, TheFlockFliesOverThePlayersAreaAndFollowsTheBirdsOption) {
    {
        Game g;
        g.IntoFreeRoam();
        WaypointFlock& flock = g.Flock();
        ASSERT_TRUE(flock.is_active_and_enabled());
        EXPECT_EQ(flock.members.size(), 8u);
        g.Run(20.0);
        const Vec3 over{0.0f, 30.0f, 0.0f};
        for (const auto& bird : flock.members)
            EXPECT_LT(glm::distance(bird->transform().position(), over), 110.0f);

        g.State().area = 3;
        g.Run(0.1);
        EXPECT_NEAR(flock.transform().position().x, 600.0f, 1e-3f);
        EXPECT_EQ(g.Problems(), 0u);
    }
    Game hidden;
    hidden.world.store().set_int(StoreKeys::birdsSetting, 1);
    hidden.IntoFreeRoam();
    EXPECT_FALSE(hidden.Flock().object().active_in_hierarchy());
    EXPECT_EQ(hidden.Problems(), 0u);
}

// The runner in the first area's park goes round its loop, veering from the hedge and leaping
// the brook on the way.
TEST(AmbientLife, TheParkRunnerLoopsAndLeapsTheBrook) {
    Game g;
    g.IntoFreeRoam();
    auto& runner = *g.Find("Park runner").get_component<WaypointRunner>();
    std::vector<int> visited{runner.waypointIndex};
    bool leapt = false, veered = false;
    for (int i = 0; i < 60 * 70; ++i) {
        g.world.step(testsupport::WorldPlay::frameTime);
        if (runner.waypointIndex != visited.back()) visited.push_back(runner.waypointIndex);
        leapt = leapt || runner.inLeap;
        veered = veered || runner.avoiding;
    }
    ASSERT_GE(visited.size(), 6u);
    // It set off from its first waypoint as the world started.
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 6),
              (std::vector<int>{1, 2, 3, 4, 0, 1}));
    EXPECT_TRUE(leapt);
    EXPECT_TRUE(veered);
    EXPECT_FALSE(runner.get_component<engine::RigidBody>()->is_kinematic());
    EXPECT_EQ(g.Problems(), 0u);
}

// The water's surfaces run together, the first area's fountain sprays only while the player is
// near it, and the courses' bonus pop-ups and the results board's trophy pop in.
TEST(AmbientLife, WaterRunsFountainsSprayNearThePlayerAndPanelsPopIn) {
    Game g;
    g.IntoFreeRoam();
    const engine::MaterialRef water =
        g.Find("Area 1 harbour water").get_component<engine::Renderer>()->shared_material();
    ASSERT_TRUE(water);
    EXPECT_EQ(g.Find("Area 5 lake shallows").get_component<engine::Renderer>()->shared_material(),
              water);
    const engine::Vec2 before = water->texture_offset(engine::Material::kMainTexture);
    g.Run(1.0);
    EXPECT_NE(water->texture_offset(engine::Material::kMainTexture), before);

    auto& spray = *g.Find("Area 0 fountain spray").get_component<engine::ParticleSystem>();
    EXPECT_EQ(spray.rate_over_time_multiplier, 0.0f);  // far from the spawn
    g.Runner().transform().set_position({-60.0f, 0.5f, 40.0f});
    g.Run(1.1);
    EXPECT_EQ(spray.rate_over_time_multiplier, 1.0f);

    std::size_t popups = 0;
    for (TimeBonusGate* gate :
         g.world.find_objects_of_type<TimeBonusGate>(engine::Find::IncludeInactive))
        if (gate->bonusPopup) {
            EXPECT_TRUE(gate->bonusPopup->get_component<PopInEffect>()) << gate->object().name();
            ++popups;
        }
    EXPECT_GT(popups, 0u);
    EXPECT_EQ(g.Problems(), 0u);
}

// A won race's trophy pops in, becoming fully visible, and bursts with fireworks and their bang.
TEST(AmbientLife, AWonTrophyPopsInWithFireworks) {
    Game g;
    g.IntoEvent("EventsPanel", "Race");
    g.Steer(true);
    g.StartFromIntro();
    g.Motion("jog:cadence=2.5");
    for (int i = 0; i < 3000 && !g.Shown(N::resultBoard); ++i) g.Run(0.1);
    g.Motion("rest");
    g.Run(1.0);
    engine::Object& trophy =
        *g.Find(N::resultBoard).get_component<EventResultBoard>()->trophyObject;
    ASSERT_TRUE(trophy.active_in_hierarchy());
    EXPECT_GT(trophy.get_component<PopInEffect>()->popProgress, 1.0f);
    EXPECT_EQ(trophy.get_component<engine::CanvasGroup>()->alpha(), 1.0f);
    const auto& audio = g.world.service<engine::AudioLog>();
    EXPECT_EQ(audio.count("firework bang") + audio.count("firework crackle"), 1u);
    g.Run(3.0);
    EXPECT_EQ(audio.count("firework bang") + audio.count("firework crackle"), 2u);
}

// The read-outs stay away until the player asks for them; then the frame rate stands in its
// corner and the sign at the spawn names the avatar walking through it.
TEST(AmbientLife, DiagnosticsShowWhenTheStoredOptionOrTheRunSaysSo) {
    {
        Game off;
        off.IntoFreeRoam();
        EXPECT_FALSE(off.Shown("Diagnostics"));
        EXPECT_TRUE(off.Screen().empty());
    }
    {
        Game on;
        on.world.store().set_int(StoreKeys::diagnosticsSetting, 0);
        on.IntoFreeRoam();
        ASSERT_TRUE(on.Shown("Diagnostics"));
        EXPECT_EQ(on.Screen(), std::vector<std::string>{"FPS 60"});
        on.Motion("jog:cadence=2.5");
        on.Run(6.0);
        auto& sign = *on.Find("Collider sign text").get_component<engine::TextMesh>();
        EXPECT_EQ(sign.text(), SceneNames::runnerAvatarName);
        EXPECT_EQ(on.Problems(), 0u);
    }
    for (const bool stored : {true, false}) {
        Game run;
        if (stored) run.world.store().set_int(StoreKeys::diagnosticsSetting, 0);
        run.world.service<DiagnosticsRun>().shown = !stored;
        run.IntoFreeRoam();
        EXPECT_EQ(run.Shown("Diagnostics"), !stored);
    }
}

}  // namespace
