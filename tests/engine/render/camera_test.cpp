/*
 * Checks when cameras render, what each render records and how points map between world, viewport
 * and screen. Stepping the world renders the enabled cameras by rising depth, while render and
 * render_with_shader work at once, even on a disabled camera. Components on the camera's object
 * that implement CameraHooks are called before and after its render, and the tests use them to log
 * the order or to change the world in the middle of a frame. The ray tests share one tilted camera
 * on an 800 by 400 screen, and the last test covers the render texture's own create and release.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "near.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_registry.h"

namespace {

using namespace engine;

// Saves the fog flag before its camera renders and puts it back after, noting what it saw.
struct FogSwitch : Component, CameraHooks {
    std::vector<std::string>* trace = nullptr;
    bool saved = false;
    void on_pre_render(Camera& c) override {
        auto& settings = world().service<RenderSettings>();
        // The global flag is kept in the component between the two hooks, so each pre call needs
        // its post call before the next pre, or the saved value is overwritten.
        saved = settings.fog;
        settings.fog = false;
        trace->push_back("pre:" + std::to_string(c.render_count()));
    }
    void on_post_render(Camera& c) override {
        world().service<RenderSettings>().fog = saved;
        trace->push_back("post:" + std::to_string(c.render_count()));
    }
};

TEST(Cameras, OnDemandRenderIsRecordedWithItsShaderAndHooks) {
    World world;
    std::vector<std::string> trace;
    ShaderRef depth = world.service<ShaderRegistry>().add("Hidden/Depth");
    auto target = std::make_shared<RenderTexture>(1024, 1024, 24, TextureFormat::Depth);
    Object& o = world.create("shadowCamera");
    Camera& cam = o.add<Camera>([&](Camera& c) {
        // Set in the initialiser, so the camera is already disabled when the first step comes.
        c.set_enabled(false);
        c.target_texture = target;
        c.orthographic = true;
    });
    // Nothing registers the hooks. Being on the camera's object is enough, whether added after the
    // camera, as here, or before it, as in the depth tests.
    o.add<FogSwitch>([&](FogSwitch& f) { f.trace = &trace; });
    world.service<RenderSettings>().fog = true;

    world.step(0.02, 1);
    EXPECT_EQ(cam.render_count(), 0u) << "a disabled camera does not render by itself";

    cam.render_with_shader(depth, "RenderType");
    ASSERT_EQ(cam.render_count(), 1u);
    const CameraRender& r = cam.renders().back();
    EXPECT_TRUE(r.on_demand);
    EXPECT_EQ(r.replacement_shader, depth);
    EXPECT_EQ(r.replacement_tag, "RenderType");
    EXPECT_EQ(r.target, target);
    // An on-demand render carries the number of the frame last stepped, here 1 after a single
    // step.
    EXPECT_EQ(r.frame, 1u);
    EXPECT_TRUE(target->is_created()) << "the render makes the target's memory";
    // The count goes from 0 to 1 between the hooks, so the render is recorded before
    // on_post_render is called.
    EXPECT_EQ(trace, (std::vector<std::string>{"pre:0", "post:1"}));
    EXPECT_TRUE(world.service<RenderSettings>().fog) << "the post hook restored the fog";

    target->release();
    EXPECT_FALSE(target->is_created());
    // A released target is made again by the next render, hence two creations. The shader given to
    // the earlier call does not carry over.
    cam.render();
    EXPECT_TRUE(target->is_created());
    EXPECT_EQ(target->creations(), 2);
    EXPECT_EQ(cam.renders().back().replacement_shader, nullptr);
}

TEST(Cameras, EachFrameEnabledCamerasRenderInDepthOrderWithTheirReplacement) {
    World world;
    std::vector<std::string> order;
    struct Note : Component, CameraHooks {
        std::vector<std::string>* order = nullptr;
        void on_pre_render(Camera&) override { order->push_back(object().name()); }
    };
    ShaderRef flat = world.service<ShaderRegistry>().add("Flat");
    auto make = [&](const char* name, float depth) -> Camera& {
        Object& o = world.create(name);
        o.add<Note>([&](Note& n) { n.order = &order; });
        return o.add<Camera>([&](Camera& c) { c.depth = depth; });
    };
    Camera& front = make("front", 5.0f);
    Camera& back = make("back", -1.0f);
    Camera& off = make("off", 0.0f);
    // The component stays enabled, but an inactive object keeps its camera out of the frame.
    off.object().set_active(false);
    back.set_replacement_shader(flat, "Opaque");

    world.step(0.02, 1);
    // The camera at -1 goes before the one at 5 although it was made later.
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front"}));
    EXPECT_EQ(back.renders().back().replacement_shader, flat);
    EXPECT_EQ(back.renders().back().replacement_tag, "Opaque");
    EXPECT_FALSE(back.renders().back().on_demand);
    back.reset_replacement_shader();
    world.step(0.02, 1);
    EXPECT_EQ(back.renders().back().replacement_shader, nullptr);
    EXPECT_EQ(front.render_count(), 2u);
    EXPECT_EQ(off.render_count(), 0u);
}

// Equal depths keep their making order, a changed depth counts from the next render, and a
// camera made or destroyed by another camera's hooks is left out of the render under way.
TEST(Cameras, EqualDepthsRenderInMakingOrderAndHooksMayMakeOrDestroyCameras) {
    World world;
    std::vector<std::string> order;
    struct Note : Component, CameraHooks {
        std::vector<std::string>* order = nullptr;
        std::function<void()> then;
        void on_pre_render(Camera&) override {
            order->push_back(object().name());
            // The exchange empties the member before the call, so the action runs in one frame
            // only, and the temporary keeps the closure alive while it runs.
            if (then) std::exchange(then, {})();
        }
    };
    auto make = [&](const std::string& name, float depth) -> Note& {
        Object& o = world.create(name);
        Note& n = o.add<Note>([&](Note& note) { note.order = &order; });
        o.add<Camera>([&](Camera& c) { c.depth = depth; });
        return n;
    };
    Note& a = make("a", 1.0f);
    make("b", 0.0f);
    Note& c = make("c", 1.0f);
    make("d", 0.0f);
    world.step(0.02, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));

    order.clear();
    // depth is a plain field with no setter to announce the change, so the order has to be worked
    // out from the current values at the next render.
    c.object().get_component<Camera>()->depth = -1.0f;
    world.step(0.02, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "d", "a"}));

    order.clear();
    // c now has the lowest depth, so this runs before the others have rendered. At 0.5 the new
    // camera would fall between d and a if it joined the frame.
    c.then = [&] {
        make("e", 0.5f);
        // The reference a dangles from here on and must not be used again.
        world.destroy_immediate(a.object());
    };
    world.step(0.02, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "d"})) << "the made one waits, the destroyed one is passed over";
    order.clear();
    world.step(0.02, 1);
    // One frame later e takes its place after the two cameras at 0.0, and a is gone for good.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "d", "e"}));
}

TEST(Cameras, MainCameraIsTheFirstEnabledOneTagged) {
    World world;
    EXPECT_FALSE(Camera::main(world));
    world.create("plain").add<Camera>();
    // Tagged and made before the valid one, so a search that looked at the tag alone would return
    // this camera.
    Object& disabled = world.create("disabled");
    disabled.set_tag(std::string(Camera::kMainCameraTag));
    disabled.add<Camera>([](Camera& c) { c.set_enabled(false); });
    Object& view = world.create("view");
    view.set_tag(std::string(Camera::kMainCameraTag));
    Camera& cam = view.add<Camera>();
    EXPECT_EQ(Camera::main(world).get(), &cam);
    cam.set_enabled(false);
    EXPECT_FALSE(Camera::main(world));
}

class CameraRays : public ::testing::Test {
protected:
    void SetUp() override {
        world.device().screen_width = 800;
        world.device().screen_height = 400;
        cam.transform().set_position({1, 2, 3});
        cam.transform().set_rotation(euler(20.0f, 35.0f, 0.0f));
    }
    World world;
    // Must stay below world, since members are initialised in declaration order and this one is
    // made inside it.
    Camera& cam = world.create("cam").add<Camera>();
};

TEST_F(CameraRays, ThroughTheScreenCentreAlongForward) {
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        Ray r = cam.screen_point_to_ray({400, 200});
        expect_near(r.direction, cam.transform().forward());
        // The ray starts on the near plane, not at the camera's position, in both projections.
        expect_near(r.origin, cam.transform().position() + cam.transform().forward() * cam.near_clip);
    }
}

TEST_F(CameraRays, ScreenPointsRoundTripAndAgreeWithTheMatrices) {
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const Vec3 p = cam.transform().position() + cam.transform().forward() * 10.0f +
                       cam.transform().right() * 2.0f - cam.transform().up() * 1.0f;
        Vec3 s = cam.world_to_screen_point(p);
        // The z of a screen point is the distance along the camera's forward axis, here the 10
        // units used to build p.
        EXPECT_NEAR(s.z, 10.0f, 1e-3f);
        EXPECT_GT(s.x, 400.0f);
        // The point lies below the centre and its y is under 200, so screen y grows upwards.
        EXPECT_LT(s.y, 200.0f);
        Ray r = cam.screen_point_to_ray(Vec2(s));
        // The point lies on the ray through its own screen point.
        Vec3 to = p - r.origin;
        expect_near(glm::normalize(to), r.direction, 1e-3f);

        Vec4 clip = cam.projection_matrix() * cam.world_to_camera_matrix() * Vec4(p, 1.0f);
        Vec3 v = cam.world_to_viewport_point(p);
        // Dividing by w gives -1..1, and halving plus 0.5 brings that to the viewport's 0..1.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, v.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, v.y, 1e-4f);
    }
    expect_near(cam.viewport_to_screen_point({0.5f, 0.25f, 3.0f}), {400, 100, 3});
    cam.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    // The viewport is the right half of the screen, 400 pixels wide from x = 400, so x is 400 +
    // 0.5 * 400 = 600 and y is 0.5 * 400 = 200. The aspect below is then 400 / 400 = 1.
    expect_near(cam.viewport_to_screen_point({0.5f, 0.5f, 0.0f}), {600, 200, 0});
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    cam.target_texture = std::make_shared<RenderTexture>(512, 256, 0);
    // The target's size replaces the screen's and the half-width viewport still applies: 512 * 0.5
    // = 256. An aspect set by hand then wins over the computed one.
    EXPECT_EQ(cam.pixel_width(), 256);
    cam.set_aspect(3.0f);
    EXPECT_FLOAT_EQ(cam.aspect(), 3.0f);
}

TEST(RenderTextures, CreateNeedsASizeAndSnapsTheSamples) {
    RenderTexture none;
    EXPECT_FALSE(none.create());
    EXPECT_FALSE(none.is_created());
    RenderTexture t(256, 128, 0, TextureFormat::ARGB32);
    t.anti_aliasing = 6;
    EXPECT_TRUE(t.create());
    // create writes the sample count it settled on back to the field, so 6 reads as 4 afterwards.
    EXPECT_EQ(t.anti_aliasing, 4);
    EXPECT_FALSE(t.mip_maps);
    t.release();
    EXPECT_EQ(t.width, 256) << "releasing keeps the description";
}

}  // namespace
