/*
 * Turns two stored choices into a complete scene look. ResolveDaytimeAndWeather has to run first,
 * since it leaves the daytime and weatherPreset that the rest reads. ApplyDaytimeLook then looks
 * up the shaders, lets DayOrNight set the base look and has Weather override parts of it, such as
 * the sun object, night sky and materials, so their order matters. Materials are changed in place
 * through MaterialPass, which decides by the shader a material carries at that moment. The
 * characters are refreshed last.
 */
#include "game/menus/daytime_look.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/shader_registry.h"
#include "engine/store/store.h"
#include "game/player/character_lineup.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/shader_position_feeder.h"
#include "game/state/store_keys.h"

namespace {

using engine::at;

void HideAll(const DaytimeLook::Objects& objects) {
    for (const auto& o : objects) o->set_active(false);
}

void SetSunAngle(engine::Object& sun, float angle) {
    const engine::Vec3 e = sun.transform().euler_angles();
    sun.transform().set_euler_angles({angle, e.y, e.z});
}

/// Shows the cloud layer with every cloud hidden, then each cloud on its own draw of one in `outOf`
/// that fails on 0.
void DrawClouds(engine::World& world, engine::Object& clouds, int outOf) {
    clouds.set_active(true);
    for (engine::Object* cloud : clouds.children()) cloud->set_active(false);
    // The upper bound is left out of the draw: with outOf 2 a cloud shows on 1 but not on 0, with
    // outOf 3 it shows on two draws of three.
    for (engine::Object* cloud : clouds.children()) cloud->set_active(world.random().range(0, outOf) != 0);
}

void ShowAllClouds(engine::Object& clouds) {
    clouds.set_active(true);
    for (engine::Object* cloud : clouds.children()) cloud->set_active(true);
}

}  // namespace

void DaytimeLook::ResolveDaytimeAndWeather(engine::World& world) {
    engine::Store& store = world.store();
    daytimeSetting = store.get_int(StoreKeys::daytimeSetting, daytimeSetting);
    // The choice and the result are kept apart: daytimeSetting stays 2 after a draw, so the next
    // call draws again and may give another daytime.
    daytime = daytimeSetting == 2 ? world.random().range(0, 2) : daytimeSetting;
    weatherSetting = store.get_int(StoreKeys::weatherPreset, weatherSetting);
    weatherPreset = weatherSetting == 5 ? world.random().range(0, 4) : weatherSetting;
}

// Materials on the shaders [2]..[4] keep them, those on [5] and [6] keep them and take their
// special colour, every other one takes the fallback shader.
void DaytimeLook::MaterialPass(const Variant& v, const engine::Color& base, const engine::Color& baseOfShader4,
                               const engine::Color& special5, const engine::Color& special6,
                               const engine::ShaderRef& fallback) {
    for (const engine::MaterialRef& m : worldMaterials) {
        engine::Material& material = engine::need(m.get(), "world material");
        auto on = [&](int i) {
            // An empty shader reference, left by a name that was not found, must not match a
            // material, hence the first test.
            return worldShaders[static_cast<std::size_t>(i)] && material.shader() == worldShaders[static_cast<std::size_t>(i)];
        };
        material.set_color(colorProperty, on(4) ? baseOfShader4 : base);
        if (on(2) || on(3) || on(4)) continue;
        // The main colour set above is replaced by entry 0 here, and special6 goes to the second
        // property; special5 serves only the branch below.
        if (on(5) && !v.secondColorProperty.empty()) {
            material.set_color(colorProperty, at(materialColors, 0));
            material.set_color(v.secondColorProperty, special6);
        } else if (on(5)) {
            material.set_color(colorProperty, special5);
        } else if (on(6)) {
            material.set_color(colorProperty, special6);
        } else {
            // A material on day base [0] or night base [1] ends up here, so later passes can keep
            // swapping it: a day pass puts it on [0], the next night pass on [1].
            material.set_shader(fallback);
        }
    }
}

void DaytimeLook::ApplyDaytimeLook(engine::World& world, const Variant& v, int area, CharacterLineup& lineup) {
    const auto& shaders = world.service<engine::ShaderRegistry>();
    // Has to come before any pass: MaterialPass compares materials with these entries, and its
    // callers hand it [0] or [1] as the fallback.
    for (std::size_t i = 0; i < worldShaders.size(); ++i) worldShaders[i] = shaders.find(v.worldShaderNames[i]);
    for (std::size_t i = 0; i < cloudShaders.size(); ++i) cloudShaders[i] = shaders.find(v.cloudShaderNames[i]);
    // DayOrNight only switches a root on, so without this a root shown for the previous daytime
    // stays visible too.
    if (v.hideRootsFirst) HideAll(dayNightRoots);

    DayOrNight(v, area);
    if (v.tintBeforeWeather) v.tintBeforeWeather();

    // Weather only switches effects on, so those of the previous weather have to go first.
    HideAll(weatherEffectObjects);
    for (const Objects* more : v.moreEffects) HideAll(*more);
    Weather(world, v, area);

    for (const ObjectRef& c : lineup.characters) {
        GroundZoneTracker& tracker = *c->get_component<GroundZoneTracker>();
        tracker.retintPending = true;
        tracker.DoshNow();
    }
}

