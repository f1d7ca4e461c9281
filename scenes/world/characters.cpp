// The player's two avatars with their rigs, the status display that the head turns, and each
// area's nine event characters: hosts in free roam, opponents and rivals in events.

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blur_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/input/input_manager.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/player_status_hud.h"
#include "game/results/event_host.h"
#include "game/results/result_texts.h"
#include "game/state/anim_names.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/game_state.h"
#include "game/state/race_ranking.h"
#include "game/state/race_runner.h"
#include "game/state/scene_names.h"
#include "scenes/animators/player_animators.h"
#include "scenes/animators/character_animator.h"
#include "scenes/animators/look_states.h"
#include "scenes/avatars/avatar_tuning.h"
#include "scenes/world/scene_components.h"
#include "scenes/world/world_build.h"
#include "scenes/world/world_scene.h"

namespace scenes::world {

namespace {

constexpr float kAvatarRadius = 0.4f;
/// The board, the pause panel and the dialog stand this far in front of the avatar.
constexpr engine::Vec3 kBoardAnchor{0.0f, 1.6f, 3.0f};
constexpr engine::Vec3 kHeadAnchor{0.0f, 1.7f, 0.0f};

/// The runner's controller with the parameters that the event run and the results board set
/// besides the body motion's own.
std::shared_ptr<engine::AnimatorController> RunnerController() {
    static const auto controller = [] {
        auto c = AvatarAnimatorController();
        auto missing = [&](std::string_view name) { return c->parameter_index(name) < 0; };
        if (missing(ResultTexts::avatarFloatParam)) c->add_float(std::string(ResultTexts::avatarFloatParam));
        for (std::string_view name : {ResultTexts::avatarBoolA, ResultTexts::avatarBoolB})
            if (missing(name)) c->add_bool(std::string(name));
        AddLookStates(*c);
        return c;
    }();
    return controller;
}

/// The bird's controller with the names the event run and the results board use on it.
std::shared_ptr<engine::AnimatorController> BirdController() {
    static const auto controller = [] {
        auto c = BirdAnimatorController();
        for (std::string_view name : {ResultTexts::avatarFloatParam, AnimNames::avatarFloatA})
            if (c->parameter_index(name) < 0) c->add_float(std::string(name));
        for (std::string_view name : {ResultTexts::avatarBoolA, ResultTexts::avatarBoolB})
            if (c->parameter_index(name) < 0) c->add_bool(std::string(name));
        // The board rests the avatar it stands for: for the bird that is its glide.
        c->add_state(std::string(AnimNames::idleState)).tag("FLY").clip_length(1.0f).loop(true);
        return c;
    }();
    return controller;
}

engine::RigidBody& UprightBody(engine::Object& o, float mass) {
    auto& body = o.add<engine::RigidBody>();
    body.set_mass(mass);
    body.set_constraints(engine::Constraints::FreezeRotation);
    return body;
}

engine::CapsuleCollider& StandingCapsule(engine::Object& o) {
    auto& capsule = o.add<engine::CapsuleCollider>();
    capsule.set_centre(BodyMotionController::standingCapsuleCenter);
    capsule.set_height(BodyMotionController::standingCapsuleHeight);
    capsule.set_radius(kAvatarRadius);
    return capsule;
}

/// Children every avatar carries: 0 the head (where the status display stands), 1 the board
/// anchor in front, 2 the model, 3 the shadow's target, 4 the player collider that zones see.
void AvatarChildren(engine::World& world, engine::Object& avatar, const std::string& prefix) {
    Make(world, prefix + " head", &avatar, kHeadAnchor);
    Make(world, prefix + " board anchor", &avatar, kBoardAnchor);
    Make(world, prefix + " model", &avatar);
    Make(world, prefix + " shadow target", &avatar);
    engine::Object& player = Make(world, prefix + " player collider", &avatar, {0.0f, 1.0f, 0.0f});
    player.set_tag(std::string(SceneNames::playerTag));
    player.add<engine::SphereCollider>().set_radius(0.5f);
    // Help signs find the player by this tag and open the dialog at its child 1, where the hosts
    // open it at the avatar's own.
    const engine::Vec3 collider = player.transform().local_position();
    Make(world, prefix + " player head", &player, kHeadAnchor - collider);
    Make(world, prefix + " player dialog anchor", &player, kBoardAnchor - collider);
}

void BuildRunner(WorldBuild& b) {
    engine::World& w = b.world;
    // It waits in the area the game starts in until the area's set-up places it: the ground
    // probe's first look must not find another area's ground and move the game there.
    const int area = std::clamp(CurrentGameState(w).area, 0, kAreaCount - 1);
    engine::Object& runner = Make(w, std::string(SceneNames::runnerAvatarName), nullptr,
                                  b.areas[static_cast<std::size_t>(area)].origin);
    runner.set_tag(std::string(SceneNames::avatarTag));
    b.runner = &runner;
    AvatarChildren(w, runner, "Runner");

    auto& animator = runner.add<engine::Animator>();
    animator.set_controller(RunnerController());
    animator.set_apply_root_motion(true);
    UprightBody(runner, 60.0f);
    StandingCapsule(runner);
    runner.add<engine::AudioSource>();
    runner.add<ExerciseRepCounter>();
    // The look builder runs from the start: the event run's enabling 1.5 s on never comes when
    // the world starts with the bird, whose runner waits hidden.
    runner.add<CharacterCombiner>();
    runner.add<GroundZoneTracker>();
    // The avatar's own runner only follows its way along the course; the event start enables it.
    runner.add<RaceRunner>().set_enabled(false);
    engine::Object& situpIdle = Make(w, "Sit-up rest pose", &runner);
    situpIdle.set_active(false);
    auto& body = runner.add<BodyMotionController>();
    TuneRunnerAvatar(body);
    body.inputMap = b.inputMap->get_component<InputManager>();
    body.hudRig = b.statusRig;
    body.situpIdleObject = situpIdle;
    DressRunner(b);
}

void BuildBird(WorldBuild& b) {
    engine::World& w = b.world;
    // The bird waits up in the air, away from anything it could perch on before its flight.
    engine::Object& bird = Make(w, std::string(SceneNames::birdAvatarName), nullptr, {0.0f, 30.0f, -45.0f});
    bird.set_tag(std::string(SceneNames::avatarTag));
    b.bird = &bird;
    AvatarChildren(w, bird, "Bird");
    // The wings: a mesh with its folded and spread shapes, which the flight blends.
    auto& wings = Make(w, "Bird wings", &bird).add<engine::SkinnedMeshRenderer>();
    auto wingMesh = std::make_shared<engine::Mesh>();
    wingMesh->set_positions({engine::Vec3(-0.4f, 0, 0), engine::Vec3(0.4f, 0, 0)});
    wingMesh->add_blend_shape("folded", {engine::Vec3(0.3f, -0.1f, 0), engine::Vec3(-0.3f, -0.1f, 0)});
    wingMesh->add_blend_shape("spread", {engine::Vec3(-0.3f, 0, 0), engine::Vec3(0.3f, 0, 0)});
    wings.shared_mesh = wingMesh;
    engine::Object& landing = Make(w, "Bird landing mark", &bird);

    auto& animator = bird.add<engine::Animator>();
    animator.set_controller(BirdController());
    auto& rigid = UprightBody(bird, 1.0f);
    rigid.set_drag(1.0f);
    // The bird hangs in the air until its flight starts: the start of the event lets it fall.
    rigid.set_use_gravity(false);
    bird.add<engine::SphereCollider>().set_radius(kAvatarRadius);
    auto& audio = bird.add<engine::AudioSource>();
    bird.add<ExerciseRepCounter>();
    // The bird lands anywhere, so it knows the ground it stands on as the runner does.
    bird.add<GroundZoneTracker>();

    // The follow rig takes the view while the bird is perched; its child 1 is where the results
    // board stands for the bird. The board rig does the same for pause and the end.
    engine::Object& follow = Make(w, "Bird follow rig");
    Make(w, "Bird follow view", &follow).set_active(false);
    Make(w, "Bird follow board place", &follow, kBoardAnchor);
    b.birdFollowRig = &follow;
    engine::Object& boardRig = Make(w, "Bird board rig");
    Make(w, "Bird board rig view", &boardRig);
    Make(w, "Bird board rig place", &boardRig, kBoardAnchor);
    b.birdBoardRig = &boardRig;

    auto& body = bird.add<BodyMotionController>();
    auto& flight = bird.add<BirdFlight>();
    TuneBirdAvatar(body, flight);
    body.inputMap = b.inputMap->get_component<InputManager>();
    body.hudRig = b.statusRig;
    body.situpIdleObject = landing;
    flight.inputManager = b.inputMap->get_component<InputManager>();
    flight.followRig = follow;
    flight.landingObject = landing;
    flight.audioSource = audio;
    flight.bodyMotion = body;
    flight.animator = animator;
    flight.body = rigid;
    flight.flapClip = std::make_shared<engine::AudioClip>("wing flap", 0.3f);
    // Hidden while perched: the flight's two guide marks in front of the bird.
    flight.hiddenWhilePerchedA = Make(w, "Bird heading mark", &bird, {0.0f, 0.0f, 2.0f});
    flight.hiddenWhilePerchedB = Make(w, "Bird lift mark", &bird, {0.0f, 1.0f, 2.0f});
    flight.set_enabled(false);
    bird.set_active(false);
}

void BuildStatusRig(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& rig = Make(w, "StatusRig");
    rig.set_tag(std::string(SceneNames::hudTag));
    b.statusRig = &rig;
    Make(w, "Status counter-turned", &rig);
    // The view camera rides on the rig, a little behind the head; the head-tracking views turn
    // the rig (views.cpp).
    b.camera = &Make(w, "ViewCamera", &rig, {0.0f, 0.3f, -2.5f});
    b.camera->add<engine::BlurEffect>().set_enabled(false);
}

void LinkStatusDisplay(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& follower = Make(w, "Status yaw follower");
    follower.set_tag(std::string(SceneNames::viewRigTag));
    auto& status = b.statusRig->add<PlayerStatusHud>();
    status.runnerController = b.runner->get_component<BodyMotionController>();
    status.birdController = b.bird->get_component<BodyMotionController>();
    status.trackedController = status.runnerController;
    status.bird = b.bird->get_component<BirdFlight>();
    status.runnerAnchor = b.runner->child(0);
    status.birdAnchor = Make(w, "Status bird anchor", b.bird, PlayerStatusHud::birdAnchorHome);
    status.yawFollower = follower;
    // The two bars start empty; the display fills them each frame.
    for (auto [bar, name] : {std::pair{&status.speedBarObject, "Status speed bar"},
                             std::pair{&status.energyBarObject, "Status energy bar"}}) {
        engine::Object& o = Make(w, name, b.statusRig);
        o.add<engine::Image>().set_fill_amount(0.0f);
        *bar = o;
    }
}

/// The character of `slot` in `area`: what it does in events decides its animator and parts.
engine::Object& Character(WorldBuild& b, engine::Object& group, int slot) {
    engine::World& w = b.world;
    const std::string name = "Character " + std::to_string(slot);
    engine::Object& c = Make(w, name, &group);
    const bool racer = slot <= 4;
    c.set_tag(std::string(racer ? SceneNames::racerTag : SceneNames::hostTag));

    // Children: 0 the model, 1 the dialog side, 2 the talk control shown in free roam, 3 the
    // talk marker shown while the player talks to the hosts.
    Make(w, name + " model", &c);
    Make(w, name + " side", &c, {0.0f, 1.6f, 1.5f});
    engine::Object& talk = Make(w, std::string(WorldNames::hostTalkPrefix) + std::to_string(slot) + WorldNames::hostTalkSuffix,
                                &c, {0.0f, 2.2f, 0.0f});
    engine::Object& marker = Make(w, name + " talk marker", &c, {0.0f, 2.6f, 0.0f});
    Make(w, name + " talk marker idle", &marker);
    Make(w, name + " talk marker current", &marker).set_active(false);
    marker.set_active(false);
    (void)talk;

    auto& animator = c.add<engine::Animator>();
    animator.set_controller(CharacterAnimator());
    animator.set_apply_root_motion(racer);
    UprightBody(c, 60.0f);
    StandingCapsule(c);
    c.add<CharacterCombiner>();
    c.add<GroundZoneTracker>();
    if (racer) c.add<RaceRunner>().set_enabled(false);
    // Every character counts repetitions: the duel's host is the rival, the others stand by.
    c.add<ExerciseRepCounter>();
    DressCharacter(b, c);
    return c;
}

engine::AudioClipPtr Clip(const char* role, float seconds) { return std::make_shared<engine::AudioClip>(role, seconds); }

/// The event run on one avatar, linked to its display, the panels and the shared objects.
EventController& Controller(WorldBuild& b, engine::Object& avatar, const EventDisplay& d) {
    auto& c = avatar.add<EventController>();
    c.minutesText = d.minutes;
    c.secondsText = d.seconds;
    c.hundredthsText = d.hundredths;
    c.playerScoreText = d.playerScore;
    c.otherScoreText = d.otherScore;
    c.playerScoreCaption = d.playerCaption;
    c.otherScoreCaption = d.otherCaption;
    c.extraHudText = d.extra;
    c.bannerText = d.banner;
    c.encouragementText = d.encouragement;
    c.bestRecordCaption = d.bestCaption;
    c.bestRecordText = d.best;
    c.lapTimeTexts = d.lapLines;
    for (engine::Object* digit : b.countdownDigits) c.countdownDigits.emplace_back(digit);
    c.pausePanel = b.pausePanel;
    c.resultBoardObject = b.resultBoard;
    c.eventIntro = b.intro;
    c.fader = b.fader;
    c.eventObject = b.eventObject;
    c.exitObject = b.exitObject;
    c.menuPanel = b.menuPanel;
    c.dialogPanel = b.dialogPanel;
    c.ambienceObject = b.ambienceObject;
    c.gameManagerObject = b.gameManager;
    c.soundSourceObject = b.soundObject;
    c.cameraObject = b.camera;
    c.cameraBlur = b.camera->get_component<engine::BlurEffect>();
    c.ambientBirds = b.ambientBirds;
    c.birdRig = b.birdBoardRig;
    c.freeRoamObject = b.areas[0].freeRoamObject;
    c.raceRanking = b.gameManager->get_component<RaceRanking>();
    c.duelRanking = b.gameManager->get_component<DuelRanking>();
    c.countdownBeep = Clip("countdown beep", 0.2f);
    c.startSound = Clip("start horn", 0.8f);
    c.lastSecondsBeep = Clip("last seconds beep", 0.2f);
    // The free-roam stopwatch runs from the start.
    c.countUpRunning = true;
    return c;
}

}  // namespace

void WireEventControllers(WorldBuild& b) {
    Controller(b, *b.runner, b.runnerDisplay);
    Controller(b, *b.bird, b.birdDisplay);
    auto& races = *b.gameManager->get_component<RaceRanking>();
    races.runnerObjects.emplace_back(b.runner);
    for (int slot = 1; slot <= 4; ++slot) races.runnerObjects.emplace_back(b.characters[slot - 1]);
    auto& duel = *b.gameManager->get_component<DuelRanking>();
    duel.runnerObjects = {engine::Ref<engine::Object>(b.runner), engine::Ref<engine::Object>(b.characters[2])};
}

void BuildCharacters(WorldBuild& b) {
    BuildStatusRig(b);
    BuildRunner(b);
    BuildBird(b);
    LinkStatusDisplay(b);
    // The projected shadow's camera draws the avatar's layer: each avatar stands on it with its
    // whole model, and what the look builder adds later sits on the avatar's own object.
    b.runner->set_layer_recursive(ShadowLayer(b.world, SceneNames::avatarLayer));
    b.bird->set_layer_recursive(ShadowLayer(b.world, SceneNames::birdLayer));
    engine::Object& group = Make(b.world, "Characters");
    for (int slot = 1; slot <= kCharacterSlots; ++slot) b.characters[slot - 1] = &Character(b, group, slot);
}

}  // namespace scenes::world
