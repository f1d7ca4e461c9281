/*
 * Combines the canvas groups on an object and its ancestors at the time of asking, with nothing
 * cached: alphas multiply, so 0.5 under 0.5 gives 0.25, while one group that is off switches the
 * flag off for the branch.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/math/functions.h"

namespace engine {

void CanvasGroup::set_alpha(float a) {
    if (std::isfinite(a)) alpha_ = clamp01(a);
}

namespace {
/// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void each_group(const Object& start, F&& f) {
    for (const Object* o = &start; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->get_components<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the climb.
            if (!g->enabled()) continue;
            f(*g);
            // The stop takes effect after the whole object is visited, so other groups beside this
            // one still count.
            stop = stop || g->ignore_parent_groups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::alpha_at(const Object& o) {
    float a = 1.0f;
    each_group(o, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::interactable_at(const Object& o) {
    bool on = true;
    each_group(o, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::blocks_raycasts_at(const Object& o) {
    bool on = true;
    each_group(o, [&](const CanvasGroup& g) { on = on && g.blocks_raycasts(); });
    return on;
}

}  // namespace engine
