#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_registry.h"
#include "engine/render/shader_globals.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/gl_surface.h"

// A small scene drawn offscreen, its pixels read where each thing must show.

// The system's GL driver keeps some memory until it is unloaded, and once unloaded the leak
// checker can no longer tell whose it was: the drawing tests leave leak checking to the others.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr int kSize = 64;

struct Rgb {
    int r, g, b;
};

class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        surface_ = engine::GlSurface::open({kSize, kSize, false, "test"}, why);
        ASSERT_TRUE(surface_) << why;
        ASSERT_EQ(renderer_.start(), "");
        Build();
    }

    // A fresh scene: a camera before a red cube, a green picture at the lower left, a label at the top.
    void Build() {
        world_ = std::make_unique<engine::World>();
        engine::World& world = *world_;
        world.device().screen_width = kSize;
        world.device().screen_height = kSize;
        world.build([&] {
            engine::Object& eye = world.create("eye");
            eye.transform().set_position({0.0f, 0.0f, -3.0f});
            camera_ = &eye.add<engine::Camera>();
            camera_->clear_mode = engine::CameraClear::SolidColor;
            camera_->background_color = {0.0f, 0.0f, 0.0f, 1.0f};
            cube_ = &engine::create_primitive(world, engine::PrimitiveShape::Cube, "cube");
            auto red = engine::Material::make(nullptr, "red");
            red->set_main_color({1.0f, 0.0f, 0.0f, 1.0f});
            cube_->get_component<engine::MeshRenderer>()->set_shared_material(red);

            engine::Object& canvas = world.create("canvas");
            canvas.add<engine::Canvas>();
            engine::Object& plate = world.create("plate", &canvas);
            auto& rect = plate.add<engine::RectTransform>();
            rect.set_anchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect.set_pivot({0.0f, 0.0f});
            rect.set_size_delta({20.0f, 8.0f});
            rect.set_anchored_position({0.0f, 0.0f});
            image_ = &plate.add<engine::Image>();
            image_->set_sprite("panel");
            image_->set_color({0.0f, 1.0f, 0.0f, 1.0f});

            engine::Object& label = world.create("label", &canvas);
            auto& lrect = label.add<engine::RectTransform>();
            lrect.set_anchors({0.0f, 1.0f}, {1.0f, 1.0f});
            lrect.set_pivot({0.5f, 1.0f});
            lrect.set_size_delta({0.0f, 16.0f});
            lrect.set_anchored_position({0.0f, 0.0f});
            text_ = &label.add<engine::Text>();
            text_->set_text("HHH");
            text_->set_font_size(14);
        });
        world.step(0.02);
    }

    engine::PixelImage Draw() {
        renderer_.draw(*world_, kSize, kSize, surface_->bind_frame());
        return surface_->read_frame();
    }
    // x from the left, y from the top.
    static Rgb At(const engine::PixelImage& img, int x, int y) {
        const std::size_t p = (static_cast<std::size_t>(y) * img.width + x) * 4;
        return {img.rgba[p], img.rgba[p + 1], img.rgba[p + 2]};
    }
    static int LightPixelsInRows(const engine::PixelImage& img, int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < img.width; ++x)
                if (At(img, x, y).r > 150 && At(img, x, y).g > 150 && At(img, x, y).b > 150) ++n;
        return n;
    }

    std::unique_ptr<engine::GlSurface> surface_;
    engine::GlRenderer renderer_;
    std::unique_ptr<engine::World> world_;
    engine::Camera* camera_ = nullptr;
    engine::Object* cube_ = nullptr;
    engine::Image* image_ = nullptr;
    engine::Text* text_ = nullptr;
};

