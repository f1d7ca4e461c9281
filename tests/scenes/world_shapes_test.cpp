// What the world shows of itself: its solid boxes as boxes, the rings of the flights and the
// checkpoint races as rings across the way, the race lines as tracks on the ground, and the
// panels' labels each on a line of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using engine::Vec3;

// Each test makes its own Built, so the race's world is set up afresh and nothing one test moves
// or starts reaches the next.
struct Built : testsupport::WorldPlay {
    Built() { IntoEvent("EventsPanel", "Race"); }

    std::vector<engine::Object*> All() { return world.all_objects(); }
    /// An object by name, shown or hidden.
    engine::Object& Named(std::string_view name) {
        // Walks the whole object list because the world's find by name misses hidden objects. The
        // first match wins when a name repeats.
        for (engine::Object* o : world.all_objects())
            if (o->name() == name) return *o;
        // Throwing ends the test with the missing name in its message, where a null reference
        // would crash the run.
        throw std::runtime_error("no object " + std::string(name));
    }
    // Null when the object has no mesh filter. The pointer is borrowed from the filter's shared
    // mesh, so use it only while the object keeps that mesh.
    static const engine::Mesh* MeshOf(const engine::Object& o) {
        auto f = o.get_component<engine::MeshFilter>();
        return f ? f->shared_mesh().get() : nullptr;
    }
    /// The mesh's corners in the world.
    static std::vector<Vec3> Corners(const engine::Object& o) {
        // The object must have a mesh, since MeshOf's result is dereferenced unchecked.
        std::vector<Vec3> out;
        for (const Vec3& p : MeshOf(o)->positions()) out.push_back(o.transform().transform_point(p));
        return out;
    }
};

TEST(WorldShapes, SolidBoxesShowAsTheirBoxesAndVolumesOnlyTheGameFeelsStayUnseen) {
    Built s;
    int solids = 0, volumes = 0;
    for (engine::Object* o : s.All()) {
        auto box = o->get_component<engine::BoxCollider>();
        // The interface's boxes are for the gaze to press, not to be seen.
        if (!box || o->layer() == engine::Layers::kInterface) continue;
        SCOPED_TRACE(o->name());
        const engine::Mesh* mesh = Built::MeshOf(*o);
        if (!box->is_trigger()) {
            ++solids;
            ASSERT_NE(mesh, nullptr);
            EXPECT_TRUE(o->has_component<engine::MeshRenderer>());
            // Unless the scene gave it a mesh of its own, the box shows the collider's shape.
            if (mesh->name() == "box") {
                // Both sides are in the object's own space, so its scale and position play no part
                // in the comparison.
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(mesh->bounds().size()[k], box->size()[k], 1e-3f);
                    EXPECT_NEAR(mesh->bounds().center[k], box->centre()[k], 1e-3f);
                }
            }
        } else if (!o->has_component<engine::Renderer>()) {
            ++volumes;
            EXPECT_EQ(mesh, nullptr) << "a trigger the scene did not make visible stays unseen";
        }
    }
    // These floors keep the test from passing on a world where the loop found next to nothing to
    // check.
    EXPECT_GT(solids, 30);
    EXPECT_GT(volumes, 30);
    // The ground of the first area lies under the runner, its top at the runner's feet.
    const engine::Object& ground = s.Named("Area 0 ground");
    float top = -1e9f;
    for (const Vec3& p : Built::Corners(ground)) top = std::max(top, p.y);
    EXPECT_NEAR(top, 0.0f, 1e-3f);
}

