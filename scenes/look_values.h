#pragma once
// The scene values of a daytime look, the same in the world and in the menu's preview: one
// material on each of the world's shaders, the material colours (day, night, overcast, unused,
// the day base's own), the sky with its nine colours and its night cubemap, and the cloud
// material with its four colours. `prefix` starts each material's name.

#include <string>

namespace engine {
class ShaderRegistry;
}
struct DaytimeLook;

namespace scenes {

void GiveLookValues(DaytimeLook& look, const engine::ShaderRegistry& shaders, const std::string& prefix);

}  // namespace scenes