TEST_F(Drawn, TheCubeThePictureAndTheLabelShowWhereTheyStand) {
    const engine::PixelImage img = Draw();
    const Rgb middle = At(img, kSize / 2, kSize / 2);
    EXPECT_GT(middle.r, 60);
    EXPECT_LT(middle.g, 20);
    EXPECT_LT(middle.b, 20);
    const Rgb corner = At(img, kSize - 2, kSize / 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "the background is the camera's colour";
    const Rgb plate = At(img, 5, kSize - 3);
    EXPECT_EQ(plate.r, 0);
    EXPECT_GT(plate.g, 240);
    EXPECT_GT(LightPixelsInRows(img, 0, 16), 15) << "the label's letters";
    EXPECT_EQ(renderer_.counts().cameras, 1);
    EXPECT_EQ(renderer_.counts().texts, 1);
    EXPECT_EQ(renderer_.counts().images, 1);
}

TEST_F(Drawn, WhatIsHiddenOrCulledOrEmptiedIsNotDrawn) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool cube, plate, label;
    };
    const Case cases[] = {
        {"cube hidden", [&] { cube_->set_active(false); }, false, true, true},
        {"cube's layer culled", [&] { camera_->culling_mask = ~(1u << 3); cube_->set_layer(3); }, false, true, true},
        {"renderer disabled", [&] { cube_->get_component<engine::MeshRenderer>()->set_enabled(false); }, false, true, true},
        {"picture unfilled", [&] { image_->set_fill_amount(0.0f); }, true, false, true},
        {"label emptied", [&] { text_->set_text(""); }, true, true, false},
        {"picture and label transparent", [&] { image_->set_color({0, 1, 0, 0}); text_->set_color({1, 1, 1, 0}); }, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        c.change();
        const engine::PixelImage img = Draw();
        EXPECT_EQ(At(img, kSize / 2, kSize / 2).r > 60, c.cube);
        EXPECT_EQ(At(img, 5, kSize - 3).g > 240, c.plate);
        EXPECT_EQ(LightPixelsInRows(img, 0, 16) > 15, c.label);
    }
}

TEST_F(Drawn, AHalfFilledPictureShowsItsLeftHalf) {
    image_->set_fill_amount(0.5f);
    const engine::PixelImage img = Draw();
    EXPECT_GT(At(img, 5, kSize - 3).g, 240);
    EXPECT_LT(At(img, 15, kSize - 3).g, 20);
}

TEST_F(Drawn, ColourGradingShiftsTheCameraPictureByItsParameters) {
    const Rgb before = At(Draw(), kSize / 2, kSize / 2);
    auto& grading = camera_->object().add<engine::ColorGrading>();
    // A new effect leaves the picture as it is.
    const Rgb untouched = At(Draw(), kSize / 2, kSize / 2);
    EXPECT_NEAR(untouched.r, before.r, 2);
    EXPECT_NEAR(untouched.b, before.b, 2);
    EXPECT_EQ(renderer_.counts().post_effects, 1);
    struct Case {
        int parameter;
        float value;
        int red_change;  // at least this much brighter (above 0) or darker (below 0)
    };
    for (const Case& c : {Case{0, 1.0f, 40}, Case{0, -1.0f, -40}, Case{7, 0.5f, -40}, Case{6, 0.5f, -20}, Case{3, 1.0f, 10}}) {
        SCOPED_TRACE(c.parameter);
        grading.set_parameter(c.parameter, c.value);
        const int red = At(Draw(), kSize / 2, kSize / 2).r;
        if (c.red_change > 0) EXPECT_GT(red, before.r + c.red_change);
        else EXPECT_LT(red, before.r + c.red_change);
        grading.set_parameter(c.parameter, engine::ColorGrading::kUnchanged[static_cast<std::size_t>(c.parameter)]);
    }
}

TEST_F(Drawn, AMeshChangedInPlaceDrawsItsNewShape) {
    Draw();
    auto filter = cube_->get_component<engine::MeshFilter>();
    auto mesh = filter->shared_mesh();
    std::vector<engine::Vec3> moved = mesh->positions();
    for (engine::Vec3& p : moved) p += engine::Vec3(5.0f, 0.0f, 0.0f);
    mesh->set_positions(moved);
    EXPECT_LT(At(Draw(), kSize / 2, kSize / 2).r, 20) << "the cube went off to the side";
}

