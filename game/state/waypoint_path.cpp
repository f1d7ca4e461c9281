#include "game/state/waypoint_path.h"

#include <set>
#include <string>

#include "engine/core/missing.h"
#include "engine/core/world.h"

namespace {

// The routes already reported in a world, so that each broken one is reported once.
struct BrokenRoutes {
    explicit BrokenRoutes(engine::World&) {}
    std::set<std::string> reported;
};

}  // namespace

engine::Object& WaypointPath::Node(int index) const { return *engine::at(nodes, index); }

void WaypointPath::on_create() {
    if (!nodes.empty()) return;
    for (engine::Object* child : object().children()) nodes.emplace_back(child);
}

void WaypointPath::on_start() {
    // Every route is compared with the first route of the course.
    const auto routes = world().find_all_with_tag(pathTag);
    if (routes.empty() || routes.front() == &object()) return;
    auto first = routes.front()->get_component<WaypointPath>();
    if (!first || first->NodeCount() == NodeCount()) return;
    auto& broken = world().service<BrokenRoutes>();
    if (!broken.reported.insert(object().name()).second) return;
    world().log().error("route " + object().name() + " has " + std::to_string(NodeCount()) + " nodes, route " +
                        first->object().name() + " has " + std::to_string(first->NodeCount()) +
                        ": the runners will not switch onto it");
}
