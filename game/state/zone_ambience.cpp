/*
 * Runs an area's banner, music, weather and chasers from the game state's current area. Starting
 * the component greets after a wait; later changes come through the named handlers. The area
 * number indexes the names, both music lists and the weather objects, so these must keep the same
 * order. Free-roam and event music share one source, so setting one clip replaces the other.
 */
#include "game/state/zone_ambience.h"

#include "engine/audio/audio_source.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/chaser_npc.h"
#include "game/state/game_state.h"

namespace {

const GameState& StateByTag(const ZoneAmbience& a) {
    return *a.world().find_with_tag(a.gameStateTag)->get_component<GameState>();
}

const GameState& StateByType(const ZoneAmbience& a) { return *a.world().find_object_of_type<GameState>(); }

}  // namespace

void ZoneAmbience::on_start() { start_routine(IntroRoutine()); }

// The intro runs in every game mode; an event start switches to the event music later.
engine::Routine ZoneAmbience::IntroRoutine() {
    co_await engine::wait(introWait);
    Greet(StateByTag(*this).area);
    start_routine(HideBannerRoutine());
}

engine::Routine ZoneAmbience::HideBannerRoutine() {
    // Runs beside the caller, so the banner's hold time delays nothing else.
    co_await engine::wait(bannerHoldWait);
    bannerText->set_enabled(false);
}

void ZoneAmbience::Greet(int area) {
    bannerText->set_text(engine::at(areaNames, area));
    // The clip must be set before play, which starts whatever clip the source then holds.
    musicSource->set_clip(engine::at(areaMusic, area));
    musicSource->play();
    bannerText->set_enabled(true);
}

// With the option on, each roll shows the current area's weather with chance 1/2 and leaves no
// other area's weather on.
void ZoneAmbience::RollWeather(int area) {
    // Read again at every roll, so a changed option takes effect at the next one.
    weatherEffectsOption = OptionDefaults::Read(world().store(), OptionDefaults::weatherEffects);
    const std::vector<engine::Ref<engine::Object>>& weather =
        probeHolder->get_component<GroundZoneTracker>()->weatherObjects;
    auto allOff = [&] {
        for (const auto& o : weather)
            if (o) o->set_active(false);
    };
    allOff();
    // Any value but 0 ends here with all weather already off, and weatherRoll keeps its earlier
    // value.
    if (weatherEffectsOption != 0) return;
    weatherRoll = world().random().range(0, 2);
    allOff();
    if (weatherRoll != 1) return;
    // An empty entry means the area has no weather, even on a winning roll.
    if (const auto& here = engine::at(weather, area)) here->set_active(true);
}

void ZoneAmbience::SetZoneb() {
    const GameState& state = StateByTag(*this);
    // Only mode 1, free roam, is greeted here; the intro has no such check.
    if (state.gameMode != 1) return;
    const int area = state.area;
    RollWeather(area);
    Greet(area);
    arrivalEffect->play();
    // Areas 8 and 1 switch on their own chaser and leave the other as it is; every other area
    // switches both off.
    if (area == 8) {
        areaEightChaser->chaseEnabled = true;
    } else if (area == 1) {
        areaOneChaser->chaseEnabled = true;
    } else {
        areaOneChaser->chaseEnabled = false;
        areaEightChaser->chaseEnabled = false;
    }
    start_routine(HideBannerRoutine());
}

void ZoneAmbience::SetWD() { RollWeather(StateByTag(*this).area); }

void ZoneAmbience::SetMusicO() {
    musicSource->set_clip(engine::at(areaMusic, StateByType(*this).area));
    musicSource->play();
}

void ZoneAmbience::SetMusicR() {
    musicSource->set_clip(engine::at(eventMusic, StateByType(*this).area));
    musicSource->play();
}

void ZoneAmbience::StopMusicR() { musicSource->stop(); }

void ZoneAmbience::SetMusicVolD() {}

void ZoneAmbience::SetMusicVolU() {}

const engine::HandlerTable* ZoneAmbience::handlers() const {
    // Built on the first call and shared by all instances. Pointers to virtual methods still reach
    // a derived class's override.
    static const auto table = engine::HandlerTable()
                                  .add("SetZoneb", &ZoneAmbience::SetZoneb)
                                  .add("SetWD", &ZoneAmbience::SetWD)
                                  .add("SetMusicO", &ZoneAmbience::SetMusicO)
                                  .add("SetMusicR", &ZoneAmbience::SetMusicR)
                                  .add("StopMusicR", &ZoneAmbience::StopMusicR)
                                  .add("SetMusicVolD", &ZoneAmbience::SetMusicVolD)
                                  .add("SetMusicVolU", &ZoneAmbience::SetMusicVolU);
    return &table;
}
