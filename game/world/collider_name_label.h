#pragma once
// Writes on the text mesh of its object the name of the object whose collider it is given (a
// scene event with a collider calls it); the text stays until the next call.

#include "engine/core/component.h"

namespace engine {
class Collider;
}

class ColliderNameLabel : public engine::Component {
public:
    void SetTextToColliderName(engine::Collider& collider);
};
