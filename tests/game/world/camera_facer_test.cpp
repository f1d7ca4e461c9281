#include "game/world/camera_facer.h"

#include <string>

#include "engine/render/camera.h"
#include "tests/game/world/ambient_fixture.h"
#include "tests/support/expect_near.h"

namespace {

using ambienttest::Scene;
using engine::Vec3;

// The billboard's forward points at the main camera, with world down as its up, and follows the
// camera and itself when either moves.
TEST(CameraFacer, FacesTheMainCameraWithDownAsUp) {
    Scene s;
    engine::Object& view = s.Make("View", {0.0f, 0.0f, -10.0f});
    view.set_tag(std::string(engine::Camera::kMainCameraTag));
    view.add<engine::Camera>();
    s.Make("Other camera", {50.0f, 0.0f, 0.0f}).add<engine::Camera>();
    engine::Object& sign = s.Make("Sign", {0.0f, 0.0f, 0.0f});
    sign.add<CameraFacer>();
    s.Frames(1);
    testsupport::expect_near(sign.transform().forward(), {0.0f, 0.0f, -1.0f});
    testsupport::expect_near(sign.transform().up(), {0.0f, -1.0f, 0.0f});

    view.transform().set_position({10.0f, 0.0f, 0.0f});
    s.Frames(1);
    testsupport::expect_near(sign.transform().forward(), {1.0f, 0.0f, 0.0f});
    sign.transform().set_position({10.0f, 0.0f, 10.0f});
    s.Frames(1);
    testsupport::expect_near(sign.transform().forward(), {0.0f, 0.0f, -1.0f});
    EXPECT_EQ(s.Problems(), 0u);
}

}  // namespace
