/*
 * Gives each active child its place on enabling and again in every late_step(), so added, removed
 * or hidden rows close up without a call.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayout::late_step() { arrange(); }

void VerticalLayout::arrange() {
    int k = 0;
    for (Object* child : object().children()) {
        if (!child->active_self()) continue;
        if (auto rt = child->get_component<RectTransform>()) {
            const Vec2 place(0.0f, -spacing * static_cast<float>(k));
            // Writes only on a difference, which spares an unmoved row the new placement. With a
            // spacing of 24 the third row sits at -48.
            if (rt->anchored_position() != place) rt->set_anchored_position(place);
        }
        // An active child without a RectTransform still uses up a place.
        ++k;
    }
}

}  // namespace engine
