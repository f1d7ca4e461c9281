#pragma once
// What the player-body components ask of an avatar's animator, rigid body, capsule collider and
// wing mesh: each is a component on the avatar's object, found there by type. The engine's
// animator and physics take their place as soon as they exist.

#include <string_view>

#include "engine/core/component.h"
#include "engine/math/types.h"

class AvatarAnimator : public engine::Component {
public:
    virtual void set_float(std::string_view name, float value) = 0;
    virtual void set_bool(std::string_view name, bool value) = 0;
    virtual bool get_bool(std::string_view name) const = 0;
    virtual void set_trigger(std::string_view name) = 0;
    /// Starts a state of the base layer at once.
    virtual void play(std::string_view state) = 0;
    /// Whether the base layer's current state has this name.
    virtual bool is_state(std::string_view state) const = 0;
    virtual void set_apply_root_motion(bool on) = 0;
};

class AvatarBody : public engine::Component {
public:
    virtual engine::Vec3 velocity() const = 0;
    virtual void set_velocity(const engine::Vec3& v) = 0;
    /// A continuous force over the current physics step (world space).
    virtual void add_force(const engine::Vec3& force) = 0;
    /// A change of velocity at once, whatever the mass (world space).
    virtual void add_velocity_change(const engine::Vec3& dv) = 0;
    virtual float drag() const = 0;
    virtual void set_drag(float drag) = 0;
    virtual void freeze_rotation() = 0;
};

class AvatarCapsule : public engine::Component {
public:
    virtual void set_centre(const engine::Vec3& centre) = 0;
    virtual void set_height(float height) = 0;
};

class AvatarWings : public engine::Component {
public:
    /// Blend shape `index` to `weight` (0..100).
    virtual void set_blend_shape_weight(int index, float weight) = 0;
};

class AvatarAudio : public engine::Component {
public:
    /// Plays a clip once over whatever is playing.
    virtual void play_one_shot(std::string_view clip) = 0;
};
