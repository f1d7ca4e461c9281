/*
 * Keeps two parallel lists: the materials, and a flag per slot telling whether this renderer owns
 * the one there. Shared setters clear the flags, own setters raise them, and the non-const getters
 * replace an unowned material with a copy once, then raise its flag. Both lists must therefore
 * change size together. Enabling and disabling only queue the renderer; the render system compares
 * its visibility at the next render.
 */
#include "engine/render/renderer.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

// The flags start false, so the copy clones each material on first access. visible_ starts false
// too, whatever the source had.
Renderer::Renderer(const Renderer& o)
    : Component(o),
      sorting_order(o.sorting_order),
      cast_shadows(o.cast_shadows),
      receive_shadows(o.receive_shadows),
      materials_(o.materials_),
      own_(o.materials_.size(), false),
      block_(o.block_) {}

void Renderer::on_enable() { world().service<RenderSystem>().seen_may_change(*this); }
void Renderer::on_disable() { world().service<RenderSystem>().seen_may_change(*this); }

MaterialRef Renderer::shared_material() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::set_shared_material(MaterialRef m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        own_.push_back(false);
    } else {
        materials_.front() = std::move(m);
        own_.front() = false;
    }
}

void Renderer::set_shared_materials(std::vector<MaterialRef> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), false);
}

MaterialRef Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    if (!own_.front()) {
        materials_.front() = Material::copy_of(*materials_.front());
        own_.front() = true;
    }
    return materials_.front();
}

void Renderer::set_material(MaterialRef m) {
    set_shared_material(std::move(m));
    // Must come after the call above, which adds a missing slot and clears its flag.
    own_.front() = true;
}

// Empty slots stay null and unowned.
const std::vector<MaterialRef>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i] && !own_[i]) {
            materials_[i] = Material::copy_of(*materials_[i]);
            own_[i] = true;
        }
    return materials_;
}

void Renderer::set_materials(std::vector<MaterialRef> materials) {
    materials_ = std::move(materials);
    own_.assign(materials_.size(), true);
}

bool Renderer::owns_material(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < own_.size() && own_[static_cast<std::size_t>(slot)];
}

void Renderer::set_property_block(const PropertyBlock& block) { block_ = block; }

}  // namespace engine
