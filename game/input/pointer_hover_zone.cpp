/*
 * Enter and exit events keep a list of the button colliders in the volume. Each event that passes
 * its filter ends in a recount, and so does every late step; the recount drops dead entries and
 * derives the public flag from what remains, so the flag is not set anywhere else here.
 */
#include "game/input/pointer_hover_zone.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "game/input/world_button.h"

bool PointerHoverZone::MarksButton(const engine::Object& o) {
    if (o.layer() == engine::Layers::kInterface) return true;
    return std::any_of(buttonTags.begin(), buttonTags.end(), [&](std::string_view t) { return o.compare_tag(t); });
}

void PointerHoverZone::on_trigger_enter(engine::Collider& other) {
    if (!MarksButton(other.object()) || !other.object().has_component<WorldButton>()) return;
    // A repeated enter for the same collider adds no second entry, so Inside() counts it once and
    // one exit removes it.
    if (std::none_of(inside_.begin(), inside_.end(), [&](const auto& c) { return c.get() == &other; }))
        inside_.emplace_back(&other);
    Recount();
}

void PointerHoverZone::on_trigger_exit(engine::Collider& other) {
    if (!MarksButton(other.object())) return;
    std::erase_if(inside_, [&](const auto& c) { return c.get() == &other; });
    Recount();
}

void PointerHoverZone::late_step() { Recount(); }

void PointerHoverZone::Recount() {
    // A collider hidden, switched off or destroyed leaves without telling.
    std::erase_if(inside_, [](const auto& c) { return !c || !c->is_active_and_enabled(); });
    buttonInside = !inside_.empty();
}
