// The player's projected shadow: the rig it builds at its creation, what is left undone when a
// part is missing, and the rig following its target late in each frame.

#include "game/player/projector_shadow.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/shader_registry.h"
#include "tests/support/expect_near.h"

namespace {

// A world with a target and a rig whose projector or camera can be left out. The component does
// its set-up while the world is built, so whatever a test wants the set-up to see has to be
// written through `set`.
struct ShadowRig {
    engine::World world;
    engine::Object* target = nullptr;
    engine::Object* rig = nullptr;
    ProjectorShadow* shadow = nullptr;

    template <class F>
    explicit ShadowRig(F&& set, bool projector = true, bool camera = true) {
        // The shader has to be registered before the build, because the set-up looks it up by name
        // to make the material.
        world.service<engine::ShaderRegistry>().add(ProjectorShadow::defaultShaderName);
        world.build([&] {
            target = &world.create("Runner");
            rig = &world.create("Shadow rig");
            if (projector) rig->add<engine::Projector>();
            if (camera) rig->add<engine::Camera>();
            shadow = &rig->add<ProjectorShadow>();
            // Assigned before `set` runs, so that a test can take the target away again.
            shadow->target = target;
            set(*shadow);
        });
    }
    ShadowRig() : ShadowRig([](ProjectorShadow&) {}) {}
    // Returns the texts of one level in the order they were logged, so a comparison with a
    // one-element vector also proves that nothing else was logged at that level.
    std::vector<std::string> Logged(engine::LogLevel level) {
        std::vector<std::string> out;
        for (const auto& line : world.log().lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }
};

TEST(ProjectorShadow, ItsSetUpBuildsTheProjectorTheMaterialTheCameraAndTheTexture) {
    ShadowRig r([](ProjectorShadow& s) {
        // Fractions show where the sizes are cut: the texture becomes 1000 x 512, while the aspect
        // ratio keeps 1000.7 / 512.9, about 1.9511 instead of 1.9531.
        s.textureSize = {1000.7f, 512.9f};
        s.antialiasing = ProjectorShadow::Antialiasing::Samples8;
        // The two masks share no bit, so a mix-up between the camera's culling mask and the
        // projector's ignored layers would show.
        s.casterLayers = 0x0f;
        s.ignoreLayers = 0xf0;
        s.size = 12.0f;
        s.opacity = 0.7f;
        s.shadowColor = {0.1f, 0.1f, 0.2f, 1.0f};
    });
    const engine::Projector& p = *r.rig->get_component<engine::Projector>();
    EXPECT_TRUE(p.orthographic);
    EXPECT_FLOAT_EQ(p.orthographic_size, 12.0f);
    EXPECT_FLOAT_EQ(p.aspect_ratio, 1000.7f / 512.9f);  // from the sizes as given
    EXPECT_EQ(p.ignore_layers, 0xf0u);
    ASSERT_EQ(p.material, r.shadow->shadowMaterial);
    EXPECT_EQ(p.material->shader()->name(), ProjectorShadow::defaultShaderName);
    EXPECT_FLOAT_EQ(p.material->get_float(ProjectorShadow::floatProperty), 0.7f);
    EXPECT_EQ(p.material->get_color(ProjectorShadow::colorProperty), (engine::Color{0.1f, 0.1f, 0.2f, 1.0f}));
    // The material has to hold the very texture the camera renders into, checked again from the
    // camera's side below; two separate textures would leave the projector without the rendered
    // shadow.
    EXPECT_EQ(p.material->get_texture(ProjectorShadow::shadowTextureProperty), r.shadow->shadowTexture);

    const engine::Camera& c = *r.rig->get_component<engine::Camera>();
    EXPECT_EQ(c.clear_mode, engine::CameraClear::SolidColor);
    // The alpha is 0 as well, so texels that no caster covers stay fully transparent.
    EXPECT_EQ(c.background_color, (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(c.orthographic);
    EXPECT_FLOAT_EQ(c.orthographic_size, 12.0f);
    // The value is -2147483648, a power of two that a float holds exactly, so an exact comparison
    // works.
    EXPECT_EQ(c.depth, static_cast<float>(std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(c.culling_mask, 0x0fu);
    const engine::RenderTexture& t = *r.shadow->shadowTexture;
    EXPECT_EQ(c.target_texture, r.shadow->shadowTexture);
    EXPECT_EQ(t.width, 1000);
    EXPECT_EQ(t.height, 512);
    EXPECT_EQ(t.depth_bits, 0);
    EXPECT_EQ(t.format, engine::TextureFormat::ARGB32);
    EXPECT_EQ(t.anti_aliasing, 8);
    EXPECT_EQ(t.filter, engine::FilterMode::Bilinear);
    EXPECT_EQ(t.wrap, engine::WrapMode::Clamp);
    EXPECT_TRUE(r.Logged(engine::LogLevel::Warning).empty());
    // What is written later does not reach the projector.
    r.shadow->ignoreLayers = 0x1;
    r.world.step(0.02, 0);
    EXPECT_EQ(p.ignore_layers, 0xf0u);
}

TEST(ProjectorShadow, AMissingPartEndsTheSetUpWhereThePartIsNeeded) {
    {
        ShadowRig r([](ProjectorShadow& s) { s.target = nullptr; });
        EXPECT_EQ(r.Logged(engine::LogLevel::Warning), std::vector<std::string>{std::string(ProjectorShadow::noTargetMessage)});
        EXPECT_TRUE(r.shadow->shadowTexture);  // the set-up went on
        r.world.step(0.02, 0);                 // and the placement waits for a target
        EXPECT_EQ(r.world.log().missing_counts().size(), 0u);
    }
    {
        // No projector, but a camera: the set-up stops before it makes the material, and the
        // camera keeps its full culling mask because its part is never reached.
        ShadowRig r([](ProjectorShadow&) {}, false, true);
        EXPECT_EQ(r.Logged(engine::LogLevel::Error), std::vector<std::string>{std::string(ProjectorShadow::noProjectorMessage)});
        EXPECT_FALSE(r.shadow->shadowMaterial);
        EXPECT_EQ(r.rig->get_component<engine::Camera>()->culling_mask, 0xffffffffu);
    }
    {
        // A projector, but no camera: the material is already made when the set-up stops, and only
        // the texture is missing.
        ShadowRig r([](ProjectorShadow&) {}, true, false);
        EXPECT_EQ(r.Logged(engine::LogLevel::Error), std::vector<std::string>{std::string(ProjectorShadow::noCameraMessage)});
        EXPECT_TRUE(r.shadow->shadowMaterial);
        EXPECT_FALSE(r.shadow->shadowTexture);
    }
}

// The rig stands at the target plus (its forward + offset) x angle.z, as it was turned before
// the frame's turn; a new angle moves it one frame after it turns it.
TEST(ProjectorShadow, TheRigFollowsItsTargetFromItsAngle) {
    ShadowRig r;
    r.target->transform().set_position({5.0f, 0.0f, 7.0f});
    // The position is worked out before the rotation is written, so this frame still uses the
    // unturned forward: 7 + 1 x -20 = -13 on z.
    r.world.step(0.02, 0);
    // First frame: the forward placed in the scene (+z), then turned to the angle.
    testsupport::expect_near(r.rig->transform().position(), {5.0f, 0.0f, 7.0f - 20.0f});
    const engine::Quat turned = engine::euler(50.0f, -30.0f, -20.0f);
    EXPECT_NEAR(glm::dot(r.rig->transform().rotation(), turned), 1.0f, 1e-5f);
    // The second frame is the first one placed along the turned forward.
    r.world.step(0.02, 0);
    testsupport::expect_near(r.rig->transform().position(),
                             engine::Vec3(5.0f, 0.0f, 7.0f) + (turned * engine::kForward) * -20.0f);

    // In the first case angle.z is 0, which puts the rig right on the target whatever the offset.
    // In the second the offset of 1 on y is scaled too and lowers the rig by 20. The third has a
    // positive angle.z, which puts the rig ahead along its forward instead of behind.
    const struct {
        engine::Vec3 angle, offset;
    } cases[] = {{{50, -30, 0}, {3, 3, 3}}, {{50, -30, -20}, {0, 1, 0}}, {{30, 60, 10}, {0, 0, 0}}};
    for (const auto& c : cases) {
        r.shadow->angle = c.angle;
        r.shadow->offset = c.offset;
        // This frame only turns the rig to the new angle; its position still comes from the old
        // rotation. The next frame places it by the new one, and the target moves in between to
        // show that its position is read afresh.
        r.world.step(0.02, 0);
        r.target->transform().set_position({-2.0f, 1.0f, 3.0f});
        r.world.step(0.02, 0);
        const engine::Vec3 forward = engine::euler(c.angle) * engine::kForward;
        testsupport::expect_near(r.rig->transform().position(),
                                 engine::Vec3(-2.0f, 1.0f, 3.0f) + (forward + c.offset) * c.angle.z);
        // The stored offset is relative to the target, so the target's own position isn't part of
        // it.
        testsupport::expect_near(r.shadow->placementOffset, (forward + c.offset) * c.angle.z);
    }

    // A destroyed target leaves the rig where it was; a disabled shadow does not move.
    const engine::Vec3 kept = r.rig->transform().position();
    // The shadow still refers to the destroyed object, and the frames after this must neither move
    // the rig nor log a missing reference.
    r.world.destroy(*r.target);
    r.world.step(0.02, 0);
    r.world.step(0.02, 0);
    EXPECT_EQ(r.rig->transform().position(), kept);
    EXPECT_EQ(r.world.log().missing_counts().size(), 0u);
}

}  // namespace
