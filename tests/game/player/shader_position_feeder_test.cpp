// The shader position feeder: the current area's markers, taken when it is enabled, handed to
// its renderer (or a combiner's merged character) every frame.

#include "game/player/shader_position_feeder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/menus/game_manager.h"
#include "game/player/character_combiner.h"
#include "game/state/event_course.h"
#include "tests/support/game_state_object.h"

namespace {

// The empty start keeps the manager's own start-up out of these tests; they need just its tag and
// its areaGroups.
struct QuietManager : GameManager {
    void on_start() override {}
};

// Area n has n markers at (n, i, 0): none in area 0, (1,0,0) in area 1, (2,0,0) and (2,1,0) in
// area 2. A fed position therefore tells which area and which marker it came from.
struct FeederWorld {
    engine::World world;
    GameState* state = nullptr;
    ShaderPositionFeeder* feeder = nullptr;
    CharacterCombiner* combiner = nullptr;
    std::vector<engine::Object*> groups;

    FeederWorld() {
        world.build([&] {
            state = &testsupport::MakeGameStateObject(world, 1, 0);
            engine::Object& manager = world.create("Manager");
            manager.set_tag(std::string(SceneNames::gameManagerTag));
            auto& m = manager.add<QuietManager>();
            for (int area = 0; area < 3; ++area) {
                engine::Object& root = world.create("Area " + std::to_string(area));
                engine::Object& group = world.create("Markers " + std::to_string(area));
                for (int i = 0; i < area; ++i)
                    world.create("Marker", &group).transform().set_position({float(area), float(i), 0.0f});
                // The markers hang under a separate group, not under the area's root, so this
                // reference is the link between the two.
                root.add<EventCourse>().shaderMarkerGroup = group;
                // The list index is the area number, so the areas must be added in ascending
                // order.
                m.areaGroups.emplace_back(&root);
                groups.push_back(&group);
            }
            engine::Object& avatar = world.create("Avatar");
            avatar.add<engine::MeshRenderer>();
            combiner = &avatar.add<CharacterCombiner>();
            feeder = &avatar.add<ShaderPositionFeeder>();
            // Off from the build on, so that a test can choose the area and the target before the
            // first enable takes the markers.
            feeder->set_enabled(false);
        });
    }
    // Reads what reached the renderer's property block, not the feeder's own list.
    std::vector<engine::Vec4> Fed() {
        return feeder->get_component<engine::Renderer>()->get_property_block().get_vector_array(
            ShaderPositionFeeder::positionsProperty);
    }
};

TEST(ShaderPositionFeeder, FeedsTheAreasMarkersAsTheyStoodWhenItWasEnabled) {
    FeederWorld w;
    w.state->area = 2;
    w.feeder->set_enabled(true);
    w.world.step(0.02, 0);
    EXPECT_EQ(w.Fed(), (std::vector<engine::Vec4>{{2, 0, 0, 0}, {2, 1, 0, 0}}));
    // A marker moved later is not followed until the feeder is enabled again.
    w.groups[2]->child(0).transform().set_position({9.0f, 9.0f, 9.0f});
    w.world.step(0.02, 0);
    EXPECT_EQ(w.Fed()[0], engine::Vec4(2, 0, 0, 0));
    w.feeder->set_enabled(false);
    // Going off and on again makes a new enable, which takes the positions afresh.
    w.feeder->set_enabled(true);
    w.world.step(0.02, 0);
    EXPECT_EQ(w.Fed()[0], engine::Vec4(9, 9, 9, 0));

    // Another area's markers after an area change; an area without markers feeds none.
    w.state->area = 0;
    w.feeder->set_enabled(false);
    w.feeder->set_enabled(true);
    w.world.step(0.02, 0);
    // The block held two vectors before, so an empty array shows that they were replaced and not
    // left over.
    EXPECT_TRUE(w.Fed().empty());
    EXPECT_TRUE(w.feeder->markerPositions.empty());
}

TEST(ShaderPositionFeeder, ASecondTargetFeedsTheCombinersBlock) {
    FeederWorld w;
    w.state->area = 1;
    w.feeder->feedTarget = 1;
    w.feeder->combiner = w.combiner;
    w.feeder->set_enabled(true);
    w.world.step(0.02, 0);
    EXPECT_EQ(w.combiner->facePropertyBlock.get_vector_array(ShaderPositionFeeder::positionsProperty),
              (std::vector<engine::Vec4>{{1, 0, 0, 0}}));
    // The second target replaces the first: the avatar's own renderer gets no block at all.
    EXPECT_FALSE(w.feeder->get_component<engine::Renderer>()->has_property_block());
}

}  // namespace
