/*
 * Builds a small world for one test and gives it the handles to drive and inspect an event run.
 * The EventScene constructor hands Build to the world; Build creates the objects, wires them into
 * the event controller's references and puts doubles in place of the neighbours. Tests then change
 * state through the accessors, advance time with Frames, Seconds, PhysicsFrames or StartEvent, and
 * read counters, label texts and sounds. The destructor adds a last check by failing the test on
 * log lines that are not plain information.
 */
#pragma once
// A world scene in miniature for the event run: the game state, the data sheet, an area course
// with nine characters and its markers, the game-manager object with its neighbours, the event
// display, the panels, and the runner avatar (or the bird avatar) with its event controller.
// The neighbours are doubles that count the calls the event run makes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_state_object.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_log.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/store/store.h"
#include "game/data/level_data_tables.h"
#include "game/menus/advert_scheduler.h"
#include "game/menus/game_manager.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/player_status_hud.h"
#include "game/results/event_dialog.h"
#include "game/results/event_host.h"
#include "game/results/event_result_board.h"
#include "game/results/leader_board.h"
#include "game/results/time_bonus_gate.h"
#include "game/state/coin_field.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/proximity_activator.h"
#include "game/state/race_ranking.h"
#include "game/state/race_runner.h"
#include "game/state/rising_platform.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"
#include "game/world/axis_rotator.h"

