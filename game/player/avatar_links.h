#pragma once
// What the player-body components ask of an avatar's animator, wing mesh and sound source: each
// is a component on the avatar's object, found there by type. The engine's animator, meshes and
// audio take their place as soon as they exist.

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
