/*
 * Keeps the joined drawers and, in render(), calls them back to front so that their label() calls
 * build the frame's label list. drawing_ links the two: it points at the drawer being called, and
 * label() takes its depth from there.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>

namespace engine {

ImmediateGui::Drawer* ImmediateGui::find(const Component& c) {
    for (Drawer& d : drawers_)
        if (d.component.raw() == &c) return &d;
    return nullptr;
}

const ImmediateGui::Drawer* ImmediateGui::find(const Component& c) const {
    return const_cast<ImmediateGui*>(this)->find(c);
}

void ImmediateGui::join(Component& drawer) {
    auto* gui = dynamic_cast<GuiDrawer*>(&drawer);
    if (!gui || find(drawer)) return;
    // The cast result is stored beside the reference, so render() can call on_gui() without
    // casting again.
    drawers_.push_back({Ref<Component>(&drawer), gui, 0});
}

void ImmediateGui::leave(const Component& drawer) {
    std::erase_if(drawers_, [&](const Drawer& d) { return d.component.raw() == &drawer; });
}

void ImmediateGui::set_depth(const Component& drawer, int depth) {
    if (Drawer* d = find(drawer)) d->depth = depth;
}

int ImmediateGui::depth(const Component& drawer) const {
    const Drawer* d = find(drawer);
    return d ? d->depth : 0;
}

void ImmediateGui::label(const Rect& rect, std::string text) {
    if (!drawing_) return;
    labels_.push_back({rect, std::move(text), drawing_->depth});
}

void ImmediateGui::render() {
    labels_.clear();
    std::erase_if(drawers_, [](const Drawer& d) { return !d.component; });
    // Back to front; a stable sort keeps the joining order among equal depths. A drawer that
    // joins or leaves while the others draw counts from the next frame.
    std::vector<Drawer> order = drawers_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Drawer& a, const Drawer& b) { return a.depth > b.depth; });
    for (const Drawer& d : order) {
        Component* c = d.component.get();
        // An earlier drawer in this pass may have destroyed or disabled this one, so both are
        // checked right before the call.
        if (!c || !c->is_active_and_enabled()) continue;
        // Points into the local copy, so a depth set during on_gui() shows from the next frame,
        // and the pointer must be cleared before the copy goes.
        drawing_ = &d;
        world_.guarded(c->type_name() + ".on_gui", [&] { d.gui->on_gui(); });
        drawing_ = nullptr;
    }
}

}  // namespace engine
