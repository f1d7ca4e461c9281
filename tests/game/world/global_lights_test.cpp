// What the directional, point and spot lights publish for the world's shaders, and when.

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "game/world/global_directional_light.h"
#include "game/world/global_point_light.h"
#include "game/world/global_spot_light.h"
#include "tests/game/world/lights_fixture.h"
#include "tests/support/expect_near.h"

namespace {

using lightstest::LightsWorld;

// The lamp sets its own range, colour and flag, while the spot is added bare, so the numbers
// expected of the spot are its defaults. Each is the first light of its kind, so both are read at
// index 0 of their own arrays.
TEST(GlobalLights, PointAndSpotLightsPublishTheirBandsScaledToTheirSize) {
    LightsWorld w;
    auto& lamp = w.Add<GlobalPointLight>("Lamp", {3.0f, 2.0f, 1.0f}, [](GlobalPointLight& l) {
        l.range = 10.0f;
        l.color = {1.0f, 0.5f, 0.25f, 1.0f};
        l.shaderFlag = true;
    });
    w.Add<GlobalSpotLight>("Spot");
    w.Frame();
    auto& g = w.Globals();
    // The bands lie at 0.5, 0.7 and 1 times the range: 10 gives 5, 7 and 10. The spot's bands
    // below use the same factors on its size, so 2 gives 1, 1.4 and 2; its length of 4 plays no
    // part in them.
    EXPECT_EQ(g.get_vector_array(GlobalPointLight::distancesName)[0], engine::Vec4(5.0f, 7.0f, 10.0f, 0.0f));
    EXPECT_EQ(g.get_vector_array(GlobalPointLight::intensitiesName)[0], engine::Vec4(1.0f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(g.get_vector_array(GlobalPointLight::colorsName)[0], engine::Vec4(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(g.get_float_array(GlobalPointLight::flagsName)[0], 1.0f);
    EXPECT_EQ(g.get_matrix_array(GlobalPointLight::matricesName)[0], lamp.transform().world_to_local());
    // The published matrix leads from world to light space, so the lamp's own world position must
    // land on the origin. The w of 1 makes the matrix's translation count.
    const engine::Vec4 origin = g.get_matrix_array(GlobalPointLight::matricesName)[0] * engine::Vec4(3.0f, 2.0f, 1.0f, 1.0f);
    testsupport::expect_near(engine::Vec3(origin), engine::Vec3(0.0f));

    EXPECT_EQ(g.get_float_array(GlobalSpotLight::sizesName)[0], 2.0f);
    EXPECT_EQ(g.get_float_array(GlobalSpotLight::lengthsName)[0], 4.0f);
    EXPECT_EQ(g.get_vector_array(GlobalSpotLight::distancesName)[0], engine::Vec4(1.0f, 1.4f, 2.0f, 0.0f));
    EXPECT_EQ(g.get_vector_array(GlobalSpotLight::forwardsName)[0], engine::Vec4(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(g.get_float_array(GlobalSpotLight::flagsName)[0], 0.0f);
}

// A light writes its entries once after it is enabled, unless it is asked to every frame.
TEST(GlobalLights, ATurnedLightKeepsItsOldDirectionUnlessItUpdatesEveryFrame) {
    for (bool everyFrame : {false, true}) {
        LightsWorld w;
        auto& sun = w.Add<GlobalDirectionalLight>("Sun", engine::Vec3(0.0f),
                                                  [&](GlobalDirectionalLight& l) { l.updateEveryFrame = everyFrame; });
        w.Frame();
        testsupport::expect_near(engine::Vec3(w.Globals().get_vector_array(GlobalDirectionalLight::directionsName)[0]),
                                 engine::kForward);
        // A quarter turn about x takes the forward axis well away from kForward, so an old
        // direction and a new one cannot pass for each other within the tolerance.
        sun.transform().set_rotation(engine::euler(90.0f, 0.0f, 0.0f));
        w.Frame();
        const engine::Vec3 published(w.Globals().get_vector_array(GlobalDirectionalLight::directionsName)[0]);
        testsupport::expect_near(published, everyFrame ? sun.transform().forward() : engine::kForward);
        // Enabling it again writes it anew.
        sun.set_enabled(false);
        // The sun is the only directional light, so it gives up slot 0 and takes it again, and
        // index 0 is still the one to read.
        sun.set_enabled(true);
        w.Frame();
        testsupport::expect_near(engine::Vec3(w.Globals().get_vector_array(GlobalDirectionalLight::directionsName)[0]),
                                 sun.transform().forward());
    }
}

// The arrays follow the lights as they come, move and go: the light at slot 0 uploads them
// every frame, also after another light took that slot.
TEST(GlobalLights, TheArraysFollowLightsAddedMovedAndDisabled) {
    LightsWorld w;
    // Only A writes every frame, which its later move relies on; B keeps the default and does not
    // move.
    auto& a = w.Add<GlobalPointLight>("A", {1.0f, 0.0f, 0.0f}, [](GlobalPointLight& l) { l.updateEveryFrame = true; });
    w.Frame();
    // Finds a light's world position by sending the local origin through the inverse of its
    // world-to-local matrix. It fetches the array anew at each call, so it sees the latest upload.
    // Use it only for slots taken by a light: a vacated slot can hold the zero matrix, which has
    // no inverse, so slot 1 is compared directly further down.
    auto position = [&](int slot) {
        const engine::Mat4 m = w.Globals().get_matrix_array(GlobalPointLight::matricesName)[static_cast<std::size_t>(slot)];
        return engine::Vec3(glm::inverse(m) * engine::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    };
    testsupport::expect_near(position(0), {1.0f, 0.0f, 0.0f});
    auto& b = w.Add<GlobalPointLight>("B", {2.0f, 0.0f, 0.0f});
    w.Frame();
    testsupport::expect_near(position(1), {2.0f, 0.0f, 0.0f});
    a.transform().set_position({1.0f, 5.0f, 0.0f});
    w.Frame();
    testsupport::expect_near(position(0), {1.0f, 5.0f, 0.0f});

    // B moves from slot 1 to slot 0 and its old entries become zero. B is now the one that has to
    // upload the arrays, although it does not update every frame.
    a.set_enabled(false);
    w.Frame();
    EXPECT_EQ(b.slot, 0);
    EXPECT_EQ(w.Globals().get_int(GlobalPointLight::countName), 1);
    testsupport::expect_near(position(0), {2.0f, 0.0f, 0.0f});
    EXPECT_EQ(w.Globals().get_matrix_array(GlobalPointLight::matricesName)[1], engine::Mat4(0.0f));

    // With none left the count reads 0 and the arrays are no longer uploaded.
    b.set_enabled(false);
    // A marker no light here would write: if the arrays were still uploaded in the next frame, it
    // would be replaced.
    w.Globals().set_vector_array(GlobalPointLight::colorsName, {engine::Vec4(9.0f)});
    w.Frame();
    EXPECT_EQ(w.Globals().get_int(GlobalPointLight::countName), 0);
    EXPECT_EQ(w.Globals().get_vector_array(GlobalPointLight::colorsName)[0], engine::Vec4(9.0f));
}

}  // namespace
