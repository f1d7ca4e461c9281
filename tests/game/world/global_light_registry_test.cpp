// The registry of each kind of global light: slots handed out in order, kept dense when a light
// leaves, the published count, and a full kind that refuses a light without touching the others.

#include "game/world/global_light_registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/world/global_directional_light.h"
#include "game/world/global_point_light.h"
#include "game/world/global_shadow_camera.h"
#include "game/world/global_spot_light.h"
#include "tests/game/world/lights_fixture.h"

namespace {

using lightstest::LightsWorld;

std::vector<int> Slots(const std::vector<GlobalPointLight*>& lights) {
    std::vector<int> out;
    for (const GlobalPointLight* l : lights) out.push_back(l->registered ? l->slot : -1);
    return out;
}

TEST(GlobalLightRegistry, LightsTakeSlotsInTurnAndTheCountFollows) {
    LightsWorld w;
    std::vector<GlobalPointLight*> lights;
    for (int i = 0; i < 6; ++i) {
        lights.push_back(&w.Add<GlobalPointLight>("Lamp " + std::to_string(i)));
        EXPECT_EQ(w.Globals().get_int(GlobalPointLight::countName), i + 1);
    }
    EXPECT_EQ(Slots(lights), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(GlobalPointLight::KindRegistry(w.world).count, 6);
}

// Each light that moves down writes its entries at its new slot and zeroes its old one, in
// ascending order; the last old slot ends all zero.
TEST(GlobalLightRegistry, ALightLeavingMovesTheLaterOnesDownAndZeroesTheLastSlot) {
    LightsWorld w;
    std::vector<GlobalPointLight*> lights;
    for (int i = 0; i < 5; ++i)
        lights.push_back(&w.Add<GlobalPointLight>("Lamp " + std::to_string(i), engine::Vec3(0.0f), [&](GlobalPointLight& l) {
            l.range = static_cast<float>(i + 1);
        }));
    w.Frame();
    lights[2]->set_enabled(false);
    EXPECT_EQ(Slots(lights), (std::vector<int>{0, 1, -1, 2, 3}));
    EXPECT_EQ(w.Globals().get_int(GlobalPointLight::countName), 4);
    const auto& distances = GlobalPointLight::KindArrays(w.world).scaledDistances;
    EXPECT_FLOAT_EQ(distances[2].z, 4.0f);  // lamp 3 (range 4) moved to slot 2
    EXPECT_FLOAT_EQ(distances[3].z, 5.0f);  // lamp 4 (range 5) moved to slot 3
    EXPECT_EQ(distances[4], engine::Vec4(0.0f));

    // The light at the highest slot leaves: nobody moves, its entries stay beyond the count.
    lights[4]->set_enabled(false);
    EXPECT_EQ(Slots(lights), (std::vector<int>{0, 1, -1, 2, -1}));
    EXPECT_FLOAT_EQ(distances[3].z, 5.0f);
    EXPECT_EQ(w.Globals().get_int(GlobalPointLight::countName), 3);

    // A light enabled again joins at the end, and the one that came after slot 0 moves down.
    lights[0]->set_enabled(false);
    lights[0]->set_enabled(true);
    EXPECT_EQ(Slots(lights), (std::vector<int>{2, 0, -1, 1, -1}));
}

// A sixth directional light (or shadow camera) is refused: logged, not counted, and when it is
// disabled later the registered lights and the count stay as they were.
TEST(GlobalLightRegistry, AFullKindRefusesALightThatThenTouchesNothing) {
    LightsWorld w;
    std::vector<GlobalDirectionalLight*> suns;
    for (int i = 0; i < 6; ++i)
        suns.push_back(&w.Add<GlobalDirectionalLight>("Sun " + std::to_string(i), engine::Vec3(0.0f),
                                                     [&](GlobalDirectionalLight& l) { l.color = {0.1f * static_cast<float>(i + 1), 0, 0, 1}; }));
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.Errors(), 1);
    EXPECT_FALSE(suns[5]->registered);
    EXPECT_EQ(w.Globals().get_int(GlobalDirectionalLight::countName), 5);
    const std::vector<engine::Vec4> colours = w.Globals().get_vector_array(GlobalDirectionalLight::colorsName);
    ASSERT_EQ(colours.size(), 5u);
    EXPECT_FLOAT_EQ(colours[0].x, 0.1f);  // the first sun's, not the refused one's

    suns[5]->set_enabled(false);
    w.Frame();
    EXPECT_EQ(w.Globals().get_int(GlobalDirectionalLight::countName), 5);
    EXPECT_EQ(GlobalDirectionalLight::KindRegistry(w.world).count, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(suns[static_cast<std::size_t>(i)]->slot, i);
    EXPECT_EQ(w.Globals().get_vector_array(GlobalDirectionalLight::colorsName), colours);

    // A place freed by a registered light goes to the next one enabled.
    suns[1]->set_enabled(false);
    suns[5]->set_enabled(true);
    EXPECT_TRUE(suns[5]->registered);
    EXPECT_EQ(suns[5]->slot, 4);
    EXPECT_EQ(w.Globals().get_int(GlobalDirectionalLight::countName), 5);
}

TEST(GlobalLightRegistry, EachKindHasItsOwnRegistryAndItsOwnMaximum) {
    LightsWorld w;
    w.Add<GlobalPointLight>("Lamp");
    w.Add<GlobalSpotLight>("Spot");
    w.Add<GlobalDirectionalLight>("Sun");
    EXPECT_EQ(GlobalPointLight::KindRegistry(w.world).maxCount, 25);
    EXPECT_EQ(GlobalSpotLight::KindRegistry(w.world).maxCount, 25);
    EXPECT_EQ(GlobalDirectionalLight::KindRegistry(w.world).maxCount, 5);
    EXPECT_EQ(GlobalShadowCamera::KindRegistry(w.world).count, 0);
    for (std::string_view count : {GlobalPointLight::countName, GlobalSpotLight::countName, GlobalDirectionalLight::countName})
        EXPECT_EQ(w.Globals().get_int(count), 1) << count;
    // The arrays are made with the kind's maximum.
    w.Frame();
    EXPECT_EQ(w.Globals().get_vector_array(GlobalDirectionalLight::directionsName).size(), 5u);
    EXPECT_EQ(w.Globals().get_matrix_array(GlobalPointLight::matricesName).size(), 25u);
}

}  // namespace
