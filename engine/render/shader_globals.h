#pragma once
// The global shader values by name, seen by every material (arrays keep their first length;
// dropped values are logged).

#include "engine/render/shader_values.h"

namespace engine {

class World;

class ShaderGlobals : public ShaderValues {
public:
    explicit ShaderGlobals(World& world);
};

}  // namespace engine
