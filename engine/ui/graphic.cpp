/*
 * Works out the alpha afresh on each call from the canvas groups.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace engine {

float Graphic::visible_alpha() const { return color_.a * CanvasGroup::alpha_at(object()); }

}  // namespace engine