TEST(WorldShapes, RingsStandAcrossTheWayWithRoomToPassThrough) {
    Built s;
    int rings = 0;
    for (engine::Object* o : s.All()) {
        // A tagged checkpoint counts only once it has a mesh renderer, while a hoop is picked by
        // name alone, so a hoop without a mesh fails the assertion below.
        const bool checkpoint = o->tag() == SceneNames::checkpointTag && o->has_component<engine::MeshRenderer>();
        const bool hoop = o->name().find("hoop") != std::string::npos;
        if (!checkpoint && !hoop) continue;
        SCOPED_TRACE(o->name());
        ++rings;
        ASSERT_NE(Built::MeshOf(*o), nullptr);
        // Measured from the collider's centre, not the object's origin, so a ring set off from its
        // origin is still judged about its middle.
        const Vec3 centre = o->transform().transform_point(o->get_component<engine::BoxCollider>()->centre());
        const std::vector<Vec3> corners = Built::Corners(*o);
        float nearest = 1e9f, farthest = 0.0f;
        for (const Vec3& p : corners) {
            nearest = std::min(nearest, glm::length(p - centre));
            farthest = std::max(farthest, glm::length(p - centre));
        }
        // With the farthest corner 3 m out, the nearest must be more than 2.1 m out; a corner at
        // the middle would give 0.
        EXPECT_GT(nearest, farthest * 0.7f) << "a ring, not a disc or a box";
        // The way runs through the ring: along it the ring is thin.
        Vec3 way(0.0f, 0.0f, 1.0f);
        // A checkpoint's way runs from the node before it to the node after, the siblings taken as
        // a closed loop in course order. Of eight nodes, node 0 uses 7 and 1; the size is added
        // before the 1 is taken off because the index is unsigned. It takes at least three
        // siblings, as with two both neighbours are the same node and the direction has no length.
        // Hoops keep the world's z axis.
        if (checkpoint) {
            const auto& nodes = o->parent()->children();
            const std::size_t i = static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), o) - nodes.begin());
            way = glm::normalize(nodes[(i + 1) % nodes.size()]->transform().position() -
                                 nodes[(i + nodes.size() - 1) % nodes.size()]->transform().position());
        }
        // The spread of the corners along the way is the ring's thickness. For a 3 m radius it
        // must stay under 1.5 m, while a ring turned side-on would spread about 6 m.
        float lo = 1e9f, hi = -1e9f;
        for (const Vec3& p : corners) {
            lo = std::min(lo, glm::dot(p - centre, way));
            hi = std::max(hi, glm::dot(p - centre, way));
        }
        EXPECT_LT(hi - lo, farthest * 0.5f);
    }
    EXPECT_GT(rings, 20);
}

TEST(WorldShapes, EachRaceLineIsATrackOnTheGroundThroughItsNodes) {
    Built s;
    int tracks = 0;
    for (engine::Object* o : s.All()) {
        if (!o->has_component<WaypointPath>() || o->tag() != SceneNames::pathTag) continue;
        // The suffix is eight characters long, and the size test keeps the subtraction from
        // wrapping on shorter names. Paths with another ending are passed over.
        const bool line = o->name().size() > 8 && o->name().compare(o->name().size() - 8, 8, " route 0") == 0;
        SCOPED_TRACE(o->name());
        if (!line) continue;
        ++tracks;
        ASSERT_NE(Built::MeshOf(*o), nullptr);
        const std::vector<Vec3> corners = Built::Corners(*o);
        for (const Vec3& p : corners) EXPECT_NEAR(p.y, 0.03f, 1e-3f);
        // Every node stands on the track: within half its width of a corner's line.
        for (const engine::Object* node : o->children()) {
            const Vec3 at = node->transform().position();
            float nearest = 1e9f;
            // Height is left out, so only the distance over the ground counts. A corner 2 m across
            // and 2 m along from the node is about 2.83 m away and passes.
            for (const Vec3& p : corners) nearest = std::min(nearest, glm::length(Vec3(p.x - at.x, 0, p.z - at.z)));
            EXPECT_LT(nearest, 3.0f) << node->name();
        }
    }
    EXPECT_GT(tracks, 20);
}

TEST(WorldShapes, TheResultsBoardsLabelsEachReadOnALineAboveItsControls) {
    Built s;
    s.Steer(true);
    s.StartFromIntro();
    s.Motion("jog:cadence=2.5");
    // Up to 1200 steps of 0.1 s give the race two minutes of game time, and the loop stops as soon
    // as the board shows. The assertion after it tells a race that ran out of time from a badly
    // laid out board.
    for (int i = 0; i < 1200 && !s.Shown(scenes::WorldNames::resultBoard); ++i) s.Run(0.1);
    ASSERT_TRUE(s.Shown(scenes::WorldNames::resultBoard));
    engine::Object& board = s.Named(scenes::WorldNames::resultBoard);
    std::vector<float> lines;
    float lowest_label = 1e9f, highest_control = -1e9f;
    std::vector<engine::Object*> pending{&board};
    while (!pending.empty()) {
        engine::Object* o = pending.back();
        pending.pop_back();
        for (engine::Object* c : o->children()) pending.push_back(c);
        // Heights are taken in the board's own space, so where the board hangs and how it is
        // turned do not matter.
        const float y = board.transform().inverse_transform_point(o->transform().position()).y;
        if (o->has_component<engine::Button>()) {
            // A text directly under a button is that button's caption and is left out, since it
            // would otherwise count as a label level with the controls.
            highest_control = std::max(highest_control, y);
        } else if (o->has_component<engine::Text>() && !o->parent()->has_component<engine::Button>()) {
            lines.push_back(y);
            lowest_label = std::min(lowest_label, y);
        }
    }
    ASSERT_GE(lines.size(), 6u);
    std::sort(lines.begin(), lines.end());
    // Once sorted, the closest pair is always next to each other, so comparing neighbours covers
    // all pairs. Labels at 0.20 and 0.25 would fail with a gap of 0.05.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i] - lines[i - 1], 0.1f) << "two labels on one line";
    EXPECT_GT(lowest_label, highest_control);
}

}  // namespace