namespace eventtest {

using engine::Object;
using engine::World;
using ObjectRef = engine::Ref<Object>;

// --- Doubles that count calls --------------------------------------------------------------
// The player's components are real ones with their own steps switched off: the event run is
// tested here, not the body motion, the display or the flight.

struct BodyDouble : BodyMotionController {
    // The empty overrides keep the component from changing repCount and its other fields, so
    // values written by a test stay as they are.
    void on_create() override {}
    void on_start() override {}
    void physics_step() override {}
    int resetMoves = 0;
    void ResetMoves() override { ++resetMoves; }
};
// The overrides replace the course's own work and only count, so the marker lists filled in Build
// stay untouched through a run.
struct CourseDouble : EventCourse {
    int resetpoint = 0, resetchecks = 0, resetppoints = 0, resetppointsb = 0, resetppointsc = 0, setupPuds = 0;
    void Resetpoint() override { ++resetpoint; }
    void Resetchecks() override { ++resetchecks; }
    void Resetppoints() override { ++resetppoints; }
    void Resetppointsb() override { ++resetppointsb; }
    void Resetppointsc() override { ++resetppointsc; }
    void SetupPuds() override { ++setupPuds; }
};
struct RunnerDouble : RaceRunner {
    int resetpoints = 0;
    // Unlike the other doubles this one also changes state, because the controller reads these
    // fields. A restarted lap therefore really begins with no nodes passed and no laps done.
    void Resetpoints() override {
        ++resetpoints;
        nodesPassed = 0;
        lapsDone = 0;
    }
};
// playerPlace is not filled by a ranking here, since starting one only counts; a test writes the
// place itself.
struct RaceRankingDouble : RaceRanking {
    int starts = 0, stops = 0;
    void Startrace() override { ++starts; }
    void Stoprace() override { ++stops; }
};
struct DuelRankingDouble : DuelRanking {
    int starts = 0, stops = 0;
    void Startrace() override { ++starts; }
    void Stoprace() override { ++stops; }
};
// One counter for each request to the music, which lets a test tell event music from free-roam
// music without playing either.
struct AmbienceDouble : ZoneAmbience {
    int stopMusic = 0, eventMusic = 0, freeRoamMusic = 0, zone = 0;
    void on_start() override {}
    void StopMusicR() override { ++stopMusic; }
    void SetMusicR() override { ++eventMusic; }
    void SetMusicO() override { ++freeRoamMusic; }
    void SetZoneb() override { ++zone; }
};
// The start step is switched off, so levelLocks and gmaStart count only calls that come from
// outside the component.
struct ManagerDouble : GameManager {
    int gmaStart = 0, levelLocks = 0;
    void on_start() override {}
    void GMAstart() override { ++gmaStart; }
    void LevelLocks() override { ++levelLocks; }
};
struct AdvertDouble : AdvertScheduler {
    int dropped = 0;
    void Desad() override { ++dropped; }
};
struct LeaderBoardDouble : LeaderBoard {
    int loads = 0, clears = 0;
    void LoadLeaderBoardbb() override { ++loads; }
    void Endhighscore() override { ++clears; }
};
/// Counts the event run's set-ups of the pickups (not the field's own at the world start).
struct CoinFieldDouble : CoinField {
    int setups = 0;
    void on_start() override {}
    void Setupcoins() override { ++setups; }
};
// Build puts one on the last child of each pickup holder, where the event run is meant to reach
// it.
struct ActivatorDouble : ProximityActivator {
    int offs = 0;
    void Btoff() override { ++offs; }
};
struct DialogDouble : EventDialog {
    int comments = 0;
    /// The real panel freezes the player when shown; the event run's tests only see it shown.
    void on_enable() override {}
    void EndGame() override { ++comments; }
};
struct HudDouble : PlayerStatusHud {
    void on_start() override {}
    void frame_step() override {}
    int flightPlaces = 0, walkPlaces = 0;
    void Setcpos() override { ++flightPlaces; }
    void Resetcpos() override { ++walkPlaces; }
};
struct CombinerDouble : CharacterCombiner {
    /// These scenes carry no parts: the look is not built.
    void on_start() override {}
    int closedEyes = 0, rebuilds = 0;
    void SECL() override { ++closedEyes; }
    void Recombine() override { ++rebuilds; }
};
// Sits on the characters and on both avatars. With start and physics steps off, the counts come
// from direct calls alone.
struct ProbeDouble : GroundZoneTracker {
    int tints = 0, grounds = 0;
    void on_start() override {}
    void physics_step() override {}
    void DoshNow() override { ++tints; }
    void SetlvlGround() override { ++grounds; }
};
// repCount is still the base class's field: tests write it to play the opponent's score, while
// SitupB is merely counted.
struct RepCounterDouble : ExerciseRepCounter {
    int paces = 0;
    void SitupB() override { ++paces; }
};
// Only on_enable is replaced. JudgementDue and RunFinished are inherited, so tests of how a run
// ended read the board's real state.
struct ResultBoardDouble : EventResultBoard {
    int enables = 0;
    void on_enable() override { ++enables; }
};
struct RisingPlatformDouble : RisingPlatform {
    int resets = 0;
    void ResetPyr() override { ++resets; }
};
// Every engine callback is emptied, so the bird neither moves nor reacts to collisions; followRig
// is still set in Build.
struct BirdFlightDouble : BirdFlight {
    void on_create() override {}
    void on_enable() override {}
    void on_start() override {}
    void physics_step() override {}
    void on_collision_enter(const engine::Collision&) override {}
    void on_collision_exit(const engine::Collision&) override {}
    int rests = 0;
    void Setbird() override { ++rests; }
};

// Tests fill this with designated initialisers such as {.mode = 6, .lastRound = 2}. These must
// follow the order of declaration, so moving a field breaks existing calls.
struct Options {
    // The default is free roam, so a test of an event has to name its mode.
    int mode = 1;
    int area = 0;
    int stage = 0;
    // Index of the last round or lap, counted from 0: 0 is a single round, 2 is three.
    int lastRound = 0;
    bool bird = false;
    /// The scene's value of the count-up flag (the free-roam stopwatch).
    bool countUpRunning = false;
    // Seconds of countdown before the event, passed to the controller. StartEvent waits for it,
    // and 3.5 s is about 175 frames.
    float countdown = 3.5f;
};

/// Frames of the fixture: 50 a second, without physics steps unless a test asks for them.
constexpr double kFrame = 0.02;

/// One at a time: the game state keeps a single live copy.
struct EventScene {
    // Declared first and so destroyed last. The pointers below refer to objects that belong to the
    // world and must not be used after the scene is gone.
    World world;
    Options options;
    // The avatar under test: the bird when options.bird is set, otherwise the same object as
    // runnerAvatar.
    Object* avatar = nullptr;
    Object* runnerAvatar = nullptr;
    Object* course = nullptr;
    Object* manager = nullptr;
    Object* ambience = nullptr;
    Object* hud = nullptr;
    Object* camera = nullptr;
    Object* board = nullptr;
    Object* fader = nullptr;
    Object* intro = nullptr;
    Object* pausePanel = nullptr;
    Object* dialog = nullptr;
    Object* birdRig = nullptr;
    Object* gate = nullptr;
    std::vector<Object*> characters;
    // Controller of avatar, the one that StartEvent and the accessors use; in a bird scene
    // runnerEc is a different controller.
    EventController* ec = nullptr;
    EventController* runnerEc = nullptr;

