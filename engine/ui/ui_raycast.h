#pragma once
// Interface raycasts: every element a screen point or a ray meets, front first. Elements are
// graphics (labels, images) that are raycast targets, with a rectangle transform, under an
// enabled canvas, not in a branch whose canvas group lets pointers through.
//
// Front first: screen canvases before world canvases; then the higher sort order; then (world
// canvases) the nearer hit; then the later-made root canvas; then the element drawn later
// within its canvas (children after their parent, later siblings after earlier ones).

#include <vector>

#include "engine/math/ray.h"
#include "engine/ui/event_data.h"

namespace engine {

class World;

std::vector<RaycastResult> raycast_ui(World& world, const Vec2& screen);
/// Only world-space canvases can be met by a ray.
std::vector<RaycastResult> raycast_ui(World& world, const Ray& ray);

}  // namespace engine
