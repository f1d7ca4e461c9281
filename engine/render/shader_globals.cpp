/*
 * Attaches the world's log, so dropped array values give warnings.
 */
#include "engine/render/shader_globals.h"

#include "engine/core/world.h"

namespace engine {

ShaderGlobals::ShaderGlobals(World& world) { report_to(&world.log()); }

}  // namespace engine
