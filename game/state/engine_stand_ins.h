#pragma once
// Minimal scene parts that the event run switches: a text label, an animator, a sound source, a
// rigid body, a collider, a renderer, a particle effect and the view blur. Each keeps only the
// state that the event run sets and reads, so that scenes and tests can look at it. The engine's
// interface toolkit, animators, audio, physics and render state take their place once they exist.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

/// A text label: its text; showing is the component's enabled flag and its object's active flag.
class TextLabel : public engine::Component {
public:
    std::string text;
};

/// Character and avatar animation: the state last played, named parameters and root motion.
class Animator : public engine::Component {
public:
    std::string currentState;
    bool applyRootMotion = false;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::vector<std::string> triggers;
    /// How many times a state was played, for every state name.
    std::map<std::string, int, std::less<>> playCounts;

    void Play(std::string_view state) {
        currentState = std::string(state);
        ++playCounts[currentState];
    }
    void SetBool(std::string_view name, bool v) { bools[std::string(name)] = v; }
    void SetInteger(std::string_view name, int v) { ints[std::string(name)] = v; }
    void SetFloat(std::string_view name, float v) { floats[std::string(name)] = v; }
    void SetTrigger(std::string_view name) { triggers.emplace_back(name); }
    bool GetBool(std::string_view name) const {
        auto it = bools.find(name);
        return it != bools.end() && it->second;
    }
    int GetInteger(std::string_view name) const {
        auto it = ints.find(name);
        return it == ints.end() ? 0 : it->second;
    }
    float GetFloat(std::string_view name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
};

/// A sound clip, known by its name.
using SoundClip = std::string;

/// A sound source: every one-shot is kept in the order played.
class AudioSource : public engine::Component {
public:
    std::vector<SoundClip> oneShots;
    void PlayOneShot(const SoundClip& clip) { oneShots.push_back(clip); }
};

/// Which parts of a rigid body's motion are held still.
enum class BodyConstraints {
    None,
    FreezeRotation,
    FreezePositionXZAndRotation,
    FreezeAll,
};

class RigidBody : public engine::Component {
public:
    bool useGravity = true;
    bool isKinematic = false;
    BodyConstraints constraints = BodyConstraints::None;
};

/// A collider's on/off switch (shape and contacts belong to the physics layer).
class ColliderSwitch : public engine::Component {};

/// A renderer's on/off switch.
class RendererSwitch : public engine::Component {};

class ParticleEffect : public engine::Component {
public:
    int playCount = 0;
    void Play() { ++playCount; }
};

/// The blur on the view camera.
class BlurEffect : public engine::Component {};
