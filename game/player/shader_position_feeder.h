#pragma once
// Hands an object's position to the world's shaders; only its enabled flag is switched here (on
// at night). A stand-in until the shader-feed work brings the real component under this name and
// header.

#include "engine/core/component.h"

class ShaderPositionFeeder : public engine::Component {};
