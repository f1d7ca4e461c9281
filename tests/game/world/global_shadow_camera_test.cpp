// The shadow camera: its depth render with the replacement shader, what it publishes, when it
// renders again, the size of its depth texture, and the renders it skips.

#include "game/world/global_shadow_camera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/render/shader_registry.h"
#include "engine/render/renderer.h"
#include "tests/game/world/lights_fixture.h"
#include "tests/support/expect_near.h"

namespace {

using lightstest::LightsWorld;

struct ShadowWorld : LightsWorld {
    explicit ShadowWorld(bool shaders = true) {
        if (!shaders) return;
        auto& s = world.service<engine::ShaderRegistry>();
        s.add(GlobalShadowCamera::shadowDepthShaderName);
        s.add(GlobalShadowCamera::shadowPreviewShaderName);
    }
    GlobalShadowCamera& Camera(const std::string& name, float far = 50.0f) {
        return Add<GlobalShadowCamera>(name, engine::Vec3(0.0f, 30.0f, 0.0f), [&](GlobalShadowCamera& c) {
            auto& camera = c.object().add<engine::Camera>();
            camera.far_clip = far;
        });
    }
    engine::Camera& CameraOf(GlobalShadowCamera& c) { return *c.get_component<engine::Camera>(); }
    /// The depth renders the component asked of its camera (not the camera's own frames).
    int DepthRenders(GlobalShadowCamera& c) {
        int n = 0;
        for (const engine::CameraRender& r : CameraOf(c).renders()) n += r.on_demand;
        return n;
    }
    std::string Texture(int slot) { return std::string(GlobalShadowCamera::shadowTexturePrefix) + std::to_string(slot); }
};

TEST(GlobalShadowCamera, RendersOnceWithItsDepthShaderIntoItsDepthTextureAndPublishes) {
    ShadowWorld w;
    GlobalShadowCamera& shadow = w.Camera("Sun shadow");
    engine::Camera& camera = w.CameraOf(shadow);
    w.Frame();
    ASSERT_EQ(camera.render_count(), 1u);
    const engine::CameraRender& r = camera.renders().back();
    EXPECT_TRUE(r.on_demand);
    EXPECT_EQ(r.replacement_shader, w.world.service<engine::ShaderRegistry>().find(GlobalShadowCamera::shadowDepthShaderName));
    EXPECT_EQ(r.replacement_tag, GlobalShadowCamera::shadowReplacementTag);
    ASSERT_TRUE(r.target);
    EXPECT_EQ(r.target, shadow.DepthTexture());
    EXPECT_EQ(r.target->format, engine::TextureFormat::Depth);
    EXPECT_EQ(r.target->depth_bits, 24);
    EXPECT_EQ(r.target->width, 1024);
    EXPECT_FALSE(r.target->mip_maps);
    EXPECT_FALSE(camera.enabled());
    EXPECT_EQ(camera.target_texture, nullptr);
    EXPECT_TRUE(camera.orthographic);

    auto& g = w.Globals();
    EXPECT_EQ(g.get_int(GlobalShadowCamera::countName), 1);
    EXPECT_EQ(g.get_texture(w.Texture(0)), shadow.DepthTexture());
    EXPECT_FLOAT_EQ(g.get_float_array(GlobalShadowCamera::shadowBiasesName)[0], 0.00012f);
    EXPECT_EQ(g.get_vector_array(GlobalShadowCamera::shadowClipRangesName)[0], engine::Vec4(50.2f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(g.get_vector_array(GlobalShadowCamera::shadowColorsName)[0], engine::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(g.get_matrix_array(GlobalShadowCamera::shadowViewMatricesName)[0], camera.world_to_camera_matrix());
    EXPECT_EQ(g.get_matrix_array(GlobalShadowCamera::shadowMatricesName)[0],
              shadow.biasMatrix * camera.projection_matrix() * camera.world_to_camera_matrix());
    // A point the camera sees in the middle of its view maps to the middle of the shadow map.
    const engine::Vec4 seen = g.get_matrix_array(GlobalShadowCamera::shadowMatricesName)[0] *
                              engine::Vec4(shadow.transform().position() + shadow.transform().forward() * 10.0f, 1.0f);
    EXPECT_NEAR(seen.x / seen.w, 0.5f, 1e-4);
    EXPECT_NEAR(seen.y / seen.w, 0.5f, 1e-4);

    // No render again until asked: moving the camera changes nothing.
    shadow.transform().set_position({5.0f, 30.0f, 0.0f});
    w.Frame();
    w.Frame();
    EXPECT_EQ(camera.render_count(), 1u);
    // Regaining focus renders once more into the same texture.
    const engine::RenderTextureRef texture = shadow.DepthTexture();
    w.world.set_focus(false);
    w.world.set_focus(true);
    w.Frame();
    EXPECT_EQ(camera.render_count(), 2u);
    EXPECT_EQ(shadow.DepthTexture(), texture);
    // Asked to, it renders every frame.
    shadow.updateEveryFrame = true;
    w.Frame();
    w.Frame();
    EXPECT_EQ(camera.render_count(), 4u);
}

// Without a depth texture the render would go to the screen, without the depth shader a plain
// view into the depth texture: both are skipped, each with its reason logged once.
TEST(GlobalShadowCamera, SkipsItsRenderWithoutADepthTextureOrADepthShader) {
    {
        ShadowWorld w;
        w.world.device().supports_depth_textures = false;
        GlobalShadowCamera& shadow = w.Camera("No texture");
        shadow.updateEveryFrame = true;
        w.Frame();
        w.Frame();
        EXPECT_EQ(w.DepthRenders(shadow), 0);
        EXPECT_FALSE(shadow.DepthTexture());
        EXPECT_FALSE(w.Globals().has_texture(w.Texture(0)));
        int warnings = 0;
        for (const auto& line : w.world.log().lines()) warnings += line.level == engine::LogLevel::Warning;
        EXPECT_EQ(warnings, 2);  // no depth textures on this device; the render skipped (once)
    }
    {
        ShadowWorld w(false);
        GlobalShadowCamera& shadow = w.Camera("No shader");
        w.Frame();
        EXPECT_EQ(w.DepthRenders(shadow), 0);
        EXPECT_EQ(w.Errors(), 1);
        EXPECT_TRUE(w.CameraOf(shadow).enabled());
    }
}

TEST(GlobalShadowCamera, TheDepthTextureIsTheResolutionAskedForUnlessTheDeviceIsSmall) {
    const struct {
        int resolution, memory, largest, size;
    } cases[] = {
        {4096, 1536, 4096, 1024}, {4096, 3072, 4096, 2048}, {4096, 6144, 4096, 4096},
        {4096, 6144, 2048, 2048}, {1024, 1024, 4096, 1024}, {2048, 1800, 4096, 1024},
        {3072, 9000, 8192, 3072}, {4096, 2048, 4096, 2048},
    };
    for (const auto& c : cases) {
        ShadowWorld w;
        w.world.device().system_memory_mb = c.memory;
        w.world.device().max_texture_size = c.largest;
        GlobalShadowCamera& shadow = w.Add<GlobalShadowCamera>("Shadow", engine::Vec3(0.0f), [&](GlobalShadowCamera& s) {
            s.object().add<engine::Camera>();
            s.resolution = c.resolution;
        });
        EXPECT_EQ(shadow.ChooseShadowMapSize(), c.size) << c.resolution << " " << c.memory << " " << c.largest;
        EXPECT_EQ(shadow.DepthTexture()->width, c.size);
        EXPECT_EQ(shadow.DepthTexture()->height, c.size);
    }
}

// A camera that moves down a slot publishes its texture under the new slot's name and zeroes its
// old slot; the arrays reach the shaders whichever camera writes.
TEST(GlobalShadowCamera, ASlotMoveRenamesTheTextureAndEveryCameraReachesTheShaders) {
    ShadowWorld w;
    std::vector<GlobalShadowCamera*> cameras;
    for (int i = 0; i < 4; ++i) cameras.push_back(&w.Camera("Shadow " + std::to_string(i), 10.0f * (i + 1)));
    w.Frame();
    auto& g = w.Globals();
    EXPECT_EQ(g.get_int(GlobalShadowCamera::countName), 4);
    EXPECT_EQ(g.get_texture(w.Texture(3)), cameras[3]->DepthTexture());
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(g.get_vector_array(GlobalShadowCamera::shadowClipRangesName)[static_cast<std::size_t>(i)].x,
                        10.0f * (i + 1) + 0.2f);

    cameras[1]->set_enabled(false);
    EXPECT_FALSE(cameras[1]->DepthTexture()->is_created());
    EXPECT_EQ(cameras[3]->slot, 2);
    EXPECT_EQ(g.get_texture(w.Texture(2)), cameras[3]->DepthTexture());
    EXPECT_EQ(g.get_vector_array(GlobalShadowCamera::shadowClipRangesName)[2].x, 40.2f);
    EXPECT_EQ(g.get_vector_array(GlobalShadowCamera::shadowClipRangesName)[3], engine::Vec4(0.0f));
    EXPECT_EQ(g.get_int(GlobalShadowCamera::countName), 3);

    // The camera at slot 2 renders again on its own: its new entries are uploaded.
    w.CameraOf(*cameras[3]).far_clip = 90.0f;
    cameras[3]->updateEveryFrame = true;
    w.Frame();
    EXPECT_FLOAT_EQ(g.get_vector_array(GlobalShadowCamera::shadowClipRangesName)[2].x, 90.2f);
}

TEST(GlobalShadowCamera, ThePreviewQuadComesAndGoesWithItsSwitchAtTheNextRender) {
    ShadowWorld w;
    GlobalShadowCamera& shadow = w.Camera("Sun shadow");
    shadow.showPreview = true;
    w.Frame();
    ASSERT_TRUE(shadow.PreviewObject());
    engine::Object& quad = *shadow.PreviewObject();
    EXPECT_EQ(quad.name(), GlobalShadowCamera::shadowPreviewObjectName);
    EXPECT_EQ(quad.parent(), &shadow.object());
    testsupport::expect_near(quad.transform().position(), shadow.transform().position() + engine::Vec3(0.0f, 10.0f, 0.0f));
    auto material = quad.get_component<engine::Renderer>()->shared_material();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->main_texture(), shadow.DepthTexture());
    EXPECT_EQ(material->shader()->name(), GlobalShadowCamera::shadowPreviewShaderName);

    // Turned off: at the next render every child of the preview's name goes, an older one too.
    w.world.build([&] { w.world.create(std::string(GlobalShadowCamera::shadowPreviewObjectName), &shadow.object()); });
    shadow.showPreview = false;
    shadow.updateEveryFrame = true;
    w.Frame();
    EXPECT_FALSE(shadow.PreviewObject());
    EXPECT_EQ(shadow.object().child_count(), 0);
}

}  // namespace
