// The world's light, shade and colour in play: the global lights and shadow cameras by day and at
// night, the avatar's projected shadow, each area's colour grading and the look under water, and
// the Night Bazaar's lighting that a player switches with its controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "game/player/projector_shadow.h"
#include "game/player/shader_position_feeder.h"
#include "game/player/zone_color_grading.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "game/world/global_directional_light.h"
#include "game/world/global_point_light.h"
#include "game/world/global_shadow_camera.h"
#include "game/world/global_spot_light.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using N = scenes::WorldNames;

struct Lit : testsupport::WorldPlay {
    /// Free roam at the stored daytime (0 day, 1 night), the area and its grading set up.
    explicit Lit(int daytime = 0) {
        world.store().set_int(StoreKeys::daytimeSetting, daytime);
        world.store().set_int(StoreKeys::weatherPreset, 0);
        IntoFreeRoam();
        Run(2.0);
    }
    /// The published count of a kind (0 before any light of it was published).
    int Count(std::string_view name) { return world.service<engine::ShaderGlobals>().get_int(name, 0); }
    engine::Object& Find(std::string_view name) { return *world.find(name); }
    engine::ColorGrading& Grading() { return *Find("ViewCamera").get_component<engine::ColorGrading>(); }
    const std::vector<float>& Row(int row) {
        static std::vector<float> values;
        values.clear();
        for (const auto& table : Find("ViewCamera").get_component<ZoneColorGrading>()->gradingTables)
            values.push_back(table.at(static_cast<std::size_t>(row)));
        return values;
    }
    std::vector<float> Parameters() {
        const auto& p = Grading().parameters();
        return {p.begin(), p.end()};
    }
    void StandAt(engine::Vec3 at) {
        Runner().transform().set_position(at + engine::Vec3(0.0f, 0.3f, 0.0f));
        Run(0.5);
    }
};

TEST(WorldLighting, ByDayTheSunAndTheSkyLightAndTheSunsShadowCameraFeedTheShaders) {
    Lit g;
    EXPECT_EQ(g.Count(GlobalDirectionalLight::countName), 2);
    EXPECT_EQ(g.Count(GlobalPointLight::countName), 0);
    EXPECT_EQ(g.Count(GlobalShadowCamera::countName), 1);
    auto& sun = *g.Find("Sun shadow camera").get_component<engine::Camera>();
    ASSERT_GE(sun.render_count(), 1u);
    EXPECT_EQ(sun.renders().back().replacement_shader->name(), GlobalShadowCamera::shadowDepthShaderName);
    EXPECT_TRUE(g.world.service<engine::ShaderGlobals>().get_texture(std::string(GlobalShadowCamera::shadowTexturePrefix) + "0"));
    // The sun's direction is the sun's, as the daytime turned it.
    const engine::Vec3 published(g.world.service<engine::ShaderGlobals>().get_vector_array(GlobalDirectionalLight::directionsName)[0]);
    const engine::Vec3 forward = g.Find("Sun").transform().forward();
    EXPECT_NEAR(glm::distance(published, forward), 0.0f, 1e-4f);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldLighting, AtNightTheMoonAndTheAreasLampsLightTheWorldAndTheAvatarsShaderKnowsTheLamps) {
    Lit g(1);
    EXPECT_EQ(g.Count(GlobalDirectionalLight::countName), 2);  // the sun below the horizon, the moon
    EXPECT_EQ(g.Count(GlobalPointLight::countName), 3);
    EXPECT_EQ(g.Count(GlobalShadowCamera::countName), 1);
    EXPECT_GE(g.Find("Moon shadow camera").get_component<engine::Camera>()->render_count(), 1u);
    EXPECT_FALSE(g.world.find("Sun shadow camera"));
    // The look builder gives the markers to the avatar's merged mesh with its face, at the next
    // blink: the eyes stay open for at most nine seconds and shut for at most two.
    g.Run(12.0);
    const auto fed = g.Runner().get_component<engine::SkinnedMeshRenderer>()->get_property_block().get_vector_array(
        ShaderPositionFeeder::positionsProperty);
    ASSERT_EQ(fed.size(), 3u);
    EXPECT_EQ(fed[1], engine::Vec4(0.0f, 4.0f, -45.0f, 0.0f));  // area 0's lamp at the first spawn
    EXPECT_EQ(g.Problems(), 0u);
}

