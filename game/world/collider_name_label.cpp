/*
 * Shows the name of the object carrying the given collider on this object's own text mesh.
 */
#include "game/world/collider_name_label.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_mesh.h"

void ColliderNameLabel::SetTextToColliderName(engine::Collider& collider) {
    get_component<engine::TextMesh>()->set_text(collider.object().name());
}