// Materials, sun, day or night root, night sky, night lights and shader feeds.
void DaytimeLook::DayOrNight(const Variant& v, int area) {
    if (daytime == 0) {
        MaterialPass(v, at(materialColors, 0), at(materialColors, 4), at(materialColors, 0), at(materialColors, 0),
                     worldShaders[0]);
        at(dayNightRoots, 0)->set_active(true);
        SetSunAngle(*sunLight, daySunAngle);
        sunObject->set_active(true);
        nightSkyObject->set_active(false);
        HideAll(areaNightLights);
        for (const auto& feeder : positionFeeders) feeder->set_enabled(false);
    } else if (daytime == 1) {
        MaterialPass(v, at(materialColors, 1), at(materialColors, 1), at(materialColors, 1), at(materialColors, 1),
                     worldShaders[1]);
        SetSunAngle(*sunLight, nightSunAngle);
        at(dayNightRoots, 1)->set_active(true);
        sunObject->set_active(false);
        nightSkyObject->set_active(true);
        HideAll(areaNightLights);
        at(areaNightLights, area)->set_active(true);
        for (const auto& feeder : positionFeeders) feeder->set_enabled(true);
    }
}

// Sky, clouds, weather effects and the materials of heavy weather.
void DaytimeLook::Weather(engine::World& world, const Variant& v, int area) {
    engine::Material& sky = engine::need(skyMaterial.get(), "sky material");
    engine::Material& cloud = engine::need(cloudMaterial.get(), "cloud material");
    // The nine sky colours fall into three sets: 0, 2, 4 by day, 1, 3, 5 by day in heavy weather
    // and 6, 7, 8 at night.
    auto skyColours = [&](int a, int b, int c) {
        sky.set_color(skyColorPropertyA, at(skyColors, a));
        sky.set_color(skyColorPropertyB, at(skyColors, b));
        sky.set_color(skyColorPropertyC, at(skyColors, c));
    };

    if (daytime == 1) {
        // One shader serves every weather at night. By day the cloudy and heavy cases each set
        // their own, as they use different ones.
        cloud.set_shader(cloudShaders[1]);
        skyColours(6, 7, 8);
        sky.set_float(skyFloatPropertyA, 0.85f);
        sky.set_float(skyFloatPropertyB, 1.0f);
        sky.set_texture(skyTextureProperty, at(skyCubemaps, 0));
        switch (weatherPreset) {
            case 0: clouds->set_active(false); break;
            case 1:
                DrawClouds(world, *clouds, 2);
                cloud.set_main_color(at(cloudColors, 1));
                nightSkyObject->set_active(true);
                break;
            case 2:
                DrawClouds(world, *clouds, 3);
                nightSkyObject->set_active(true);
                cloud.set_main_color(at(cloudColors, 1));
                break;
            case 3:
            case 4:
                ShowAllClouds(*clouds);
                nightSkyObject->set_active(false);
                cloud.set_main_color(at(cloudColors, 3));
                at(weatherEffectObjects, weatherPreset - 3)->set_active(true);
                break;
            default: break;
        }
        // Same arguments as the night pass in DayOrNight, and run for every weather value, even
        // one the switch skips.
        if (v.nightPassAfterWeather)
            MaterialPass(v, at(materialColors, 1), at(materialColors, 1), at(materialColors, 1), at(materialColors, 1),
                         worldShaders[1]);
    } else if (daytime == 0) {
        skyColours(0, 2, 4);
        sky.set_float(skyFloatPropertyA, 8.5f);
        sky.set_float(skyFloatPropertyB, 2.06f);
        // Drops the cubemap that a night look left in the shared sky material.
        sky.set_texture(skyTextureProperty, nullptr);
        switch (weatherPreset) {
            case 0: clouds->set_active(false); break;
            case 1:
                DrawClouds(world, *clouds, 2);
                cloud.set_shader(cloudShaders[0]);
                cloud.set_main_color(at(cloudColors, 0));
                skyColours(0, 2, 4);
                sunObject->set_active(true);
                break;
            case 2:
                // One draw for the whole layer: when it fails the clouds stay as they were.
                clouds->set_active(true);
                // The draw gives 0, 1 or 2 and so fails once in three. After heavy weather, which
                // shows every cloud, even a failed draw leaves them all visible.
                if (world.random().range(0, 3) != 0)
                    for (engine::Object* c : clouds->children()) c->set_active(true);
                cloud.set_shader(cloudShaders[0]);
                cloud.set_main_color(at(cloudColors, 0));
                skyColours(0, 2, 4);
                sunObject->set_active(true);
                break;
            case 3:
            case 4: {
                if (v.dayHeavyNightLights) {
                    // DayOrNight has just hidden these lights for the day, so the area's group is
                    // brought back.
                    HideAll(areaNightLights);
                    at(areaNightLights, area)->set_active(true);
                }
                ShowAllClouds(*clouds);
                cloud.set_shader(cloudShaders[1]);
                cloud.set_main_color(at(cloudColors, 2));
                sunObject->set_active(false);
                // A list given in dayHeavyEffects needs the same two entries. It has to be among
                // moreEffects as well, or its effect stays on after the weather changes.
                const Objects& effects = v.dayHeavyEffects ? *v.dayHeavyEffects : weatherEffectObjects;
                at(effects, weatherPreset - 3)->set_active(true);
                skyColours(1, 3, 5);
                sky.set_texture(skyTextureProperty, nullptr);
                const engine::Color& heavy = at(materialColors, 2);
                // Runs over the day pass: materials that DayOrNight put on [0] move to the night
                // base [1] with colour 2. The special colour for shader [5] is colour 0 in weather
                // 3 and colour 2 in weather 4.
                MaterialPass(v, heavy, heavy, weatherPreset == 3 ? at(materialColors, 0) : heavy, heavy, worldShaders[1]);
                break;
            }
            default: break;
        }
    }
}