// The area's grading at the start, and the look under water once the avatar wades in.
TEST(WorldLighting, TheAreasGradingAndTheLookUnderWater) {
    Lit g;
    EXPECT_EQ(g.Parameters(), g.Row(0));
    g.StandAt({200.0f, 0.0f, -89.0f});  // the harbour's water in area 1
    EXPECT_EQ(g.Parameters(), g.Row(10));
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(WorldLighting, TheProjectedShadowFollowsTheAvatarAndTheShadowsOptionSwitchesItOff) {
    {
        Lit g;
        engine::Object& rig = g.Find("Shadow projector");
        auto& shadow = *rig.get_component<ProjectorShadow>();
        EXPECT_TRUE(shadow.enabled());
        EXPECT_EQ(shadow.target.get(), &g.Runner());
        EXPECT_NEAR(glm::distance(rig.transform().position(), g.Runner().transform().position()), 20.0f, 0.5f);
        EXPECT_EQ(rig.get_component<engine::Camera>()->target_texture, shadow.shadowTexture);
        EXPECT_GE(rig.get_component<engine::Camera>()->render_count(), 1u);
    }
    testsupport::WorldPlay g;
    g.world.store().set_int(StoreKeys::shadowsSetting, 1);
    g.IntoFreeRoam();
    EXPECT_FALSE(g.world.find("Shadow projector")->get_component<ProjectorShadow>()->enabled());
    EXPECT_EQ(g.Problems(), 0u);
}

// The shadow camera draws the avatar it follows: every renderer of the runner's model, the one
// the look builder adds when it dresses the runner too, and the bird's.
TEST(WorldLighting, TheShadowCameraDrawsEveryPartOfBothAvatars) {
    Lit g;
    const std::uint32_t drawn = g.Find("Shadow projector").get_component<engine::Camera>()->culling_mask;
    for (std::string_view avatar : {SceneNames::runnerAvatarName, SceneNames::birdAvatarName}) {
        SCOPED_TRACE(avatar);
        // The bird waits hidden in free roam, where finding by name misses it.
        const auto all = g.world.all_objects();
        const auto root = std::find_if(all.begin(), all.end(), [&](engine::Object* o) { return o->name() == avatar; });
        ASSERT_NE(root, all.end());
        int renderers = 0;
        std::vector<engine::Object*> parts = {*root};
        while (!parts.empty()) {
            engine::Object& o = *parts.back();
            parts.pop_back();
            for (engine::Object* c : o.children()) parts.push_back(c);
            if (!o.get_component<engine::Renderer>()) continue;
            ++renderers;
            EXPECT_NE(drawn & engine::Layers::bit(o.layer()), 0u) << o.name();
        }
        EXPECT_GT(renderers, 0);
    }
    EXPECT_TRUE(g.Runner().get_component<engine::SkinnedMeshRenderer>()) << "the runner is not dressed yet";
    EXPECT_EQ(g.Problems(), 0u);
}

// In the Night Bazaar the player switches the stalls between lamplight and the festival's
// floodlights, and the lantern through its three looks.
TEST(WorldLighting, TheBazaarsControlsSwitchItsLightsAndItsLantern) {
    Lit g;
    g.StandAt({1600.0f, 0.0f, -45.0f});
    g.Run(2.0);
    ASSERT_TRUE(g.Shown(N::bazaarFestival));
    EXPECT_EQ(g.Count(GlobalPointLight::countName), 2);  // the bazaar's lamps
    EXPECT_EQ(g.Count(GlobalSpotLight::countName), 0);
    auto stall = [&] { return g.Find("Bazaar stall 0").get_component<engine::Renderer>()->shared_material()->name(); };
    EXPECT_EQ(stall(), "stall by lamplight");

    ASSERT_TRUE(g.Click(N::bazaarFestival));
    g.Run(0.1);
    EXPECT_EQ(g.Count(GlobalPointLight::countName), 0);
    EXPECT_EQ(g.Count(GlobalSpotLight::countName), 2);
    EXPECT_EQ(stall(), "stall for the festival");
    EXPECT_EQ(g.Find("ViewCamera").get_component<engine::Camera>()->clear_mode, engine::CameraClear::SolidColor);
    ASSERT_TRUE(g.Click(N::bazaarLamplight));
    g.Run(0.1);
    EXPECT_EQ(g.Count(GlobalSpotLight::countName), 0);
    EXPECT_EQ(stall(), "stall by lamplight");

    ASSERT_TRUE(g.Click(std::string(N::bazaarLanternPrefix) + "Blue"));
    g.Run(0.1);
    EXPECT_EQ(g.Find("Bazaar lantern").get_component<engine::Renderer>()->shared_material()->name(), "lantern blue");
    EXPECT_TRUE(g.Shown("Bazaar lantern sparks"));
    EXPECT_FALSE(g.Shown("Bazaar lantern glow"));

    // Out of the bazaar, the sky is the daytime's again.
    g.StandAt({1400.0f, 0.0f, -45.0f});
    g.Run(2.0);
    ASSERT_FALSE(g.Shown(N::bazaarFestival));
    EXPECT_EQ(g.Find("ViewCamera").get_component<engine::Camera>()->clear_mode, engine::CameraClear::Skybox);
    EXPECT_EQ(g.Problems(), 0u);
}

// Every area's scenery stands in the first frame, the bazaar's too: the bazaar's lighting must
// not leave its night sky on a daytime race elsewhere.
TEST(WorldLighting, ADaytimeRaceOutsideTheBazaarKeepsItsSky) {
    testsupport::WorldPlay g;
    g.world.store().set_int(StoreKeys::daytimeSetting, 0);
    g.IntoEvent("EventsPanel", "Race", 1);
    g.StartFromIntro();
    g.Run(1.0);
    EXPECT_FALSE(g.Shown(N::bazaarFestival));
    EXPECT_EQ(g.world.find("ViewCamera")->get_component<engine::Camera>()->clear_mode, engine::CameraClear::Skybox);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
