/*
 * Finds the graphics under a screen point or along a ray and returns them front first. Both entry
 * points share cast(), which filters the graphics, asks each one's canvas where it is met, then
 * sorts by a single key. Results carry their place in the final order.
 */
#include "engine/ui/ui_raycast.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

/// Drawing positions of the objects of each root canvas, worked out once per raycast.
class DrawOrder {
public:
    // Numbers the whole tree under a canvas at the first request and answers later ones from the
    // map. An object outside that tree gets 0.
    int depth(const Canvas& root, const Object& o) {
        auto [it, fresh] = orders_.try_emplace(&root);
        if (fresh) {
            int n = 0;
            number(root.object(), it->second, n);
        }
        auto found = it->second.find(&o);
        return found == it->second.end() ? 0 : found->second;
    }

private:
    static void number(const Object& o, std::unordered_map<const Object*, int>& out, int& n) {
        // Parent first, then each child's whole branch: a root with children A and B, where A has
        // a child C, gives root 0, A 1, C 2, B 3. A higher number is drawn later and so lies in
        // front.
        out[&o] = n++;
        for (const Object* child : o.children()) number(*child, out, n);
    }
    std::unordered_map<const Canvas*, std::unordered_map<const Object*, int>> orders_;
};

/// Every canvas from the object up must be enabled for its elements to be met.
bool canvases_enabled(const Object& o) {
    // Looks at the enabled flag of each canvas on the way up, as a disabled one between the
    // element and its root also hides it.
    for (const Object* at = &o; at; at = at->parent())
        for (const Canvas* c : at->get_components<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

// Where is the screen point or the ray and goes straight to the canvas's locate(); screen is only
// copied into the results, so a ray cast reports (0, 0).
template <class Where>
std::vector<RaycastResult> cast(World& world, const Where& where, const Vec2& screen) {
    struct Found {
        RaycastResult result;
        bool world_space;
        int root_rank;
    };
    std::vector<Found> found;
    std::vector<Canvas*> canvases = world.find_objects_of_type<Canvas>();
    DrawOrder order;
    for (Graphic* g : world.find_objects_of_type<Graphic>()) {
        const Object& o = g->object();
        if (!g->raycast_target()) continue;
        auto rt = o.get_component<RectTransform>();
        auto canvas = Canvas::of(o);
        if (!rt || !canvas || !canvas->is_active_and_enabled() || !canvases_enabled(o)) continue;
        if (!CanvasGroup::blocks_raycasts_at(o)) continue;
        std::optional<CanvasHit> hit = canvas->locate(o, where);
        // The local point has the pivot as its origin, the same space as rect(), so the two
        // compare directly.
        if (!hit || !rt->rect().contains(hit->local)) continue;

        Found f;
        f.result.object = Ref<Object>(const_cast<Object*>(&o));
        f.result.graphic = Ref<Graphic>(g);
        f.result.canvas = canvas;
        f.result.screen_position = screen;
        f.result.world_position = hit->point;
        f.result.distance = hit->distance;
        // The sort order starts from the nearest canvas, which may be a nested one, while depth
        // and rank come from the canvas that Canvas::of() gave.
        const Canvas& sorting = o.get_component_in_parent<Canvas>()->sorting_canvas();
        f.result.sort_order = sorting.sort_order();
        f.result.depth = order.depth(*canvas, o);
        f.world_space = canvas->render_mode() == CanvasMode::World;
        // The place in the list of canvases, which breaks ties between canvases with equal sort
        // order.
        f.root_rank = static_cast<int>(std::find(canvases.begin(), canvases.end(), canvas.get()) - canvases.begin());
        found.push_back(std::move(f));
    }
    auto front_key = [](const Found& f) {
        // Smaller keys are in front. False sorts before true, which puts screen canvases first,
        // and negated fields let the larger value win: sort orders 5 and 2 become -5 and -2.
        // Distance is held at 0 for screen canvases so that it cannot decide between them.
        return std::make_tuple(f.world_space, -f.result.sort_order, f.world_space ? f.result.distance : 0.0f,
                               -f.root_rank, -f.result.depth);
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Found& a, const Found& b) { return front_key(a) < front_key(b); });
    std::vector<RaycastResult> out;
    out.reserve(found.size());
    for (auto& f : found) {
        f.result.index = static_cast<int>(out.size());
        out.push_back(std::move(f.result));
    }
    return out;
}

}  // namespace

std::vector<RaycastResult> raycast_ui(World& world, const Vec2& screen) { return cast(world, screen, screen); }

std::vector<RaycastResult> raycast_ui(World& world, const Ray& ray) { return cast(world, ray, Vec2(0.0f)); }

}  // namespace engine
