#pragma once
// Per-renderer overrides of shader values. A renderer keeps a copy of the block it is given;
// giving it a block replaces every earlier override.

#include "engine/render/shader_values.h"

namespace engine {

class PropertyBlock : public ShaderValues {};

}  // namespace engine
