/*
 * Checks a component that draws a random colour and hands it to its renderer through a property
 * block. Two copies of one switched-off pattern share a material, so their colours can differ only
 * if the tint stays out of that material.
 */
#include "game/world/random_tint.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/ambient_random.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;

// Each copy takes its own colour once, at start, through a property block: the shared material
// keeps its colour, and the tint does not change afterwards.
TEST(RandomTint, EachObjectTakesAColourOfItsOwnOnceThroughAPropertyBlock) {
    Scene s;
    // A fixed start makes the two draws repeatable, so the inequality below can't fail by chance
    // on some runs.
    AmbientRandom::Of(s.world).reset(3);
    const engine::MaterialRef feathers = engine::Material::make(nullptr, "feathers");
    feathers->set_main_color({0.5f, 0.5f, 0.5f, 1.0f});
    engine::Object& pattern = s.Make("Bird");
    pattern.add<engine::MeshRenderer>().set_shared_material(feathers);
    pattern.add<RandomTint>().tintColorProperty = "tint";
    // Switched off before copying, so the copies begin switched off too and start only once
    // activated below.
    pattern.set_active(false);
    engine::Object& a = s.world.instantiate(pattern);
    engine::Object& b = s.world.instantiate(pattern);
    a.set_active(true);
    b.set_active(true);
    s.Frames(1);
    const engine::Color ta =
        a.get_component<engine::Renderer>()->get_property_block().get_color("tint");
    const engine::Color tb =
        b.get_component<engine::Renderer>()->get_property_block().get_color("tint");
    EXPECT_EQ(ta, a.get_component<RandomTint>()->tint);
    EXPECT_NE(ta, tb);
    for (const engine::Color& c : {ta, tb}) {
        for (float v : {c.r, c.g, c.b}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
        // Only red, green and blue are drawn; alpha stays at full.
        EXPECT_EQ(c.a, 1.0f);
    }
    s.Frames(10);
    // An exact comparison, since a tint drawn again in any of the ten frames would almost surely
    // differ.
    EXPECT_EQ(a.get_component<engine::Renderer>()->get_property_block().get_color("tint"), ta);
    EXPECT_EQ(feathers->main_color(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

}  // namespace
