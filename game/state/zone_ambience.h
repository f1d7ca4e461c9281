#pragma once
// Greets the player in an area: the area's name on a banner for a few seconds, the area's
// music, an arrival effect, the area's weather object on a roll, and the chasing characters
// switched on or off by area. It also owns the music source, so the event run switches through
// it between free-roam music, event music and silence.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/menus/option_defaults.h"
#include "game/state/scene_names.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Text;
}  // namespace engine

class ChaserNpc;

class ZoneAmbience : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> arrivalEffect;
    /// The banner text of each area 0..9.
    std::array<std::string, 10> areaNames{"Meadow Gate", "Harbour Walk",  "Old Mill",     "Forest Trail",
                                          "Dune Road",   "Lake Shore",    "Frozen Falls", "Canyon Pass",
                                          "Night Bazaar", "Summit Tower"};
    /// Free-roam and event music by area.
    std::vector<engine::AudioClipPtr> areaMusic;
    std::vector<engine::AudioClipPtr> eventMusic;
    engine::Ref<ChaserNpc> areaOneChaser;
    engine::Ref<ChaserNpc> areaEightChaser;
    engine::Ref<engine::AudioSource> musicSource;
    /// Shown by enabling the label, hidden by disabling it.
    engine::Ref<engine::Text> bannerText;
    /// Carries the avatar's ground probe, whose list holds one weather object per area.
    engine::Ref<engine::Object> probeHolder;
    /// How long the banner stays up.
    double bannerHoldWait = 4.0;
    /// The wait before the world-start banner.
    double introWait = 2.0;
    std::string gameStateTag{SceneNames::gameStateTag};
    /// The stored weather-effects option as last read: 0 lets the weather show.
    int weatherEffectsOption = OptionDefaults::weatherEffects.defaultValue;
    /// The last weather roll, 0 or 1.
    int weatherRoll = 0;

    /// Starts the world-start banner and music.
    void on_start() override;

    /// The free-roam arrival in the current area; does nothing outside free roam.
    virtual void SetZoneb();
    /// The weather roll alone, in any game mode.
    virtual void SetWD();
    /// Plays the area's free-roam music.
    virtual void SetMusicO();
    /// Plays the area's event music.
    virtual void SetMusicR();
    /// Stops the music.
    virtual void StopMusicR();
    /// Leave the volume as it is.
    virtual void SetMusicVolD();
    void SetMusicVolU();

    engine::Routine IntroRoutine();
    engine::Routine HideBannerRoutine();

    const engine::HandlerTable* handlers() const override;

private:
    void RollWeather(int area);
    /// Shows the area's banner and plays its free-roam music.
    void Greet(int area);
};
