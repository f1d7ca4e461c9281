/*
 * Turns the stored options, the area and the daytime into an angle and layer masks for the shadow
 * rig. Each set-up reads the options, handles the birds and then calls ShadowOn, which ends it
 * early when shadows are off; weather and birds are therefore handled even without a shadow. The
 * masks are written straight to the projector and camera, since ProjectorShadow copies its own
 * fields to them only at creation.
 */
#include "game/player/shadow_setup.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/store/store.h"
#include "game/menus/game_manager.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/projector_shadow.h"
#include "game/state/game_state.h"
#include "game/state/store_keys.h"

namespace {

// The lists of layers, by their labels 1..19.
constexpr int kIgnoredInDaylight[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int kIgnoredInShadeB[] = {1, 2, 3, 4, 5, 6, 11};
constexpr int kIgnoredAtNight[] = {1, 2, 3, 4, 5, 6, 19};
// Unlike the night list it lacks 4 (Racer) and holds 11 (Ground), so by day the shadow can fall on
// the racers' layer but not on the ground's.
constexpr int kIgnoredByDay[] = {1, 2, 3, 5, 6, 11, 19};
constexpr int kStoredInShadeB[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr int kStoredInShade[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Label 3, the avatar's layer, is also in each projector list, so the avatar casts the shadow
// without receiving it.
constexpr int kCastersDrawn[] = {3, 8, 9, 10};

}  // namespace

std::uint32_t ShadowSetup::Mask(const engine::Layers& layers, std::span<const int> labels) {
    std::uint32_t mask = 0;
    for (int label : labels) {
        const int index = layers.index(engine::at(layerNames, label - 1));
        // An index of 4 adds the value 16. The remainder keeps the shift below 32, from where it
        // would be undefined, and OR makes repeated labels harmless.
        mask |= index < 0 ? std::uint32_t{1} << 31 : std::uint32_t{1} << (index % 32);
    }
    return mask;
}

void ShadowSetup::ReadOptions() {
    const engine::Store& store = world().store();
    // The present value is the fallback, so an absent key leaves the option as it was.
    shadowsOption = store.get_int(StoreKeys::shadowsSetting, shadowsOption);
    birdsOption = store.get_int(StoreKeys::birdsSetting, birdsOption);
}

bool ShadowSetup::ShadowOn(const engine::Vec3& angles) {
    ProjectorShadow& shadow = *shadowObject->get_component<ProjectorShadow>();
    if (shadowsOption != 0) {
        shadow.set_enabled(false);
        return false;
    }
    shadow.set_enabled(true);
    shadow.angle = angles;
    return true;
}

void ShadowSetup::SetMasks(std::span<const int> projectorIgnores, std::span<const int> storedIgnores) {
    const engine::Layers& layers = world().layers();
    shadowObject->get_component<engine::Projector>()->ignore_layers = Mask(layers, projectorIgnores);
    // An empty list means that the stored mask is kept, not that it becomes zero.
    if (!storedIgnores.empty()) shadowObject->get_component<ProjectorShadow>()->ignoreLayers = Mask(layers, storedIgnores);
    shadowObject->get_component<engine::Camera>()->culling_mask = Mask(layers, kCastersDrawn);
}

void ShadowSetup::HideWeather() {
    for (const auto& weather : groundTrackerObject->get_component<GroundZoneTracker>()->weatherObjects)
        if (weather) weather->set_active(false);
}

void ShadowSetup::GmshadOff() {
    const int weatherOff = world().store().get_int(StoreKeys::weatherEffectsSetting, 0);
    const GameState& state = *world().find_with_tag(SceneNames::gameStateTag)->get_component<GameState>();
    if (weatherOff == 0) {
        // Gives 0 or 1, and only 1 shows the area's weather. Every weather object is hidden first,
        // so that one left from another area does not stay on.
        const int roll = world().random().range(0, 2);
        HideWeather();
        const auto& here = engine::at(groundTrackerObject->get_component<GroundZoneTracker>()->weatherObjects, state.area);
        if (roll == 1 && here) here->set_active(true);
    }
    ReadOptions();
    ambientBirds->set_active(birdsOption == 0);
    if (!ShadowOn(firstShadowAngles)) return;
    SetMasks(kIgnoredInDaylight, {});
}

void ShadowSetup::Gmshad() {
    const GameState& state = *world().find_with_tag(SceneNames::gameStateTag)->get_component<GameState>();
    if (state.area == 4) HideWeather();
    ReadOptions();
    // This only shows the birds; unlike GmshadOff, it does not hide them when the option is off.
    if (birdsOption == 0) ambientBirds->set_active(true);
    if (!ShadowOn(secondShadowAngles)) return;
    const bool night = get_component<GameManager>()->daytime != 0;
    SetMasks(night ? std::span<const int>(kIgnoredAtNight) : std::span<const int>(kIgnoredByDay), kStoredInShade);
}

void ShadowSetup::Gmshadb() {
    ReadOptions();
    if (birdsOption == 0) ambientBirds->set_active(true);
    if (!ShadowOn(secondShadowAngles)) return;
    SetMasks(kIgnoredInShadeB, kStoredInShadeB);
}

const engine::HandlerTable* ShadowSetup::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("GmshadOff", &ShadowSetup::GmshadOff)
                                  .add("Gmshad", &ShadowSetup::Gmshad)
                                  .add("Gmshadb", &ShadowSetup::Gmshadb);
    return &table;
}
