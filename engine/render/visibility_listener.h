#pragma once
// A component on a renderer's object that wants to hear when the renderer starts or stops being
// seen. Headless a renderer is seen while it is enabled and its object active; the change is
// noticed at render time and told to every listener on the object, enabled or not (so that a
// component that disables itself when unseen can enable itself again).

namespace engine {

class VisibilityListener {
public:
    virtual ~VisibilityListener() = default;
    virtual void on_became_visible() {}
    virtual void on_became_invisible() {}
};

}  // namespace engine