TEST_F(Drawn, TheLightsTheWorldPublishesAsShaderValuesLightItsSurfaces) {
    world_->service<engine::RenderSettings>().ambient_light = {0.0f, 0.0f, 0.0f, 1.0f};
    auto& globals = world_->service<engine::ShaderGlobals>();
    // The camera looks along +z at the cube's near face.
    struct Case {
        engine::Vec4 way;
        engine::Vec4 colour;
        int lowest_red, highest_red;
    };
    for (const Case& c : {Case{{0, 0, 1, 0}, {1, 1, 1, 1}, 200, 255}, Case{{0, 0, -1, 0}, {1, 1, 1, 1}, 0, 10},
                          Case{{0, 0, 1, 0}, {0.4f, 0.4f, 0.4f, 1}, 80, 120}}) {
        SCOPED_TRACE(c.way.z);
        globals.set_int("global_directional_light_count", 1);
        globals.set_vector_array("global_directional_light_directions", {c.way});
        globals.set_vector_array("global_directional_light_colors", {c.colour});
        const int red = At(Draw(), kSize / 2, kSize / 2).r;
        EXPECT_GE(red, c.lowest_red);
        EXPECT_LE(red, c.highest_red);
    }
}

// A shadow rig over a ground plane, seen from straight above: a shadow camera draws the casters'
// layer into a see-through texture and the projector beside it casts that picture. One caster
// hangs over the ground, one over a slab on a layer the projector leaves alone.
class Shadowed : public Drawn {
protected:
    static constexpr int kCasterLayer = 8, kSlabLayer = 4;