    /// Set by a test that makes a step end on a missing object on purpose.
    bool missingExpected = false;

    explicit EventScene(Options o) : options(o) {
        // Everything is created inside the world's build call, so the scene is complete when the
        // constructor returns.
        world.build([this] { Build(); });
    }
    ~EventScene() {
        if (missingExpected) return;
        // Each unexpected line is reported with a non-fatal failure, so all of them appear and not
        // just the first. A test that checks nothing else still fails if a step logged a warning
        // or an error.
        for (const auto& line : world.log().lines())
            if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.text;
    }

    // --- Accessors ---------------------------------------------------------------------------
    GameState& state() { return CurrentGameState(world); }
    // Like the accessors after it, this dereferences the lookup without a check, so the component
    // must exist.
    BodyDouble& body() { return *avatar->get_component<BodyDouble>(); }
    engine::Animator& ownAnimator() { return *avatar->get_component<engine::Animator>(); }
    engine::RigidBody& rigidBody() { return *avatar->get_component<engine::RigidBody>(); }
    CourseDouble& courseDouble() { return *course->get_component<CourseDouble>(); }
    ManagerDouble& gameManager() { return *manager->get_component<ManagerDouble>(); }
    AmbienceDouble& music() { return *ambience->get_component<AmbienceDouble>(); }
    RaceRankingDouble& raceRanking() { return *manager->get_component<RaceRankingDouble>(); }
    DuelRankingDouble& duelRanking() { return *manager->get_component<DuelRankingDouble>(); }
    ResultBoardDouble& resultBoard() { return *board->get_component<ResultBoardDouble>(); }
    DialogDouble& hostDialog() { return *dialog->get_component<DialogDouble>(); }
    // Works for the characters and the runner avatar. The bird avatar has no runner component, so
    // it must not be passed here.
    RunnerDouble& runnerOf(Object* o) { return *o->get_component<RunnerDouble>(); }
    engine::BlurEffect& blur() { return *ec->cameraBlur; }
    std::string text(const EventController::LabelRef& label) { return label->text(); }
    engine::Store& store() { return world.store(); }
    /// How many times the clip of that name sounded.
    int beeps(std::string_view clip) { return static_cast<int>(world.service<engine::AudioLog>().count(clip)); }

    // --- Driving -----------------------------------------------------------------------------
    void Frames(int n) {
        // No physics steps run in these frames, so physics_step callbacks stay silent and only
        // frame-driven code advances.
        for (int i = 0; i < n; ++i) world.step(kFrame, 0);
    }
    // Rounds to the nearest whole frame: 1.5 s gives 75.5 before the cast and 75 frames after it.
    // Without the 0.5, a quotient a hair below 75 would lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    /// Frames with one physics step each, which keep the physics clock with the frame clock.
    void PhysicsFrames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame, 1);
    }
    /// Physics steps per frame while StartEvent runs the countdown.
    int physicsSteps = 0;
    /// The intro's start control, then frames until the event has started.
    void StartEvent() {
        ec->Starttimer();
        // Stops in the frame that ends the countdown, so the event has started but no further
        // frame has run. The limit of 1000 frames is 20 s; a longer countdown would need a higher
        // one.
        for (int i = 0; i < 1000 && ec->countdownRunning; ++i) world.step(kFrame, physicsSteps);
        // A fatal assertion leaves only this function, not the calling test, and it requires the
        // void return type.
        ASSERT_TRUE(ec->eventRunning);
    }

