#pragma once
// A route of the race opponents: its nodes in route order are the path object's children, each
// with a collider. Runners switch between routes at every node and keep the node index, so all
// routes of a course must have the same number of nodes. When a scene starts, each route is
// checked against the first; a route of another length is reported once.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/state/scene_names.h"

class WaypointPath : public engine::Component {
public:
    /// The nodes in route order; the path object's children unless the scene lists them.
    std::vector<engine::Ref<engine::Object>> nodes;
    engine::Color gizmoColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string pathTag{SceneNames::pathTag};

    int NodeCount() const { return static_cast<int>(nodes.size()); }
    /// Node `index`; an index outside the route ends the call.
    engine::Object& Node(int index) const;

    void on_create() override;
    void on_start() override;
};