    void Place(bool orthographic) {
        world_->build([&] {
            cube_->set_active(false);
            world_->find("canvas")->set_active(false);
            camera_->object().transform().set_position({0.0f, 10.0f, 0.0f});
            camera_->object().transform().look_at({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
            camera_->orthographic = true;
            camera_->orthographic_size = 4.0f;
            camera_->culling_mask = ~engine::Layers::bit(kCasterLayer);
            auto& shaders = world_->service<engine::ShaderRegistry>();
            const auto paint = [&](const std::string& name, engine::Color c) {
                auto m = engine::Material::make(shaders.add("Unlit/Color"), name);
                m->set_main_color(c);
                return m;
            };
            const auto slab = [&](const std::string& name, engine::Vec3 at, engine::Vec3 size, int layer, engine::Color c) {
                engine::Object& o = engine::create_primitive(*world_, engine::PrimitiveShape::Cube, name);
                o.transform().set_position(at);
                o.transform().set_local_scale(size);
                o.set_layer(layer);
                o.get_component<engine::MeshRenderer>()->set_shared_material(paint(name, c));
                return &o;
            };
            slab("ground", {0.0f, -0.05f, 0.0f}, {10.0f, 0.1f, 10.0f}, 0, {1.0f, 1.0f, 1.0f, 1.0f});
            slab("ignored slab", {1.5f, 0.2f, 0.0f}, {2.0f, 0.2f, 6.0f}, kSlabLayer, {0.0f, 0.0f, 1.0f, 1.0f});
            slab("caster", {-1.5f, 2.0f, 0.0f}, {1.0f, 0.5f, 1.0f}, kCasterLayer, {1.0f, 0.0f, 0.0f, 1.0f});
            slab("caster over the slab", {1.5f, 2.0f, 0.0f}, {1.0f, 0.5f, 1.0f}, kCasterLayer, {1.0f, 0.0f, 0.0f, 1.0f});

            engine::Object& rig = world_->create("shadow rig");
            rig.transform().set_position({0.0f, 6.0f, 0.0f});
            rig.transform().look_at({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
            shadow_camera_ = &rig.add<engine::Camera>();
            shadow_camera_->clear_mode = engine::CameraClear::SolidColor;
            shadow_camera_->background_color = {0.0f, 0.0f, 0.0f, 0.0f};
            shadow_camera_->culling_mask = engine::Layers::bit(kCasterLayer);
            shadow_camera_->near_clip = 1.0f;
            shadow_camera_->far_clip = 20.0f;
            shadow_camera_->depth = -100.0f;
            shadow_camera_->target_texture = std::make_shared<engine::RenderTexture>(128, 128, 16);
            projector_ = &rig.add<engine::Projector>();
            projector_->near_clip = 1.0f;
            projector_->far_clip = 20.0f;
            projector_->ignore_layers = engine::Layers::bit(kSlabLayer) | engine::Layers::bit(kCasterLayer);
            shadow_camera_->orthographic = projector_->orthographic = orthographic;
            shadow_camera_->orthographic_size = projector_->orthographic_size = 3.0f;
            shadow_camera_->field_of_view = projector_->field_of_view = 60.0f;
            material_ = engine::Material::make(shaders.add("Shadow/Projected"), "shadow");
            material_->set_color("shadow_color", {0.0f, 0.0f, 0.0f, 1.0f});
            material_->set_float("shadow_opacity", 0.6f);
            material_->set_texture("shadow_map", shadow_camera_->target_texture);
            projector_->material = material_;
        });
        world_->step(0.02);
    }
    // The pixel where the main camera sees a point of the world.
    Rgb Seen(const engine::PixelImage& img, engine::Vec3 at) const {
        const engine::Vec4 clip = camera_->projection_matrix() * camera_->world_to_camera_matrix() * engine::Vec4(at, 1.0f);
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * kSize, y = (0.5f - clip.y / clip.w * 0.5f) * kSize;
        return At(img, std::clamp(static_cast<int>(x), 0, kSize - 1), std::clamp(static_cast<int>(y), 0, kSize - 1));
    }

    engine::Camera* shadow_camera_ = nullptr;
    engine::Projector* projector_ = nullptr;
    engine::MaterialRef material_;
};

TEST_F(Shadowed, TheProjectorDarkensTheGroundUnderTheCasterInItsShapeOnly) {
    // Where the caster's square falls on the ground: straight down, or spread from the
    // projector's point by the caster's height.
    struct Case {
        bool orthographic;
        float left, right, half_depth;
    };
    for (const Case c : {Case{true, -2.0f, -1.0f, 0.5f}, Case{false, -3.2f, -1.41f, 0.8f}}) {
        SCOPED_TRACE(c.orthographic ? "orthographic" : "perspective");
        Build();
        Place(c.orthographic);
        const engine::PixelImage img = Draw();
        EXPECT_EQ(renderer_.counts().texture_cameras, 1);
        EXPECT_EQ(renderer_.counts().shadows, 1);
        // Under the caster the white ground darkens by the opacity; it keeps its hue.
        const Rgb under = Seen(img, {(c.left + c.right) * 0.5f, 0.0f, 0.0f});
        EXPECT_NEAR(under.r, 102, 12);
        EXPECT_EQ(under.r, under.g);
        EXPECT_EQ(under.g, under.b);
        // The patch is the caster's square: dark just inside each corner, white just past each side.
        constexpr float in = 0.2f, out = 0.3f;
        const float mid = (c.left + c.right) * 0.5f, d = c.half_depth;
        for (const engine::Vec3 inside : {engine::Vec3(c.left + in, 0, d - in), engine::Vec3(c.right - in, 0, d - in),
                                          engine::Vec3(c.left + in, 0, in - d), engine::Vec3(c.right - in, 0, in - d)})
            EXPECT_LT(Seen(img, inside).r, 150) << inside.x << " " << inside.z;
        for (const engine::Vec3 beside : {engine::Vec3(c.left - out, 0, 0), engine::Vec3(c.right + out, 0, 0),
                                          engine::Vec3(mid, 0, d + out), engine::Vec3(mid, 0, -d - out)}) {
            const Rgb g = Seen(img, beside);
            EXPECT_GT(g.r + g.g + g.b, 3 * 250) << beside.x << " " << beside.z;
        }
        // The slab on an ignored layer keeps its blue under the other caster.
        const Rgb slab = Seen(img, {1.5f, 0.3f, 0.0f});
        EXPECT_EQ(slab.r + slab.g, 0);
        EXPECT_GT(slab.b, 250);
    }
}

TEST_F(Shadowed, NothingFallsWithoutADrawnPictureOrOutsideTheFrustum) {
    Place(true);
    const auto under = [&] { return Seen(Draw(), {-1.5f, 0.0f, 0.0f}); };
    ASSERT_LT(under().r, 140);
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"no material", [&] { projector_->material = nullptr; }, [&] { projector_->material = material_; }},
        {"a material without a picture", [&] { material_->set_texture("shadow_map", nullptr); },
         [&] { material_->set_texture("shadow_map", shadow_camera_->target_texture); }},
        {"a picture no camera drew", [&] { shadow_camera_->set_enabled(false); }, [&] { shadow_camera_->set_enabled(true); }},
        {"the projector switched off", [&] { projector_->set_enabled(false); }, [&] { projector_->set_enabled(true); }},
        // The ground lies past the far clip: the caster's picture reaches nothing.
        {"the ground beyond the far clip", [&] { projector_->far_clip = 4.0f; }, [&] { projector_->far_clip = 20.0f; }},
        // Turned away, the ground lies behind the projector.
        {"the ground behind the projector",
         [&] { projector_->object().transform().look_at({0.0f, 12.0f, 0.0f}, {0.0f, 0.0f, 1.0f}); },
         [&] { projector_->object().transform().look_at({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const Rgb g = under();
        EXPECT_GT(g.r + g.g + g.b, 3 * 250);
        c.undo();
        EXPECT_LT(under().r, 140) << "and back again";
    }
}

// A character's skinned body takes the shadow where its bones hold it this frame, not where its
// own object stands.
TEST_F(Shadowed, ASkinnedSurfaceTakesTheShadowInItsPose) {
    Place(true);
    world_->build([&] {
        engine::Object& bone = world_->create("plank bone");
        bone.transform().set_position({-1.5f, 0.5f, 0.0f});
        bone.transform().set_local_scale({2.0f, 0.2f, 2.0f});
        auto mesh = std::make_shared<engine::Mesh>(engine::make_primitive_mesh(engine::PrimitiveShape::Cube));
        engine::BoneWeight one;
        one.bone[0] = 0;
        one.weight[0] = 1.0f;
        mesh->set_bone_weights(std::vector<engine::BoneWeight>(mesh->positions().size(), one));
        mesh->set_bind_poses({engine::Mat4(1.0f)});
        engine::Object& plank = world_->create("skinned plank");
        plank.transform().set_position({5.0f, 0.0f, 5.0f});
        auto& r = plank.add<engine::SkinnedMeshRenderer>();
        r.shared_mesh = mesh;
        r.bones = {engine::Ref<engine::Object>(&bone)};
        r.root_bone = r.bones.front();
        auto white = engine::Material::make(world_->service<engine::ShaderRegistry>().add("Unlit/Color"), "plank");
        white->set_main_color({1.0f, 1.0f, 1.0f, 1.0f});
        r.set_shared_material(white);
    });
    world_->step(0.02);
    const engine::PixelImage img = Draw();
    // The plank's top, under the caster, darkens by the opacity; past the caster's side it stays white.
    EXPECT_NEAR(Seen(img, {-1.5f, 0.6f, 0.0f}).r, 102, 12);
    const Rgb beside = Seen(img, {-0.7f, 0.6f, 0.0f});
    EXPECT_GT(beside.r + beside.g + beside.b, 3 * 250);

    // On a layer the projector leaves alone, the plank keeps its colour under the caster.
    world_->find("skinned plank")->set_layer(kSlabLayer);
    const Rgb ignored = Seen(Draw(), {-1.5f, 0.6f, 0.0f});
    EXPECT_GT(ignored.r + ignored.g + ignored.b, 3 * 250);
}

TEST_F(Drawn, AWorldPanelOfAHigherSortOrderReadsOverALowerOne) {
    engine::Canvas* panels[2] = {};
    world_->build([&] {
        const engine::Color colours[2] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
        for (int i = 0; i < 2; ++i) {
            engine::Object& o = world_->create("panel " + std::to_string(i));
            o.transform().set_position({0.0f, 0.0f, -1.0f});
            o.transform().set_local_scale(engine::Vec3(0.01f));
            panels[i] = &o.add<engine::Canvas>();
            panels[i]->set_render_mode(engine::CanvasMode::World);
            o.add<engine::RectTransform>().set_size_delta({100.0f, 100.0f});
            auto& plate = o.add<engine::Image>();
            plate.set_sprite("panel");
            plate.set_color(colours[i]);
        }
    });
    world_->step(0.02);
    for (int top : {0, 1}) {
        SCOPED_TRACE(top);
        panels[top]->set_sort_order(1);
        panels[1 - top]->set_sort_order(0);
        const Rgb middle = At(Draw(), kSize / 2, kSize / 2);
        EXPECT_GT(top == 0 ? middle.r : middle.b, 200);
        EXPECT_LT(top == 0 ? middle.b : middle.r, 20);
    }
}

}  // namespace

namespace {

// A second camera looks at a blue cube far off and draws into a texture; a square before the
// eye shows that texture.
TEST_F(Drawn, AMaterialShowingACamerasTextureShowsWhatThatCameraSees) {
    engine::Object* screen = nullptr;
    engine::Camera* preview = nullptr;
    world_->build([&] {
        engine::Object& eye = world_->create("preview eye");
        eye.transform().set_position({100.0f, 0.0f, -3.0f});
        preview = &eye.add<engine::Camera>();
        preview->clear_mode = engine::CameraClear::SolidColor;
        preview->background_color = {0.0f, 1.0f, 0.0f, 1.0f};
        preview->depth = -5.0f;
        preview->target_texture = std::make_shared<engine::RenderTexture>(32, 32, 16);
        engine::Object& far_cube = engine::create_primitive(*world_, engine::PrimitiveShape::Cube, "far cube");
        far_cube.transform().set_position({100.0f, 0.0f, 0.0f});
        auto blue = engine::Material::make(nullptr, "blue");
        blue->set_main_color({0.0f, 0.0f, 1.0f, 1.0f});
        far_cube.get_component<engine::MeshRenderer>()->set_shared_material(blue);

        screen = &engine::create_primitive(*world_, engine::PrimitiveShape::Quad, "preview screen");
        screen->transform().set_position({0.0f, 0.0f, -1.5f});
        screen->transform().set_local_scale(engine::Vec3(1.2f));
    });
    world_->step(0.02);
    auto& shaders = world_->service<engine::ShaderRegistry>();
    auto shown = engine::Material::make(shaders.add("Unlit/Texture"), "preview");
    shown->set_main_texture(preview->target_texture);
    auto& renderer = *screen->get_component<engine::MeshRenderer>();

    // Shown: the middle is the far cube, the square's edge the preview's green sky, and the
    // preview never reaches the screen itself.
    renderer.set_shared_material(shown);
    engine::PixelImage img = Draw();
    EXPECT_EQ(renderer_.counts().texture_cameras, 1);
    EXPECT_EQ(renderer_.counts().cameras, 2);
    Rgb middle = At(img, kSize / 2, kSize / 2), edge = At(img, kSize / 2, kSize / 2 + 14);
    EXPECT_GT(middle.b, 60);
    EXPECT_LT(middle.r + middle.g, 40);
    EXPECT_GT(edge.g, 200);
    EXPECT_LT(edge.r + edge.b, 40);
    const Rgb corner = At(img, kSize - 2, kSize / 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);

    // The picture follows the preview camera: turned away from the cube, it shows only sky.
    preview->object().transform().set_position({100.0f, 0.0f, 3.0f});
    middle = At(Draw(), kSize / 2, kSize / 2);
    EXPECT_GT(middle.g, 200);

    // Shown by nothing, the preview is not drawn at all.
    auto white = engine::Material::make(nullptr, "plain");
    white->set_main_color({1.0f, 1.0f, 1.0f, 1.0f});
    renderer.set_shared_material(white);
    img = Draw();
    EXPECT_EQ(renderer_.counts().texture_cameras, 0);
    EXPECT_EQ(renderer_.counts().cameras, 1);
    middle = At(img, kSize / 2, kSize / 2);
    EXPECT_GT(middle.r, 150);
}

}  // namespace

namespace {

// The lit pixels of white text on the black background: how many, and how tall their block is.
struct Ink {
    int pixels = 0;
    int height = 0;
};
Ink InkOf(const engine::PixelImage& img) {
    Ink ink;
    int top = img.height, bottom = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::size_t p = (static_cast<std::size_t>(y) * img.width + x) * 4;
            if (img.rgba[p] + img.rgba[p + 1] + img.rgba[p + 2] < 360) continue;
            ++ink.pixels;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    ink.height = bottom >= top ? bottom - top + 1 : 0;
    return ink;
}

// One label, alone before the eye: on a panel in the world, or on the screen, drawn at half a
// pixel per unit either way (a 14-unit font is seen 7 pixels high).
class SmallLabel : public Drawn {
protected:
    engine::Canvas& Show(bool inWorld, const std::string& text, float raised = 0.0f) {
        engine::Canvas* canvas = nullptr;
        world_->build([&] {
            cube_->set_active(false);
            text_->set_text("");
            engine::Object& o = world_->create("small panel");
            canvas = &o.add<engine::Canvas>();
            if (inWorld) {
                // Three metres ahead a 64-pixel picture spans 2 tan 30° x 3 m.
                const float metresPerPixel = 2.0f * std::tan(glm::radians(30.0f)) * 3.0f / kSize;
                canvas->set_render_mode(engine::CanvasMode::World);
                o.transform().set_local_scale(engine::Vec3(metresPerPixel * 0.5f));
                o.add<engine::RectTransform>().set_size_delta({120.0f, 40.0f});
            } else {
                canvas->set_scale_factor(0.5f);
            }
            engine::Object& label = world_->create("small label", &o);
            auto& rect = label.add<engine::RectTransform>();
            rect.set_size_delta({120.0f, 20.0f});
            rect.set_anchored_position({0.0f, raised});
            auto& t = label.add<engine::Text>();
            t.set_text(text);
            t.set_font_size(14);
        });
        world_->step(0.02);
        return *canvas;
    }
};

// A label shown small on a panel in the world keeps every stroke (the dashes and the colons of
// an empty time) as the same label on the screen does, and a floor on the panel's lettering
// sets it larger.
TEST_F(SmallLabel, APanelsTextIsSetAtTheSizeItIsSeenAndNotBelowItsFloor) {
    Show(false, "--:--.--");
    const Ink onScreen = InkOf(Draw());
    ASSERT_GT(onScreen.pixels, 8);
    // Wherever the panel puts it, between the picture's pixels or on them.
    for (float raised = 0.0f; raised < 4.0f; raised += 0.5f) {
        SCOPED_TRACE(raised);
        Build();
        Show(true, "--:--.--", raised);
        const Ink inWorld = InkOf(Draw());
        EXPECT_GT(inWorld.pixels, onScreen.pixels * 3 / 4) << "strokes lost on the panel";
        EXPECT_LT(inWorld.pixels, onScreen.pixels * 4 / 3);
    }

    Build();
    Show(true, "H");
    const Ink seen = InkOf(Draw());
    EXPECT_LE(seen.height, 6) << "a 7-pixel font's capital";
    Build();
    Show(true, "H").set_min_text_pixels(14.0f);
    const Ink floored = InkOf(Draw());
    EXPECT_GE(floored.height, 9) << "a 14-pixel font's capital";
}

}  // namespace
