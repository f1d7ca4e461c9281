#pragma once
// The placement of an interface element inside its parent's rectangle: anchors, pivot, size and
// anchored position. The object's Transform stays the truth for position, rotation and scale:
// the rectangle transform writes the local x and y from its anchors, and picks up moves made
// through the Transform directly. Setters may be used before the element is created (in a
// scene's set-up); getters need the component to be on its object.

#include <optional>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Component {
public:
    // Anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right).
    const Vec2& anchor_min() const { return anchor_min_; }
    const Vec2& anchor_max() const { return anchor_max_; }
    void set_anchor_min(const Vec2& a);
    void set_anchor_max(const Vec2& a);
    void set_anchors(const Vec2& min, const Vec2& max);
    /// The point the element turns and scales about, as a fraction of its own rectangle.
    const Vec2& pivot() const { return pivot_; }
    void set_pivot(const Vec2& p);
    /// The size added to the span between the anchors (the whole size for point anchors).
    const Vec2& size_delta() const { return size_delta_; }
    void set_size_delta(const Vec2& d);
    /// The pivot's offset from the anchor reference point, in the parent's units.
    Vec2 anchored_position() const;
    void set_anchored_position(const Vec2& p);

    /// The element's size (span between the anchors plus the size delta).
    Vec2 size() const;
    /// Sets the size delta so that the element has this size.
    void set_size(const Vec2& s);
    /// The element's rectangle in its own space (the pivot at the origin).
    Rect rect() const;

    /// The object's local scale.
    const Vec3& local_scale() const;
    void set_local_scale(const Vec3& s);

    /// Re-places this element and every element below it after a parent changed size.
    void refresh_layout();

    /// The rectangle an object offers its children: a screen canvas's screen area, a
    /// rectangle transform's own rectangle, or an empty rectangle at the origin.
    static Rect rect_of(const Object& o);

    void on_create() override;

private:
    Vec2 anchor_reference(const Rect& parent) const;
    void adopt_transform_moves() const;
    void apply();
    void refresh_children();

    Vec2 anchor_min_{0.5f};
    Vec2 anchor_max_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 size_delta_{100.0f};
    // The truth for the local x and y, and what was last written to the Transform against
    // which parent rectangle (to tell moves made through the Transform).
    mutable Vec2 anchored_{0.0f};
    mutable Vec2 written_xy_{0.0f};
    Rect written_parent_;
    bool placed_ = false;
    bool explicit_position_ = false;
    std::optional<Vec2> wanted_size_;
};

}  // namespace engine
