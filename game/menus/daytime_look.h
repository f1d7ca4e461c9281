#pragma once
// The daytime and weather look of a scene, shared by the world's manager and the menu's
// preview: the scene's recoloured materials, sky, clouds, sun, day and night roots, night
// lights, shader feeds and heavy-weather effects, set from the resolved daytime (0 day, 1 night)
// and weather (0 clear, 1 and 2 cloudy, 3 and 4 heavy). The two scenes differ in a few steps,
// which a variant names; the rest of the procedure is one.
//
// A stored daytime of 2 draws day or night, a stored weather of 5 one of 0..3 (4 is never
// drawn). A daytime other than day or night leaves materials, sky and clouds as they are; a
// weather outside 0..4 skips the weather's own steps.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "game/menus/option_defaults.h"

namespace engine {
class World;
}
class CharacterLineup;
class ShaderPositionFeeder;

struct DaytimeLook {
    using ObjectRef = engine::Ref<engine::Object>;
    using Objects = std::vector<ObjectRef>;

    /// [0] day base, [1] night base, [2]..[6] shaders that materials keep.
    static constexpr std::array<std::string_view, 7> worldShaderNames = {
        "World/DayBase", "World/NightBase", "World/Foliage", "World/Water", "World/NightCloud",
        "World/Emissive", "World/Glass"};
    /// [0] day clouds, [1] night clouds (the same shader as world shader 4).
    static constexpr std::array<std::string_view, 2> cloudShaderNames = {"World/DayCloud", worldShaderNames[4]};
    /// The colour property of every world material.
    static constexpr std::string_view colorProperty = "world_color";
    static constexpr std::string_view skyColorPropertyA = "sky_top_color";
    static constexpr std::string_view skyColorPropertyB = "sky_horizon_color";
    static constexpr std::string_view skyColorPropertyC = "sky_ground_color";
    static constexpr std::string_view skyFloatPropertyA = "sky_exposure";
    static constexpr std::string_view skyFloatPropertyB = "sky_blend";
    static constexpr std::string_view skyTextureProperty = "sky_cubemap";

    /// Resolved daytime (0 day, 1 night) and weather (0 clear, 1 and 2 cloudy, 3 and 4 heavy).
    int daytime = 0;
    int weatherPreset = 0;
    /// The stored weather choice (5 draws one of 0..3) and daytime choice (2 draws day or night).
    int weatherSetting = OptionDefaults::weather.defaultValue;
    int daytimeSetting = OptionDefaults::daytime.defaultValue;

    /// Looked up by name at every daytime set-up (none for a name no scene registered).
    std::array<engine::ShaderRef, 7> worldShaders;
    std::array<engine::ShaderRef, 2> cloudShaders;
    std::vector<engine::MaterialRef> worldMaterials;
    /// Entries 0, 1, 2 and 4 are used.
    std::vector<engine::Color> materialColors;
    engine::MaterialRef skyMaterial;
    /// Nine sky colours.
    std::vector<engine::Color> skyColors;
    /// [0] the night sky.
    std::vector<engine::TextureRef> skyCubemaps;
    engine::MaterialRef cloudMaterial;
    /// Entries 0..3 are used.
    std::vector<engine::Color> cloudColors;
    /// The cloud layer; each child is one cloud.
    ObjectRef clouds;
    /// [0] shown by day, [1] at night.
    Objects dayNightRoots;
    ObjectRef sunLight;
    /// Degrees about the sun's x axis.
    float daySunAngle = 50.0f;
    float nightSunAngle = -20.0f;
    ObjectRef sunObject;
    ObjectRef nightSkyObject;
    /// One light group per area.
    Objects areaNightLights;
    std::vector<engine::Ref<ShaderPositionFeeder>> positionFeeders;
    /// [0] heavy weather 3, [1] heavy weather 4.
    Objects weatherEffectObjects;

    /// Where a scene's set-up differs from the world's.
    struct Variant {
        std::array<std::string_view, 7> worldShaderNames = DaytimeLook::worldShaderNames;
        std::array<std::string_view, 2> cloudShaderNames = DaytimeLook::cloudShaderNames;
        /// Both roots are hidden before the daytime shows one.
        bool hideRootsFirst = true;
        /// When set, materials on shader [5] keep colour [0] and take the pass's special colour
        /// in this property instead.
        std::string_view secondColorProperty;
        /// Tints the characters before the weather; none when empty.
        std::function<void()> tintBeforeWeather;
        /// The heavy-weather effects shown by day instead of `weatherEffectObjects`, and lists
        /// hidden with them before the weather; none when empty.
        const Objects* dayHeavyEffects = nullptr;
        std::vector<const Objects*> moreEffects;
        /// At night the materials take the night pass again after the weather.
        bool nightPassAfterWeather = true;
        /// By day in heavy weather the area's night lights come on.
        bool dayHeavyNightLights = true;
    };

    /// The stored choices read again (each with its last value as default) and drawn.
    void ResolveDaytimeAndWeather(engine::World& world);
    /// The look of the resolved daytime and weather in `area`; at the end the line-up's
    /// characters are re-tinted.
    void ApplyDaytimeLook(engine::World& world, const Variant& variant, int area, CharacterLineup& lineup);

private:
    void MaterialPass(const Variant& v, const engine::Color& base, const engine::Color& baseOfShader4,
                      const engine::Color& special5, const engine::Color& special6, const engine::ShaderRef& fallback);
    void DayOrNight(const Variant& v, int area);
    void Weather(engine::World& world, const Variant& v, int area);
};
