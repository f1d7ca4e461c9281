// The avatar's projected shadow in a race on the real world scene, drawn offscreen: the shadow
// camera's picture holds the avatar, and the ground under the avatar shows darker than beside it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "tests/window/offscreen_world.h"

namespace {

using engine::Vec3;
using engine::Vec4;

struct Pixel {
    int x = -1, y = -1;
    bool inside(const engine::PixelImage& img) const { return x >= 0 && y >= 0 && x < img.width && y < img.height; }
};

// Where a world point lands in a camera's picture (top row 0).
Pixel Project(engine::Camera& camera, const Vec3& at, int width, int height) {
    const Vec4 c = camera.projection_matrix() * camera.world_to_camera_matrix() * Vec4(at, 1.0f);
    if (c.w <= 0.0f) return {};
    const float x = (c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width);
    const float y = (0.5f - c.y / c.w * 0.5f) * static_cast<float>(height);
    return {static_cast<int>(x), static_cast<int>(y)};
}

const std::uint8_t* At(const engine::PixelImage& img, Pixel p) {
    return &img.rgba[(static_cast<std::size_t>(p.y) * img.width + p.x) * 4];
}

int Brightness(const engine::PixelImage& img, Pixel p) {
    const std::uint8_t* c = At(img, p);
    return c[0] + c[1] + c[2];
}

// A race of the first area run for a few seconds, drawn offscreen.
class RaceShadow : public testsupport::OffscreenWorld {
protected:
    void SetUp() override {
        OffscreenWorld::SetUp();
        if (HasFatalFailure()) return;
        g_.IntoEvent("EventsPanel", "Race", 0);
        g_.StartFromIntro();
        // The player looks down at the track as they run.
        g_.Head(0.0f, 35.0f);
        g_.Steer(true);
        g_.Motion("jog:cadence=2.5");
        g_.Run(6.0);
    }

    engine::Object& Rig() { return *g_.world.find("Shadow projector"); }
};

TEST_F(RaceShadow, TheShadowCamerasPictureHoldsTheAvatar) {
    Draw();
    engine::Camera& camera = *Rig().get_component<engine::Camera>();
    const engine::PixelImage picture = renderer_.read_picture(camera.target_texture.get());
    ASSERT_GT(picture.width, 0) << "the shadow camera drew nothing";
    const Vec3 feet = g_.Runner().transform().position();
    // The chest and the knees stand where the picture is covered; a corner, far from the
    // avatar, stays see-through.
    for (float up : {0.5f, 1.2f}) {
        const Pixel p = Project(camera, feet + Vec3(0.0f, up, 0.0f), picture.width, picture.height);
        ASSERT_TRUE(p.inside(picture)) << up;
        EXPECT_GT(At(picture, p)[3], 200) << "nothing drawn " << up << " m above the avatar's feet";
    }
    EXPECT_EQ(At(picture, {2, 2})[3], 0);
    EXPECT_EQ(g_.Problems(), 0u);
}

TEST_F(RaceShadow, TheGroundUnderTheAvatarIsDarkerThanBesideIt) {
    const engine::PixelImage frame = Draw();
    EXPECT_GE(renderer_.counts().shadows, 1);
    engine::Camera& view = *g_.world.find("ViewCamera")->get_component<engine::Camera>();
    const engine::Transform& rig = Rig().transform();
    // The shadow of the avatar's knees falls on the ground along the projector's way; the same
    // distance to the side of the track, the ground lies in the sun.
    const Vec3 feet = g_.Runner().transform().position();
    const Vec3 way = rig.forward();
    ASSERT_LT(way.y, -0.1f);
    const Vec3 shaded = feet + Vec3(0.0f, 0.4f, 0.0f) + way * (0.4f / -way.y) + Vec3(0.0f, 0.02f, 0.0f);
    Vec3 side = glm::normalize(glm::cross(Vec3(0.0f, 1.0f, 0.0f), Vec3(way.x, 0.0f, way.z)));
    const Vec3 lit = shaded + side * 1.5f;
    const Pixel dark = Project(view, shaded, kWidth, kHeight), light = Project(view, lit, kWidth, kHeight);
    ASSERT_TRUE(dark.inside(frame) && light.inside(frame)) << dark.x << "," << dark.y << " " << light.x << "," << light.y;
    EXPECT_LT(Brightness(frame, dark) + 60, Brightness(frame, light))
        << "shaded " << dark.x << "," << dark.y << " lit " << light.x << "," << light.y;
}

}  // namespace
