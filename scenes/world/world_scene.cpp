// The world scene: the game manager's object with the event data, the leaderboard, the rankings,
// the pickups and the advert timer; the sound, music and ambience sources; then the areas,
// characters, panels, courses and hosts, each from its own builder.

#include "scenes/world/world_scene.h"

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/data/level_data_tables.h"
#include "game/input/input_manager.h"
#include "game/menus/advert_scheduler.h"
#include "game/menus/game_manager.h"
#include "game/results/leader_board.h"
#include "game/results/sound_effects.h"
#include "game/state/coin_field.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/race_ranking.h"
#include "game/state/zone_ambience.h"
#include "scenes/scene_parts.h"
#include "scenes/ui_parts.h"
#include "scenes/world/ambient_life.h"
#include "scenes/world/world_build.h"

namespace scenes {

namespace {

using world::Make;
using world::WorldLabel;

/// The first advert comes this long into the world, and the next ones as far apart.
constexpr float kAdvertDelay = 600.0f;

engine::AudioClipPtr Clip(const char* role, float seconds) { return std::make_shared<engine::AudioClip>(role, seconds); }

void SoundSources(world::WorldBuild& b) {
    engine::World& w = b.world;
    b.soundObject = &Make(w, "Sounds");
    b.soundObject->add<engine::AudioSource>();
    auto& s = b.soundObject->add<SoundEffects>();
    s.winClip = Clip("win", 1.5f);
    s.loseClip = Clip("lose", 1.5f);
    s.checkpointClip = Clip("checkpoint", 0.4f);
    s.collectClip = Clip("collect", 0.3f);
    s.butterflyClip = Clip("butterfly", 0.5f);
    s.addedTimeClip = Clip("added time", 0.5f);
    s.roundClip = Clip("round", 0.8f);
    s.doggieWofClip = Clip("dog bark", 0.4f);
    s.doggieCatchClip = Clip("dog catch", 0.6f);
    s.menuOpenClip = Clip("menu open", 0.2f);
    s.newTimeClip = Clip("new best", 1.0f);
    s.newLevelClip = Clip("new level", 1.2f);
    s.trophyClip = Clip("trophy", 1.2f);
    s.clapClip = Clip("applause", 2.0f);
    b.sounds = &s;

    b.musicObject = &Make(w, "Music");
    auto& music = b.musicObject->add<engine::AudioSource>();
    music.set_clip(Clip("world music", 120.0f));
    music.set_loop(true);
    b.ambienceObject = &Make(w, "Ambience");
    b.ambienceObject->add<engine::AudioSource>().set_loop(true);
    b.ambienceObject->add<ZoneAmbience>();
    b.ambientBirds = &Make(w, "Ambient birds");
}

void GameManagerObject(world::WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& m = Make(w, "GameManager");
    b.gameManager = &m;
    m.add<GameManager>();
    m.add<LevelDataTables>();
    m.add<LeaderBoard>();
    m.add<RaceRanking>();
    m.add<DuelRanking>();
    m.add<CoinField>();
    auto& adverts = m.add<AdvertScheduler>();
    adverts.advertTimer = kAdvertDelay;
    adverts.advertInterval = kAdvertDelay;
}

void LinkAdverts(world::WorldBuild& b) {
    auto& adverts = *b.gameManager->get_component<AdvertScheduler>();
    adverts.firstController = b.runner->get_component<EventController>();
    adverts.secondController = b.bird->get_component<EventController>();
    // The notice is part of the break's pause panel: it goes when the player resumes or leaves.
    engine::Object& notice = Make(b.world, "Advert notice", b.pausePanel);
    WorldLabel(b.world, "Advert notice text", notice, "A short break");
    notice.set_active(false);
    adverts.advertNoticePanels = {engine::Ref<engine::Object>(&notice)};
}

}  // namespace

void BuildWorldScene(engine::World& w) {
    AddGameState(w);
    world::WorldBuild b(w);
    b.canvas = &ScreenCanvas(w, "WorldCanvas");
    b.inputMap = &Make(w, "InputMap");
    auto& input = b.inputMap->add<InputManager>();
    // The look-axis read-outs of the in-world options.
    input.axisLabel = WorldLabel(w, "Look axis", *b.canvas);
    input.sensitivityLabel = WorldLabel(w, "Look sensitivity", *b.canvas);
    SoundSources(b);
    GameManagerObject(b);
    world::BuildAreas(b);
    world::BuildCharacters(b);
    world::BuildPanels(b);
    world::WireEventControllers(b);
    world::BuildPanelControls(b);
    world::BuildCourses(b);
    world::BuildEventCourses(b);
    world::BuildCourseProps(b);
    world::BuildHosts(b);
    world::BuildGameManager(b);
    world::BuildGrounds(b);
    world::BuildLighting(b);
    world::BuildMirrorPanes(b);
    world::BuildFreeRoam(b);
    world::BuildAmbientLife(b);
    world::BuildShapes(b);
    LinkAdverts(b);
    world::BuildViews(b);
}

}  // namespace scenes
