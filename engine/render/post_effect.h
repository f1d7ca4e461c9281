#pragma once
// A full-screen effect on a camera's object, switched by its enabled flag. Headless the effect
// is only its settings.

#include "engine/core/component.h"

namespace engine {

class PostEffect : public Component {};

}  // namespace engine
