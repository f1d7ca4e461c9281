/*
 * Turns anchors, pivot and anchored position into the Transform's local x and y, and reads moves
 * made on the Transform back into the anchored position. apply() is the one place that writes the
 * Transform; it records what it wrote and against which parent rectangle, and
 * adopt_transform_moves() compares with that record. Changes that alter the element's rectangle
 * then run down through its children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {

Rect RectTransform::rect_of(const Object& o) {
    // A root screen canvas comes first, so a RectTransform on the same object does not decide what
    // its children are placed in.
    if (auto canvas = o.get_component<Canvas>(); canvas && canvas->is_root() &&
                                                 canvas->render_mode() == CanvasMode::Screen)
        return canvas->rect();
    if (auto rt = o.get_component<RectTransform>()) return rt->rect();
    return {};
}

namespace {
Rect parent_rect(const Object& o) { return o.parent() ? RectTransform::rect_of(*o.parent()) : Rect{}; }
}  // namespace

Vec2 RectTransform::anchor_reference(const Rect& parent) const {
    // With split anchors the pivot picks the point between them: anchors 0 and 1 with pivot 0.5 in
    // a parent 200 wide give 100 from its left edge.
    Vec2 at = anchor_min_ + (anchor_max_ - anchor_min_) * pivot_;
    return parent.min + at * parent.size;
}

void RectTransform::adopt_transform_moves() const {
    if (!placed_) return;
    Vec2 xy(transform().local_position());
    if (xy == written_xy_) return;
    // Measured against the parent rectangle of the last write, not the present one. If the
    // reference was 100 and x was written as 110, a Transform moved to 130 makes the anchored x
    // 30.
    anchored_ = xy - anchor_reference(written_parent_);
    written_xy_ = xy;
}

void RectTransform::apply() {
    if (!created()) return;
    // Must run before the new position is worked out, or a move made through the Transform would
    // be overwritten.
    adopt_transform_moves();
    written_parent_ = parent_rect(object());
    written_xy_ = anchor_reference(written_parent_) + anchored_;
    Vec3 p = transform().local_position();
    transform().set_local_position(Vec3(written_xy_, p.z));
    placed_ = true;
}

void RectTransform::refresh_children() {
    if (!created()) return;
    // A child without a RectTransform ends the walk on its branch.
    for (Object* child : object().children())
        if (auto rt = child->get_component<RectTransform>()) rt->refresh_layout();
}

void RectTransform::refresh_layout() {
    apply();
    refresh_children();
}

void RectTransform::on_create() {
    if (wanted_size_) {
        Vec2 s = *wanted_size_;
        wanted_size_.reset();
        size_delta_ = s - parent_rect(object()).size * (anchor_max_ - anchor_min_);
    }
    // A position set before creation wins over the Transform's own.
    if (!placed_ && !explicit_position_) {
        // Keep the element where its Transform already put it.
        written_parent_ = parent_rect(object());
        anchored_ = Vec2(transform().local_position()) - anchor_reference(written_parent_);
    }
    refresh_layout();
}

Vec2 RectTransform::anchored_position() const {
    if (created()) adopt_transform_moves();
    return anchored_;
}

void RectTransform::set_anchored_position(const Vec2& p) {
    // Brings written_xy_ up to date, so that the same check inside apply() finds no move and
    // leaves the new position alone.
    if (created()) adopt_transform_moves();
    anchored_ = p;
    explicit_position_ = true;
    apply();
}

void RectTransform::set_anchor_min(const Vec2& a) { set_anchors(a, anchor_max_); }
void RectTransform::set_anchor_max(const Vec2& a) { set_anchors(anchor_min_, a); }

void RectTransform::set_anchors(const Vec2& min, const Vec2& max) {
    // The move has to be converted with the old anchors, which the next lines replace.
    if (created()) adopt_transform_moves();
    anchor_min_ = min;
    anchor_max_ = max;
    refresh_layout();
}

void RectTransform::set_pivot(const Vec2& p) {
    if (created()) adopt_transform_moves();
    pivot_ = p;
    refresh_layout();
}

void RectTransform::set_size_delta(const Vec2& d) {
    size_delta_ = d;
    wanted_size_.reset();
    // The element's own position does not depend on its size, so only the children need placing
    // again.
    refresh_children();
}

Vec2 RectTransform::size() const {
    Vec2 span = anchor_max_ - anchor_min_;
    // Point anchors need no parent rectangle. Stretched ones do: a span of 1 in a parent 400 wide
    // with a delta of -20 gives 380.
    if (span == Vec2(0.0f)) return size_delta_;
    return parent_rect(object()).size * span + size_delta_;
}

void RectTransform::set_size(const Vec2& s) {
    if (!created()) {
        // The parent's rectangle is known once the element is placed.
        wanted_size_ = s;
        return;
    }
    set_size_delta(s - parent_rect(object()).size * (anchor_max_ - anchor_min_));
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_ * s, s};
}

const Vec3& RectTransform::local_scale() const { return transform().local_scale(); }
void RectTransform::set_local_scale(const Vec3& s) { transform().set_local_scale(s); }

}  // namespace engine
