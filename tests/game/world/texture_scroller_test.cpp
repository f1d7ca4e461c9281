#include "game/world/texture_scroller.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;
using engine::Vec2;

// Late each frame the shared material's texture moves on, for every renderer that shares it; a
// switched-off renderer leaves the material as it is while the offset grows, and applies it
// whole when switched on again.
TEST(TextureScroller, ScrollsTheSharedMaterialAndCatchesUpAfterBeingOff) {
    Scene s;
    const engine::MaterialRef water = engine::Material::make(nullptr, "water");
    engine::Object& stream = s.Make("Stream");
    auto& renderer = stream.add<engine::MeshRenderer>();
    renderer.set_shared_material(water);
    s.Make("Pond").add<engine::MeshRenderer>().set_shared_material(water);
    auto& scroll = stream.add<TextureScroller>([](TextureScroller& t) {
        t.uvSpeed = {0.5f, -0.25f};
        t.scrolledTextureName = "waves";
    });
    s.Frames(50);
    EXPECT_NEAR(water->texture_offset("waves").x, 0.5f, 1e-4f);
    EXPECT_NEAR(water->texture_offset("waves").y, -0.25f, 1e-4f);
    EXPECT_EQ(water->texture_offset(engine::Material::kMainTexture), Vec2(0.0f));

    renderer.set_enabled(false);
    s.Frames(50);
    EXPECT_NEAR(water->texture_offset("waves").x, 0.5f, 1e-4f);
    EXPECT_NEAR(scroll.uvOffset.x, 1.0f, 1e-4f);
    renderer.set_enabled(true);
    s.Frames(1);
    EXPECT_NEAR(water->texture_offset("waves").x, 1.01f, 1e-4f);
    EXPECT_EQ(s.Problems(), 0u);
}

}  // namespace
