#pragma once
// Draws the mesh of the MeshFilter on the same object.

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
