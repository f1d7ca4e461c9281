#pragma once
// The immediate-mode interface: plain labels that components place in screen rectangles each
// frame, outside any canvas (diagnostic read-outs). A component that draws on it is a GuiDrawer
// and joins while it is enabled; in the render turn every drawer on an active object is called
// once, and what it places makes up that frame's screen. Headless nothing is drawn: the labels
// of the last frame are kept for reading.
//
// Rectangles are in pixels from the top-left corner of the screen: a Rect's min is its top-left
// corner, y growing downwards. Each drawer has its own drawing depth (0 until set): drawers of a
// greater depth are drawn first, behind those of a smaller one; equal depths draw in joining
// order.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/rect.h"

namespace engine {

/// Mixed into a component that draws on the immediate-mode interface.
class GuiDrawer {
public:
    /// Places this frame's labels (ImmediateGui::label).
    virtual void on_gui() = 0;

protected:
    ~GuiDrawer() = default;
};

/// One label of a drawn frame.
struct GuiLabel {
    Rect rect;
    std::string text;
    int depth = 0;
};

class ImmediateGui : public System {
public:
    explicit ImmediateGui(World& world) : world_(world) {}

    /// `drawer` (a component that is a GuiDrawer) is called from the next frame on; joining
    /// twice changes nothing.
    void join(Component& drawer);
    void leave(const Component& drawer);
    /// The drawing depth of one drawer.
    void set_depth(const Component& drawer, int depth);
    int depth(const Component& drawer) const;

    /// A plain label; only while a drawer draws (elsewhere it is ignored).
    void label(const Rect& rect, std::string text);

    /// The labels of the last drawn frame, in drawing order (back to front).
    const std::vector<GuiLabel>& labels() const { return labels_; }
    /// The drawers called per frame.
    std::size_t drawer_count() const { return drawers_.size(); }

    void render() override;
    void component_destroyed(Component& c) override { leave(c); }

private:
    struct Drawer {
        Ref<Component> component;
        GuiDrawer* gui = nullptr;
        int depth = 0;
    };
    Drawer* find(const Component& c);
    const Drawer* find(const Component& c) const;

    World& world_;
    std::vector<Drawer> drawers_;
    std::vector<GuiLabel> labels_;
    const Drawer* drawing_ = nullptr;
};

}  // namespace engine
