#pragma once
// What draws an object: materials in slots, an optional property block, an enabled flag.
//
// shared_material() is the material as assigned, shared with whoever else uses it. material()
// gives this renderer's own copy, made on first access and kept; set_material() makes the given
// material this renderer's own. Copies of the object share the materials and make their own
// copies on first access. A property block overrides shader values for this renderer only.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/property_block.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer() { mark_engine_kind(detail::RendererKind); }
    Renderer(const Renderer& o);

    /// The render system looks again at whether it is seen after each of these; an override must
    /// call this one.
    void on_enable() override;
    void on_disable() override;

    /// The first slot's material (nullptr when there is none).
    MaterialRef shared_material() const;
    /// Sets the first slot (adding it when there are no slots).
    void set_shared_material(MaterialRef m);
    const std::vector<MaterialRef>& shared_materials() const { return materials_; }
    void set_shared_materials(std::vector<MaterialRef> materials);

    /// This renderer's own copy of the first slot's material, made on first access.
    MaterialRef material();
    /// Puts `m` in the first slot as this renderer's own material.
    void set_material(MaterialRef m);
    /// Own copies of every slot's material.
    const std::vector<MaterialRef>& materials();
    /// Puts materials in every slot as this renderer's own.
    void set_materials(std::vector<MaterialRef> materials);
    /// The slot holds this renderer's own material (out of range: false).
    bool owns_material(int slot = 0) const;

    /// Replaces every earlier override with a copy of `block`.
    void set_property_block(const PropertyBlock& block);
    /// A copy of the overrides (empty when none were given).
    PropertyBlock get_property_block() const { return block_; }
    bool has_property_block() const { return !block_.empty(); }

    /// Seen at the last render (headless: enabled and active then).
    bool is_visible() const { return visible_; }

    int sorting_order = 0;
    bool cast_shadows = true;
    bool receive_shadows = true;

private:
    friend class RenderSystem;
    std::vector<MaterialRef> materials_;
    std::vector<bool> own_;
    PropertyBlock block_;
    bool visible_ = false;
};

}  // namespace engine
