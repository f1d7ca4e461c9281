#pragma once
// Sets up the avatar's projected shadow for the conditions, on the game manager's object: whether
// the shadow is on at all (the stored shadows option), the angles it is cast from, the layers its
// projector leaves out and the layers its camera draws. On the way it shows or hides the ambient
// birds by the stored birds option and, in two of its set-ups, switches the areas' weather
// objects. The ground probe's shade check asks for the shade set-up (Gmshad) or the daylight
// one (GmshadOff); a scene event may ask for the third (Gmshadb).
//
// Masks come from lists of layer names, each name looked up in the scene's layer table; a name
// the table lacks counts as layer 31 (the scene names every layer listed here).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/menus/option_defaults.h"
#include "game/state/scene_names.h"

class ShadowSetup : public engine::Component {
public:
    engine::Ref<engine::Object> ambientBirds;
    /// Carries the projected shadow with its projector and camera.
    engine::Ref<engine::Object> shadowObject;
    /// The angles of the daylight set-up, and of the other two.
    engine::Vec3 firstShadowAngles{50.0f, -30.0f, -20.0f};
    engine::Vec3 secondShadowAngles{70.0f, -30.0f, -20.0f};
    /// The options last read (0 on, 1 off); each is also the default of its next read.
    int birdsOption = OptionDefaults::birds.defaultValue;
    int shadowsOption = OptionDefaults::shadows.defaultValue;
    /// The object whose ground probe holds the areas' weather objects.
    engine::Ref<engine::Object> groundTrackerObject;

    /// The nineteen layer names of the masks, L1 to L19.
    static constexpr std::array<std::string_view, 19> layerNames = {
        "Interface", "Water", SceneNames::avatarLayer, "Racer", "Character", SceneNames::pickupLayer, "Foliage",
        "Caster", "Prop", SceneNames::birdLayer, "Ground", "Path", "Building", "Rock", "Tree", "Fence", "Bridge",
        "Sign", "Terrain"};

    /// The daylight set-up: a weather roll, the birds shown or hidden, the first angles.
    virtual void GmshadOff();
    /// The shade set-up (night, heavy weather, wood): the second angles, the mask by daytime.
    virtual void Gmshad();
    /// The shade set-up without the weather and the daytime.
    void Gmshadb();

    /// The mask of layers named by their numbers 1..19 in `labels`.
    static std::uint32_t Mask(const engine::Layers& layers, std::span<const int> labels);

    const engine::HandlerTable* handlers() const override;

private:
    void ReadOptions();
    /// False (and the shadow switched off) when the shadows option is off; else the shadow is on
    /// and turned to `angles`.
    bool ShadowOn(const engine::Vec3& angles);
    void HideWeather();
    void SetMasks(std::span<const int> projectorIgnores, std::span<const int> storedIgnores);
};
