#pragma once
// Minimal physics parts that the event run switches: a rigid body's gravity, kinematic flag and
// constraints, and a collider's on/off switch. Each keeps only the state that the event run sets
// and reads, so that scenes and tests can look at it; the engine's physics takes their place
// once it exists.

#include "engine/core/component.h"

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
