/*
 * Keeps an object's local pose as the stored truth and works out the world pose, matrix and
 * inverse on demand. Setters write the local pose and call changed(), which marks this transform
 * and its descendants out of date; getters go through refresh() or matrix(), which bring the
 * ancestors up to date first. World setters convert their argument through the parent and store
 * the result as a local value. Reading a child refreshes its parents, so an up-to-date transform
 * never sits below a stale one, and changed() relies on that.
 */
#include "engine/core/transform.h"

#include <optional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"

namespace engine {

namespace {
const Transform* parent_of(const Transform& t) {
    Object* p = t.object().parent();
    return p ? &p->transform() : nullptr;
}
}  // namespace

// Stops at a transform already marked, so a hundred moves between two reads walk the subtree,
// count and notify only once. matrix_stale_ is left alone because refresh() sets it before
// matrix() tests it.
void Transform::changed() {
    if (stale_) return;
    stale_ = true;
    ++changes_;
    inverse_stale_ = true;
    if (listener_) listener_->moved(watch_);
    for (Object* c : owner_->children()) c->transform().changed();
}

void Transform::refresh() const {
    if (!stale_) return;
    if (const Transform* p = parent_of(*this)) {
        // The parent's matrix() has to come first: it refreshes the parent, whose cached rotation
        // and scale the next two lines read directly. Under a parent at (10,0,0) scaled by 2, a
        // local position of (1,0,0) gives (12,0,0).
        world_position_ = Vec3(p->matrix() * Vec4(local_position_, 1.0f));
        world_rotation_ = glm::normalize(p->world_rotation_ * local_rotation_);
        world_scale_ = p->world_scale_ * local_scale_;
    } else {
        world_position_ = local_position_;
        world_rotation_ = local_rotation_;
        world_scale_ = local_scale_;
    }
    stale_ = false;
    matrix_stale_ = true;
    inverse_stale_ = true;
}

const Mat4& Transform::matrix() const {
    refresh();
    // While this pose stays up to date so does the parent's, so the matrix worked out now is the
    // one the refresh would have worked out.
    if (matrix_stale_) {
        const Transform* p = parent_of(*this);
        world_ = p ? p->matrix() * local_matrix() : local_matrix();
        matrix_stale_ = false;
    }
    return world_;
}

void Transform::set_local_scale(const Vec3& s) {
    // Compared before storing: only a scale that differs is reported to the world, while changed()
    // runs either way.
    if (s != local_scale_) owner_->world().hierarchy_changed();
    local_scale_ = s;
    changed();
}

void Transform::set_local_rotation(const Quat& q) {
    local_rotation_ = normalized_or(q, local_rotation_);
    changed();
}

Vec3 Transform::local_euler_angles() const { return to_euler(local_rotation_); }

void Transform::set_local_euler_angles(const Vec3& d) {
    local_rotation_ = euler(d);
    changed();
}

Mat4 Transform::local_matrix() const {
    // Translation * rotation * scale, so a point is scaled first and moved last: with scale 2 and
    // position (5,0,0), the point (1,0,0) goes to (7,0,0).
    Mat4 m = glm::translate(Mat4(1.0f), local_position_);
    m = m * glm::mat4_cast(local_rotation_);
    return glm::scale(m, local_scale_);
}

Mat4 Transform::local_to_world() const { return matrix(); }

Mat4 Transform::world_to_local() const {
    const Mat4& m = matrix();
    if (inverse_stale_) {
        inverse_ = glm::inverse(m);
        inverse_stale_ = false;
    }
    return inverse_;
}

Vec3 Transform::position() const {
    refresh();
    return world_position_;
}

Vec3 Transform::local_position_for(const Vec3& pos) const {
    const Transform* p = parent_of(*this);
    return p ? p->inverse_transform_point(pos) : pos;
}

void Transform::set_position(const Vec3& pos) {
    local_position_ = local_position_for(pos);
    changed();
}

Quat Transform::rotation() const {
    refresh();
    return world_rotation_;
}

Quat Transform::local_rotation_for(const Quat& q) const {
    // The current rotation is only the fallback for one that cannot be normalised.
    const std::optional<Quat> given = normalized_if(q);
    const Quat n = given ? *given : rotation();
    const Transform* p = parent_of(*this);
    // World is parent * local, so the local part is inverse(parent) * world; normalising stops
    // rounding from building up.
    return p ? glm::normalize(glm::inverse(p->rotation()) * n) : n;
}

void Transform::set_rotation(const Quat& q) {
    local_rotation_ = local_rotation_for(q);
    changed();
}

Vec3 Transform::euler_angles() const { return to_euler(rotation()); }
void Transform::set_euler_angles(const Vec3& d) { set_rotation(euler(d)); }

void Transform::set_position_and_rotation(const Vec3& p, const Quat& q) {
    // The first call leaves the transform stale, so changed() in the second normally returns at
    // once and the listener hears of one move.
    set_position(p);
    set_rotation(q);
}

Vec3 Transform::lossy_scale() const {
    refresh();
    return world_scale_;
}

Vec3 Transform::forward() const { return rotation() * kForward; }
Vec3 Transform::right() const { return rotation() * kRight; }
Vec3 Transform::up() const { return rotation() * kUp; }

Vec3 Transform::transform_point(const Vec3& p) const { return Vec3(local_to_world() * Vec4(p, 1.0f)); }
Vec3 Transform::transform_direction(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::transform_vector(const Vec3& v) const { return Vec3(local_to_world() * Vec4(v, 0.0f)); }
Vec3 Transform::inverse_transform_point(const Vec3& p) const { return Vec3(world_to_local() * Vec4(p, 1.0f)); }
Vec3 Transform::inverse_transform_direction(const Vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::translate(const Vec3& delta, Space space) {
    // A delta along the object's own axes is rotated but not scaled, so its length stays in world
    // units.
    if (space == Space::World) set_position(position() + delta);
    else set_position(position() + transform_direction(delta));
}

void Transform::rotate(const Vec3& e, Space space) {
    Quat r = euler(e);
    if (space == Space::Self) set_local_rotation(local_rotation_ * r);
    else set_rotation(r * rotation());
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    // Goes through the world rotation; converting back cancels the parent's part and leaves local
    // * turn.
    if (space == Space::Self) set_rotation(rotation() * angle_axis(degrees, axis));
    else set_rotation(angle_axis(degrees, axis) * rotation());
}

void Transform::rotate_around(const Vec3& point, const Vec3& axis, float degrees) {
    Quat r = angle_axis(degrees, axis);
    // Turns the offset from the point, then adds the point back: 180 degrees about y through
    // (1,0,0) takes (3,0,0) to (-1,0,0).
    set_position(point + r * (position() - point));
    set_rotation(r * rotation());
}

void Transform::look_at(const Vec3& target, const Vec3& world_up) {
    set_rotation(look_rotation(target - position(), world_up, rotation()));
}

}  // namespace engine