private:
    /// One controller for every animator of the scene, with every name the event run uses.
    std::shared_ptr<const engine::AnimatorController> AnimationController() {
        auto c = std::make_shared<engine::AnimatorController>("event test");
        using N = AnimNames;
        // The names are string views while the controller's functions are given strings, so each
        // name is converted here.
        auto S = [](std::string_view t) { return std::string(t); };
        c->add_bool(S(N::cheerFlag)).add_int(S(N::runnerIntA)).add_int(S(N::runnerIntB));
        c->add_float(S(N::runnerFloat)).add_bool(S(N::runnerFlag)).add_trigger(S(N::runnerTrigger));
        c->add_float(S(N::avatarFloatA)).add_float(S(N::avatarFloatB));
        for (auto flag : {N::avatarFlagA, N::avatarFlagB, N::avatarFlagC, N::avatarFlagD}) c->add_bool(S(flag));
        // Looping one-second states let an animator stay in any of them for as long as a test
        // runs. A state name newly used by the event run has to be added to this list.
        for (auto state : {std::string_view("Start"), N::idleState, N::crouchReadyState, N::jumpReadyState,
                           N::situpReadyState, std::string_view("FadeIn"), std::string_view("FadeOut")})
            c->add_state(S(state)).clip_length(1.0f).loop(true);
        c->set_entry("Start");
        return c;
    }
    engine::Animator& AddAnimator(Object& o) {
        // The controller is assigned at once, so no animator in the scene is left without the
        // parameters and states the event run addresses.
        auto& a = o.add<engine::Animator>();
        a.set_controller(controller);
        return a;
    }
    // The name is what beeps() searches for in the audio log, so it must match the text used in
    // the tests.
    static engine::AudioClipPtr Clip(const char* name) { return std::make_shared<engine::AudioClip>(name, 0.2f); }

    // A default member initialiser runs before the constructor body. Build, which is called from
    // that body, therefore finds the controller ready.
    std::shared_ptr<const engine::AnimatorController> controller = AnimationController();

    Object& Make(const std::string& name, Object* parent = nullptr) { return world.create(name, parent); }
    // Children are named after their parent, as in "Hud/0", and are reached by index. With n = 0
    // it makes a bare object, which serves as a parent to be filled by a later call.
    Object& WithChildren(const std::string& name, int n, Object* parent = nullptr) {
        Object& o = Make(name, parent);
        for (int i = 0; i < n; ++i) Make(name + "/" + std::to_string(i), &o);
        return o;
    }
    engine::Ref<engine::Text> Label(const std::string& name) {
        Object& o = Make(name);
        return engine::Ref<engine::Text>(&o.add<engine::Text>());
    }
    // x identifies the list and z the index within it, so a position alone tells which marker
    // something was placed at: Markers("Start", 22, 100) puts number 3 at (100, 0, 3).
    std::vector<ObjectRef> Markers(const std::string& name, int n, float x) {
        std::vector<ObjectRef> out;
        for (int i = 0; i < n; ++i) {
            Object& m = Make(name + std::to_string(i));
            m.transform().set_position(engine::Vec3(x, 0, static_cast<float>(i)));
            out.emplace_back(&m);
        }
        return out;
    }

    void Build() {
        // Mode, area and stage go into the game state before anything else is made, so components
        // added later find them there.
        testsupport::MakeGameStateObject(world, options.mode, options.area, options.stage);
        Make("DataSheet").add<LevelDataTables>();

        hud = &WithChildren("Hud", 1);
        hud->set_tag(std::string(SceneNames::hudTag));
        hud->child(0).transform().set_position(engine::Vec3(0, 2, 5));
        hud->add<HudDouble>();

        // The controller later looks up both rankings on this object, so they must be added before
        // the avatars are made.
        manager = &Make("GameManager");
        manager->add<ManagerDouble>();
        manager->add<AdvertDouble>();
        manager->add<LeaderBoardDouble>();
        manager->add<RaceRankingDouble>();
        manager->add<DuelRankingDouble>();
        Object& coins = Make("Coins");
        Object& flutter = Make("Butterflies");
        // Two holders of each kind. A coin holder has two children and a butterfly holder four,
        // with the activator on the last one, index 1 or 3.
        for (int i = 0; i < 2; ++i) {
            WithChildren("CoinHolder", 2, &coins).child(1).add<ActivatorDouble>();
            WithChildren("ButterflyHolder", 4, &flutter).child(3).add<ActivatorDouble>();
        }
        // The holders are made first because the field stores references to them. Its own start is
        // off, so setups begins at 0.
        manager->add<CoinFieldDouble>([&](CoinFieldDouble& c) {
            for (Object* holder : coins.children()) c.collectibleObjects.emplace_back(holder);
            for (Object* holder : flutter.children()) c.butterflyObjects.emplace_back(holder);
        });

        ambience = &Make("Ambience");
        ambience->add<AmbienceDouble>();

        course = &Make("Course");
        course->set_tag(std::string(SceneNames::eventCourseTag));
        std::vector<ObjectRef> chars;
        for (int i = 0; i < 9; ++i) {
            // Four children, because the talk marker is the child at index 3.
            Object& c = WithChildren("Character" + std::to_string(i), 4);
            AddAnimator(c);
            c.add<CombinerDouble>();
            c.add<RepCounterDouble>();
            c.add<ProbeDouble>();
            Object& marker = WithChildren("HostMarker" + std::to_string(i), 2);
            c.add<EventHost>([&](EventHost& h) {
                h.eventIndex = i;
                h.hostMarker = ObjectRef(&marker);
            });
            // Six nodes make up the route, so nodesPassed = 6 stands for a finished route.
            Object& path = WithChildren("Path" + std::to_string(i), 6);
            c.add<RunnerDouble>([&](RunnerDouble& r) {
                r.paths = {ObjectRef(&path)};
                r.nodesPassed = 0;
            });
            characters.push_back(&c);
            // Kept twice in the same order: raw pointers for the tests and references for the
            // course. Index 2 is thus the same character in both.
            chars.emplace_back(&c);
        }
        course->add<CourseDouble>([&](CourseDouble& c) {
            c.characters = chars;
            // 22 places give the valid indices 0 to 21, enough for rivalIndex 21 in the mode 21
            // test.
            c.startMarkers = Markers("Start", 22, 100);
            c.introMarkers = Markers("Intro", 22, 200);
            // An array of pointers to the nine members lets one loop fill them. List k gets x =
            // 300 + k, so characterMarkers3, with k = 2, lies at x = 302.
            std::vector<ObjectRef>* lists[] = {&c.characterMarkers1, &c.characterMarkers2, &c.characterMarkers3,
                                               &c.characterMarkers4, &c.characterMarkers5, &c.characterMarkers6,
                                               &c.characterMarkers7, &c.characterMarkers8, &c.characterMarkers9};
            for (int k = 0; k < 9; ++k) *lists[k] = Markers("Place" + std::to_string(k + 1) + "_", 22, 300.0f + k);
        });

        gate = &WithChildren("Gate", 1);
        // Adds a child below the gate's first child, so there are two nested levels and the loop
        // below can give each its own particle system.
        WithChildren("GateSparks", 0, &gate->child(0));
        gate->add<TimeBonusGate>();
        gate->add<engine::MeshRenderer>();
        gate->add<engine::BoxCollider>();
        // Playing on awake is off, so particles that run were started by a call and not by the
        // scene's creation.
        for (Object* sparks : {&gate->child(0), &gate->child(0).child(0)})
            sparks->add<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.play_on_awake = false; });

        camera = &Make("Camera");
        Object& blurHolder = Make("CameraBlur");
        auto& blurEffect = blurHolder.add<engine::BlurEffect>();
        // Starts switched off, so a test can see the event run turn it on.
        blurEffect.set_enabled(false);
        board = &WithChildren("ResultBoard", 13);
        // The object is hidden before the double is added, and the double is disabled too. The
        // enables counter thus starts at 0, and a shown board must have been switched on by the
        // run.
        board->set_active(false);
        board->add<ResultBoardDouble>().set_enabled(false);
        fader = &WithChildren("Fader", 1);
        // The animator is on the child, not on the fader itself.
        AddAnimator(fader->child(0));
        intro = &Make("Intro");
        intro->set_active(false);
        pausePanel = &Make("PausePanel");
        // The nesting is panel, frame, entries, then 18 items. The inner call makes the frame,
        // which is passed as parent to the outer one.
        WithChildren("PauseEntries", 18, &WithChildren("PauseFrame", 0, pausePanel));
        pausePanel->set_active(false);
        dialog = &Make("Dialog");
        dialog->add<DialogDouble>();
        dialog->set_active(false);
        birdRig = &WithChildren("BirdRig", 2);
        birdRig->child(1).transform().set_local_position(engine::Vec3(0, 0, 2));
        Object& sound = Make("Sound");
        sound.add<engine::AudioSource>();
        Object& propA = Make("PropA");
        propA.add<AxisRotator>().set_enabled(false);
        Object& propB = Make("PropB");
        propB.add<AxisRotator>().set_enabled(false);
        // A turn of 30 degrees gives the prop a rotation different from the default, so a test can
        // notice when it is changed or reset.
        propA.transform().set_rotation(engine::angle_axis(30.0f, engine::kUp));

        std::vector<ObjectRef> digits;
        // Four digits, all hidden at first. In a bird scene both avatars' controllers refer to the
        // same four objects.
        for (int i = 0; i < 4; ++i) {
            Object& d = Make("Digit" + std::to_string(i));
            d.set_active(false);
            digits.emplace_back(&d);
        }
        // Builds either avatar with the same children and controller wiring; the flag decides only
        // between the flight and the runner component. Labels and objects made inside are new for
        // each call, while captured ones such as the board, the digits and the manager are shared.
        auto make_avatar = [&](std::string_view name, bool bird) -> Object& {
            Object& a = WithChildren(std::string(name), 5);
            // In a bird scene both avatars carry this tag, so a search by tag alone does not tell
            // them apart.
            a.set_tag(std::string(SceneNames::avatarTag));
            a.child(1).transform().set_local_position(engine::Vec3(0, 1, 3));
            a.child(4).add<engine::BoxCollider>();
            // The mode is copied into the body as well as into the game state, so the two agree
            // from the start.
            a.add<BodyDouble>([&](BodyDouble& b) { b.gameMode = options.mode; });
            AddAnimator(a);
            a.add<engine::RigidBody>();
            // Starts disabled so that the delayed switching on can be tested; the characters'
            // combiners are left enabled.
            a.add<CombinerDouble>().set_enabled(false);
            a.add<ProbeDouble>();
            if (bird) a.add<BirdFlightDouble>([&](BirdFlightDouble& f) { f.followRig = ObjectRef(birdRig); });
            else a.add<RunnerDouble>();
            // Fills the label references with fresh text objects. Label names repeat in a bird
            // scene, so a label should be read through its controller and not found by name.
            auto labels = [&](EventController& e) {
                e.minutesText = Label("Minutes");
                e.secondsText = Label("Seconds");
                e.hundredthsText = Label("Hundredths");
                e.playerScoreText = Label("PlayerScore");
                e.otherScoreText = Label("OtherScore");
                e.playerScoreCaption = Label("PlayerCaption");
                e.otherScoreCaption = Label("OtherCaption");
                e.extraHudText = Label("Extra");
                e.bannerText = Label("Banner");
                e.encouragementText = Label("Encouragement");
                e.bestRecordCaption = Label("BestCaption");
                e.bestRecordText = Label("Best");
                // Three lines, indices 0 to 2, which limits lap tests to lastRound 2.
                e.lapTimeTexts = {Label("Lap0"), Label("Lap1"), Label("Lap2")};
            };
            // Added last, when the avatar's other components exist. The scene's values are written
            // in the configuring function, so the controller begins its own set-up with them,
            // including a count-up flag that an event mode then clears.
            a.add<EventController>([&](EventController& e) {
                labels(e);
                e.countdown = options.countdown;
                e.countUpRunning = options.countUpRunning;
                e.lastRound = options.lastRound;
                e.countdownDigits = digits;
                e.pausePanel = ObjectRef(pausePanel);
                e.resultBoardObject = ObjectRef(board);
                e.eventIntro = ObjectRef(intro);
                e.fader = ObjectRef(fader);
                e.eventObject = ObjectRef(&Make("EventObject"));
                e.rotatingPropA = ObjectRef(&propA);
                e.rotatingPropB = ObjectRef(&propB);
                e.ambienceObject = ObjectRef(ambience);
                e.countdownBeep = Clip("beep");
                e.startSound = Clip("start");
                e.lastSecondsBeep = Clip("lastSeconds");
                e.gameManagerObject = ObjectRef(manager);
                e.soundSourceObject = ObjectRef(&sound);
                e.menuPanel = ObjectRef(&Make("MenuPanel"));
                e.cameraBlur = engine::Ref<engine::BlurEffect>(&blurEffect);
                e.cameraObject = ObjectRef(camera);
                e.ambientBirds = ObjectRef(&Make("AmbientBirds"));
                // Looked up by base type, which finds the doubles added to the manager, so the
                // controller's calls land in their counters.
                e.raceRanking = manager->get_component<RaceRanking>();
                e.duelRanking = manager->get_component<DuelRanking>();
                e.birdRig = ObjectRef(birdRig);
                e.freeRoamObject = ObjectRef(&Make("FreeRoam"));
                e.dialogPanel = ObjectRef(dialog);
                e.exitObject = ObjectRef(&Make("ExitObject"));
            });
            return a;
        };
        // Made in bird scenes too, as the event run also deals with the runner avatar there.
        runnerAvatar = &make_avatar(SceneNames::runnerAvatarName, false);
        runnerEc = runnerAvatar->get_component<EventController>().get();
        avatar = runnerAvatar;
        ec = runnerEc;
        // From here on avatar and ec mean the bird, while runnerAvatar and runnerEc keep the first
        // pair.
        if (options.bird) {
            avatar = &make_avatar(SceneNames::birdAvatarName, true);
            ec = avatar->get_component<EventController>().get();
        }
    }
};

}  // namespace eventtest
