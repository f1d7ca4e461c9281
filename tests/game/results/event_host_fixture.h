/*
 * Builds one world per HostScene and gives tests short calls to drive it and read it back. The
 * constructor stores the difficulty, lets Build create and wire the objects, and then overwrites
 * the text tables. From there control runs as in the game: a press calls the handlers by name,
 * they change the panel, the store and the game state, and the reading helpers look at the result.
 * The doubles at the top replace parts that would need more of a scene, and count calls. When a
 * scene ends, its destructor turns logged warnings and errors into test failures.
 */
#pragma once
// The world around the event hosts in miniature: the game state, the game manager's object
// (data sheet, rankings, area groups), the runner and bird avatars with their event
// controllers, the area's course with nine hosts and their talk controls, five start zones, the
// talk panel with its controls, two help points (a plain one and the lift's), the lift, the
// results board and the sounds. The player moves through real trigger volumes.
//
// The data sheet's lines are replaced by their own names ("raceWinComments[2][1]"), so that a
// test can tell which table, row and variant a line came from.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tests/support/game_state_object.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/data/level_data_tables.h"
#include "game/menus/game_manager.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/results/event_dialog.h"
#include "game/results/event_host.h"
#include "game/results/event_result_board.h"
#include "game/results/event_start_zone.h"
#include "game/results/help_point.h"
#include "game/results/mode_object_group.h"
#include "game/results/proximity_group.h"
#include "game/results/sound_effects.h"
#include "game/state/coin_field.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"
#include "game/state/race_ranking.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

namespace hosttest {

using engine::Object;
using engine::Vec3;

// Stands in for the game manager and counts the event set-ups, so a test can tell that exactly one
// start went through, or none.
struct ManagerDouble : GameManager {
    int setUps = 0;
    /// The world start is not part of these scenes.
    void on_start() override {}
    void GMAstart() override { ++setUps; }
};
// Counts the calls that hide the pickups and does nothing else. An event start raises the count to
// 1, and a lift ride leaves it at 0.
struct CoinsDouble : CoinField {
    int hidden = 0;
    void Hidecoins() override { ++hidden; }
    void Setupcoins() override {}
};
/// The player's body stands still: the tests set its counters.
struct QuietBody : BodyMotionController {
    void on_create() override {}
    void on_start() override {}
    // Empty, so that world steps leave stepCount and repCount at the values a test wrote.
    void physics_step() override {}
};
struct CombinerDouble : CharacterCombiner {
    /// These scenes carry no parts: the look is not built.
    void on_start() override {}
    int closedEyes = 0;
    // Replaces the real action by a count, which a test reads as 1 after the panel has been
    // closed.
    void SECL() override { ++closedEyes; }
};

// The defaults give free roam, mode 1, in area 0. With designated initialisers the fields must be
// named in the order declared here.
struct HostOptions {
    int mode = 1;
    int area = 0;
    // Goes into the store before the world is built, and is also the difficulty that SetFlag falls
    // back to.
    int difficulty = 0;
    /// The offset of start zone i is zoneOffsets[i].
    std::array<int, 5> zoneOffsets{1, 2, 3, 4, 5};
};

/// Fills each cell of a grid of texts with its own name and indexes.
template <class Grid>
void Stamp(Grid& grid, const std::string& name) {
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Tells a plain list from a table of rows while compiling. The decay is needed because
        // grid[i] yields a reference, which would never equal std::string. The branch not taken
        // must be dropped, since in a list grid[i][j] is a single character and cannot take a
        // string.
        if constexpr (std::is_same_v<std::decay_t<decltype(grid[i])>, std::string>) {
            grid[i] = name + "[" + std::to_string(i) + "]";
        } else {
            for (std::size_t j = 0; j < grid[i].size(); ++j)
                grid[i][j] = name + "[" + std::to_string(i) + "][" + std::to_string(j) + "]";
        }
    }
}

// Holds the world together with plain pointers to the objects in it. The pointers start as null,
// are set once by Build, and are valid as long as the scene lives.
class HostScene {
public:
    // Creates the objects that the pointers below refer to, so none of those may be kept beyond
    // the scene.
    engine::World world;
    HostOptions options;
    GameState* state = nullptr;
    Object* manager = nullptr;
    LevelDataTables* tables = nullptr;
    RaceRanking* raceRanking = nullptr;
    DuelRanking* duelRanking = nullptr;
    // The index is the area: entry 2 is the group that stays active when an event starts in area
    // 2.
    std::vector<Object*> areaGroups;
    Object* player = nullptr;
    Object* bird = nullptr;
    Object* playerFader = nullptr;
    Object* course = nullptr;
    std::vector<Object*> hosts;
    std::vector<engine::Button*> talkControls;
    // Parallel lists: zoneMarkers[i] belongs to zones[i].
    std::vector<Object*> zones, zoneMarkers;
    Object* panel = nullptr;
    EventDialog* dialog = nullptr;
    Object* controls = nullptr;
    // The same button as dialog->startButton, on child 1 of the controls. It starts events as well
    // as the lift.
    engine::Button* startControl = nullptr;
    Object* openIndicator = nullptr;
    Object* directionChoice = nullptr;
    Object* dialogFader = nullptr;
    Object* intro = nullptr;
    Object* preEvent = nullptr;
    Object* lift = nullptr;
    Object* board = nullptr;
    Object* helpSign = nullptr;
    Object* liftSign = nullptr;
    std::vector<Object*> introMarkers;
    /// A course group of ten objects with its trigger volume and prompt; no start zone.
    Object* modeGroup = nullptr;
    std::vector<Object*> modeObjects;
    Object* zonePrompt = nullptr;
    /// Set by a test that makes a step end on a missing object on purpose.
    bool missingExpected = false;

    /// Far from every trigger volume.
    static constexpr Vec3 home{0.0f, 0.0f, -30.0f};
    // Zone 0 lies at x = 10 and zone 4 at x = 50. The volumes are 2 wide, so they stay apart
    // unless a test moves one.
    static Vec3 ZonePlace(int i) { return Vec3(10.0f * static_cast<float>(i + 1), 0.0f, 0.0f); }
    static Vec3 HostPlace(int i) { return Vec3(3.0f * static_cast<float>(i), 0.0f, 30.0f); }
    static constexpr Vec3 modeGroupPlace{0.0f, 0.0f, 60.0f};

    // The order matters: the difficulty has to be stored before components come up, and the tables
    // can be stamped only once Build has set the pointer to them.
    explicit HostScene(HostOptions o = {}) : options(o) {
        world.store().set_int(StoreKeys::difficulty, o.difficulty);
        world.build([this] { Build(); });
        StampTables();
    }
    // A test that passes its own checks still fails here if a line above Info was logged, which
    // catches mistakes such as a reference left unset.
    ~HostScene() {
        // Skips the whole log check and not just the expected line, so such a test no longer
        // notices other warnings.
        if (missingExpected) return;
        for (const auto& line : world.log().lines())
            if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.text;
    }

    // --- Driving -------------------------------------------------------------------------------
    void Step() { world.step(0.02, 1); }
    void Run(double seconds) { world.run_for(seconds, 0.02); }
    /// Moves the player and lets the trigger volumes hear it.
    void MoveTo(const Vec3& at) {
        // The new place counts only after the step, because the trigger volumes report entries and
        // exits while the world steps.
        player->transform().set_position(at);
        Step();
    }
    void EnterZone(int i) { MoveTo(ZonePlace(i)); }
    /// The host's talk control: the host opens the panel, then the panel is filled.
    void Talk(int host) { ASSERT_TRUE(talkControls.at(static_cast<std::size_t>(host))->press()); }
    // Passes on the result of the press: false when the offer is locked, and the control hidden,
    // so tests can check that nothing started.
    bool Start() { return startControl->press(); }
    // Child 0 is the forward button and child 1 the reverse one. A failed assertion leaves just
    // this helper, and the calling test carries on.
    void Reverse(bool reversed) {
        ASSERT_TRUE(
            directionChoice->child(reversed ? 1 : 0).get_component<engine::Button>()->press());
    }
    // A negative difficulty means the scene's own. With difficulty 2 in the options, SetFlag(4, 1)
    // writes the key for 2, while SetFlag(4, 1, 1, 0) writes the one for 0.
    void SetFlag(int mode, int area, int value = 1, int difficulty = -1) {
        world.store().set_int(
            StoreKeys::EventKey(mode, area, difficulty < 0 ? options.difficulty : difficulty,
                                StoreKeys::areaUnlockedSuffix),
            value);
    }
    /// The host's comment on the event just left, as the event controller's exit asks for it.
    void RequestComment() {
        // The panel is shown and the request is raised before EndGame is called, so that the call
        // finds both in place.
        panel->set_active(true);
        dialog->endCommentRequested = true;
        dialog->EndGame();
    }

    // --- Reading -------------------------------------------------------------------------------
    EventController& runnerController() { return *player->get_component<EventController>(); }
    // Like the helpers around it, this dereferences the component without a check, relying on
    // Build having added it to the avatar.
    EventController& birdController() { return *bird->get_component<EventController>(); }
    BodyMotionController& body() { return *player->get_component<BodyMotionController>(); }
    engine::Animator& playerAnimator() { return *player->get_component<engine::Animator>(); }
    // Asks for the double and not for GameManager, because the tests need its setUps count.
    ManagerDouble& gameManager() { return *manager->get_component<ManagerDouble>(); }
    EventResultBoard& resultBoard() { return *board->get_component<EventResultBoard>(); }
    const std::string& Title() { return dialog->dialogTitleText->text(); }
    const std::string& Line() { return dialog->dialogLineText->text(); }
    const std::string& StartLabel() {
        return startControl->object().child(0).get_component<engine::Text>()->text();
    }
    // Tells the control's own flag and says nothing about the panel above it, which tests check
    // separately.
    bool StartShown() { return startControl->object().active_self(); }
    // Counts by clip name, for instance "menuOpen", the name given to the clip made in Build.
    int Played(std::string_view clip) {
        return static_cast<int>(world.service<engine::AudioLog>().count(clip));
    }
    // A missing key reads as 0, so a result of 0 does not show whether the key was ever written.
    int Int(const std::string& key) { return world.store().get_int(key, 0); }
    /// The title of event index `i` in area `area`.
    static std::string Titled(int i, int area) {
        // Areas count from 0 in the code and from 1 in the title, so area 2 ends in "3".
        return std::string(DialogTexts::eventTitles[static_cast<std::size_t>(i)]) +
               std::string(DialogTexts::titleSeparator) + std::to_string(area + 1);
    }
    /// The line is one of the variants 0..2 of row `row` of a comment table.
    static bool FromComments(const std::string& line, std::string_view table, int row) {
        // Here the row comes first and the variant second, so row 2 accepts "[2][0]", "[2][1]" and
        // "[2][2]". The variants are all tried because a test does not fix which one is shown.
        for (int v = 0; v < 3; ++v)
            if (line ==
                std::string(table) + "[" + std::to_string(row) + "][" + std::to_string(v) + "]")
                return true;
        return false;
    }
    /// The line is one of the variants 0..2 of an intro table for `area`.
    static bool FromIntro(const std::string& line, std::string_view table, int area) {
        // Intro tables are laid out the other way round, variant first and area second: for area 1
        // the accepted cells are "[0][1]", "[1][1]" and "[2][1]".
        for (int v = 0; v < 3; ++v)
            if (line ==
                std::string(table) + "[" + std::to_string(v) + "][" + std::to_string(area) + "]")
                return true;
        return false;
    }
    // Must spell a cell exactly as Stamp does for a plain list, or comparisons with stamped lines
    // fail.
    static std::string Entry(std::string_view list, int i) {
        return std::string(list) + "[" + std::to_string(i) + "]";
    }

private:
    Object& Make(const std::string& name, Object* parent = nullptr) {
        return world.create(name, parent);
    }
    // Puts the label on an object of its own, so that hiding one label's object leaves the others
    // as they are.
    engine::Ref<engine::Text> NewLabel(const std::string& name, Object* parent = nullptr) {
        return engine::Ref<engine::Text>(&Make(name, parent).add<engine::Text>());
    }
    engine::Ref<engine::TextMesh> NewTextMesh(const std::string& name, Object* parent = nullptr) {
        return engine::Ref<engine::TextMesh>(&Make(name, parent).add<engine::TextMesh>());
    }
    // Returns the parent. Its children are reached by index, in the order they are made here, and
    // WithChildren("Host0", 3) names the third one "Host0Child2".
    Object& WithChildren(const std::string& name, int n, Object* parent = nullptr) {
        Object& o = Make(name, parent);
        for (int i = 0; i < n; ++i) Make(name + "Child" + std::to_string(i), &o);
        return o;
    }
    static std::shared_ptr<const engine::AnimatorController> Controller() {
        auto c = std::make_shared<engine::AnimatorController>("hosts test");
        for (const char* state : {"Idle", DialogTexts::fadeStateName.data()})
            c->add_state(state).clip_length(1.0f).loop(true);
        // Starting in "Idle" gives the later check its meaning: an animator found in the fade
        // state was sent there by the dialog.
        c->set_entry("Idle");
        return c;
    }
    // Every animator of the scene shares the one controller, which is const and so cannot be
    // changed through any of them.
    void AddAnimator(Object& o) { o.add<engine::Animator>().set_controller(controller_); }
    // Set by its initialiser before the constructor's body runs, so it is ready when Build adds
    // the first animator.
    std::shared_ptr<const engine::AnimatorController> controller_ = Controller();
    // The handler is given by name and looked up on the target, so it has to match the component's
    // handler exactly. The returned button lets the caller add further handlers.
    engine::Button& ButtonOn(Object& o, engine::Component& target, const std::string& handler) {
        engine::Button& b = o.add<engine::Button>();
        b.on_click.add(engine::Ref<engine::Component>(&target), handler);
        return b;
    }
    // Gives the object a cube-shaped volume that reports the player without blocking, with size as
    // the full edge length.
    void Trigger(Object& o, float size) {
        o.add<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.set_size(Vec3(size));
            b.set_trigger(true);
        });
    }

    // Makes the runner or the bird with the same parts. The fader is handed back through the
    // reference and must be set before the controller's callback reads it.
    Object& Avatar(const std::string& name, Object*& fader) {
        Object& a = WithChildren(name, 2);
        a.add<QuietBody>();
        AddAnimator(a);
        a.add<CombinerDouble>();
        fader = &Make(name + "Fader");
        a.add<EventController>([&](EventController& ec) {
            ec.minutesText = NewLabel(name + "Minutes");
            ec.secondsText = NewLabel(name + "Seconds");
            ec.hundredthsText = NewLabel(name + "Hundredths");
            ec.bestRecordText = NewLabel(name + "Best");
            // Five separate labels, each on its own object, although they share one name.
            for (auto* label : {&ec.playerScoreCaption, &ec.otherScoreCaption, &ec.extraHudText,
                                &ec.playerScoreText, &ec.otherScoreText})
                *label = NewLabel(name + "Hud");
            ec.fader = fader;
            // Copies the pointer as it is now, so Build has to make the manager before either
            // avatar.
            ec.gameManagerObject = manager;
        });
        return a;
    }

    // Creates things in the order they need each other: manager before avatars, zones before the
    // dialog, dialog before the hosts' talk controls, hosts and markers before the course. Moving
    // a block up can copy a pointer that is still null.
    void Build() {
        state = &testsupport::MakeGameStateObject(world, options.mode, options.area);

        manager = &Make("GameManager");
        tables = &manager->add<LevelDataTables>();
        raceRanking = &manager->add<RaceRanking>();
        duelRanking = &manager->add<DuelRanking>();
        manager->add<CoinsDouble>();
        for (int a = 0; a < 10; ++a) areaGroups.push_back(&Make("Area" + std::to_string(a)));
        // Added after the area groups exist, because the callback copies them into the manager in
        // index order.
        manager->add<ManagerDouble>([this](ManagerDouble& m) {
            for (Object* g : areaGroups) m.areaGroups.emplace_back(g);
        });

        Object& soundObject = Make("Sounds");
        soundObject.add<engine::AudioSource>();
        auto& cues = soundObject.add<SoundEffects>([](SoundEffects& s) {
            s.menuOpenClip = std::make_shared<engine::AudioClip>("menuOpen", 0.3f);
        });

        board = &Make("ResultBoard");
        board->add<EventResultBoard>();
        board->set_active(false);

        // The talk panel: child 0 holds its controls; control 1 is the start control, which
        // the lift uses as its ride control.
        panel = &Make("Dialog");
        // Made as the panel's first child and so reached as child 0. The title and line objects
        // are added later and must stay behind it.
        controls = &WithChildren("Controls", 4, panel);
        Object& startObject = controls->child(1);
        // Becomes child 0 of the start control, which is where StartLabel looks for the text.
        NewLabel("StartLabel", &startObject);
        openIndicator = &Make("OpenIndicator");
        openIndicator->set_active(false);
        directionChoice = &Make("DirectionChoice");
        // Made before the reverse button, so that forward is child 0 and reverse is child 1, as
        // Reverse expects.
        Object& forward = Make("Forward", directionChoice);
        Object& reverse = Make("Reverse", directionChoice);
        dialogFader = &WithChildren("DialogFader", 1);
        AddAnimator(dialogFader->child(0));
        dialogFader->set_active(false);
        intro = &Make("Intro");
        intro->set_active(false);
        preEvent = &Make("PreEvent");
        lift = &Make("Lift");
        // Starts disabled, so a test that finds it enabled knows that a ride was begun.
        lift->add<Lifter>().set_enabled(false);
        for (int i = 0; i < 5; ++i) {
            Object& zone = WithChildren("Zone" + std::to_string(i), 1);
            zone.transform().set_position(ZonePlace(i));
            zone.child(0).transform().set_position(ZonePlace(i) + Vec3(0.0f, 0.0f, 1.0f));
            zone.child(0).transform().set_rotation(engine::angle_axis(90.0f, engine::kUp));
            // Reaches 1 to each side of the zone's place, and with zones 10 apart the player
            // stands in one at a time.
            Trigger(zone, 2.0f);
            Object& marker = Make("ZoneMarker" + std::to_string(i));
            zone.add<EventStartZone>([&](EventStartZone& z) {
                z.zoneMarker = &marker;
                // Added to the host's index when the player stands in this zone. It comes from the
                // options, so a test can turn the zones into challenges.
                z.zoneOffset = options.zoneOffsets[static_cast<std::size_t>(i)];
            });
            zones.push_back(&zone);
            zoneMarkers.push_back(&marker);
        }
        // The player and the bird do not exist yet, so the callback sets the rest and the avatar
        // fields are filled in further down.
        dialog = &panel->add<EventDialog>([&](EventDialog& d) {
            d.birdAvatar = nullptr;  // set below, once the avatars exist
            d.dialogFader = dialogFader;
            d.eventIntro = intro;
            d.resultBoardObject = board;
            d.liftObject = lift;
            d.openIndicator = openIndicator;
            d.directionChoice = directionChoice;
            d.soundEffects = &cues;
            for (int i = 0; i < 5; ++i)
                d.startZones[static_cast<std::size_t>(i)] = zones[static_cast<std::size_t>(i)];
            d.dialogTitleText = NewTextMesh("Title", panel);
            d.dialogLineText = NewTextMesh("Line", panel);
            d.startButton = &startObject.add<engine::Button>();
            d.preEventObject = preEvent;
            d.gameManagerObject = manager;
        });
        startControl = dialog->startButton.get();
        // Events and lift rides go through this one handler, so tests use the same Start call for
        // both.
        startControl->on_click.add(engine::Ref<engine::Component>(dialog), "Loadevents");
        ButtonOn(controls->child(0), *dialog, "CloseTalk");
        ButtonOn(forward, *dialog, "Ngame");
        ButtonOn(reverse, *dialog, "Rgame");
        // Hidden only after its parts are wired. Tests therefore begin with a closed panel that a
        // host or a sign has to open.
        panel->set_active(false);

        // The course with its hosts; each host's third child is hidden while its panel is open.
        course = &Make("Course");
        course->set_tag(std::string(SceneNames::eventCourseTag));
        for (int i = 0; i < 9; ++i) {
            Object& h = WithChildren("Host" + std::to_string(i), 3);
            h.set_tag(std::string(SceneNames::hostTag));
            h.transform().set_position(HostPlace(i));
            AddAnimator(h);
            Object& marker = WithChildren("HostMarker" + std::to_string(i), 2);
            h.add<EventHost>([&](EventHost& host) {
                host.dialogPanel = panel;
                // The index decides the offer: without a zone, host 3 stands for event 6.
                host.eventIndex = i;
                host.hostMarker = &marker;
            });
            hosts.push_back(&h);
        }
        // Each marker has its own z, 100 + m, so the position of the intro panel tells which one
        // was used.
        for (int m = 0; m < 22; ++m) {
            Object& marker = Make("IntroMarker" + std::to_string(m));
            marker.transform().set_position(Vec3(0.0f, 1.0f, 100.0f + static_cast<float>(m)));
            introMarkers.push_back(&marker);
        }
        // Copies the hosts and markers in index order, so both lists have to be complete by now.
        course->add<EventCourse>([this](EventCourse& c) {
            for (Object* h : hosts) c.characters.emplace_back(h);
            for (Object* m : introMarkers) c.introMarkers.emplace_back(m);
        });

        player = &Avatar(std::string(SceneNames::runnerAvatarName), playerFader);
        player->set_tag(std::string(SceneNames::playerTag));
        player->transform().set_position(home);
        player->child(1).transform().set_local_position(Vec3(0.0f, 1.5f, 2.0f));
        player->add<engine::BoxCollider>();
        // The body lets the trigger volumes notice the player. Being kinematic, it is not moved by
        // gravity or contacts, and stays where MoveTo puts it.
        player->add<engine::RigidBody>().set_kinematic(true);
        // Local, because the scene keeps just the runner's fader; the bird's is reached through
        // its event controller.
        Object* birdFader = nullptr;
        bird = &Avatar(std::string(SceneNames::birdAvatarName), birdFader);
        // High above the course, and without a collider of its own, so the bird sets off no
        // trigger volume.
        bird->transform().set_position(Vec3(0.0f, 50.0f, -30.0f));
        dialog->player = player;
        dialog->birdAvatar = bird;
        // These are the very labels the runner's controller holds, so a test can check through the
        // runner that a start hides them.
        dialog->minutesText = runnerController().minutesText;
        dialog->secondsText = runnerController().secondsText;
        dialog->hundredthsText = runnerController().hundredthsText;
        for (Object* h : hosts) {
            h->get_component<EventHost>()->player = player;
            engine::Button& talk =
                ButtonOn(Make("Talk" + h->name()), *h->get_component<EventHost>(), "OPdialog");
            // Added second, so a press first lets the host open the panel and only then fills it.
            // The other order would fill a panel that is still closed.
            talk.on_click.add(engine::Ref<engine::Component>(dialog), "LoadDag");
            talkControls.push_back(&talk);
        }

        // Two signs built alike that differ in help id and place: this one is the plain sign, the
        // next one belongs to the lift.
        helpSign = &HelpSign("HelpSign", 21, Vec3(-10.0f, 0.0f, 0.0f), cues);
        liftSign = &HelpSign("LiftSign", HelpPoint::liftHelpId, Vec3(-20.0f, 0.0f, 0.0f), cues);

        modeGroup = &Make("ModeGroup");
        modeGroup->transform().set_position(modeGroupPlace);
        Trigger(*modeGroup, 2.0f);
        zonePrompt = &Make("ZonePrompt");
        zonePrompt->set_active(false);
        for (int i = 0; i < 10; ++i)
            modeObjects.push_back(&Make("CourseObject" + std::to_string(i)));
        // Gets its prompt and ten objects by index. The prompt begins hidden, so a shown one is
        // the group's doing.
        modeGroup->add<ModeObjectGroup>([this](ModeObjectGroup& g) {
            g.zonePrompt = zonePrompt;
            for (Object* o : modeObjects) g.modeObjects.emplace_back(o);
        });
    }

    /// A help sign: child 0 holds the model (child 0) and the group near it (child 1), which
    /// has its own trigger volume around the sign.
    Object& HelpSign(const std::string& name, int id, const Vec3& at, SoundEffects& cues) {
        Object& sign = Make(name);
        sign.set_tag(std::string(SceneNames::helpPointTag));
        sign.transform().set_position(at);
        Object& holder = Make(name + "Holder", &sign);
        Make(name + "Model", &holder).add<engine::MeshRenderer>();
        Object& near = Make(name + "Near", &holder);
        near.transform().set_position(at);
        // Reaches 2 to each side of the sign. The signs stand at x = -10 and x = -20, so their
        // volumes do not meet, and home lies outside both.
        Trigger(near, 4.0f);
        Object& shown = Make(name + "NearLabel");
        // The group controls a single label object that is not a child of the sign, so it can be
        // checked apart from the model.
        near.add<ProximityGroup>([&](ProximityGroup& g) { g.groupObjects = {&shown}; });
        sign.add<HelpPoint>([&](HelpPoint& h) {
            h.helpId = id;
            h.dialogPanel = panel;
            h.soundEffects = &cues;
        });
        return sign;
    }

    // A table left out here keeps its real text, and a comparison with a cell name then fails. A
    // table that a new test reads has to be added.
    void StampTables() {
        LevelDataTables& t = *tables;
        Stamp(t.obstacleRaceWinComments, "obstacleRaceWinComments");
        Stamp(t.obstacleRaceLoseComments, "obstacleRaceLoseComments");
        Stamp(t.raceWinComments, "raceWinComments");
        Stamp(t.raceLoseComments, "raceLoseComments");
        Stamp(t.checkpointRaceWinComments, "checkpointRaceWinComments");
        Stamp(t.checkpointRaceLoseComments, "checkpointRaceLoseComments");
        Stamp(t.flightWinComments, "flightWinComments");
        Stamp(t.flightLoseComments, "flightLoseComments");
        Stamp(t.jumpDuelWinComments, "jumpDuelWinComments");
        Stamp(t.jumpDuelLoseComments, "jumpDuelLoseComments");
        Stamp(t.crouchDuelWinComments, "crouchDuelWinComments");
        Stamp(t.crouchDuelLoseComments, "crouchDuelLoseComments");
        Stamp(t.crouchDuelBWinComments, "crouchDuelBWinComments");
        Stamp(t.crouchDuelBLoseComments, "crouchDuelBLoseComments");
        Stamp(t.jumpDuelBWinComments, "jumpDuelBWinComments");
        Stamp(t.jumpDuelBLoseComments, "jumpDuelBLoseComments");
        Stamp(t.situpDuelWinComments, "situpDuelWinComments");
        Stamp(t.situpDuelLoseComments, "situpDuelLoseComments");
        // From here the first index is the variant and the second the area, unlike the win and
        // lose tables above, where the row comes first.
        Stamp(t.introLinesObstacleRace, "introLinesObstacleRace");
        Stamp(t.introLinesRace, "introLinesRace");
        Stamp(t.introLinesCheckpointRace, "introLinesCheckpointRace");
        Stamp(t.introLinesJumpDuel, "introLinesJumpDuel");
        Stamp(t.introLinesCrouchDuel, "introLinesCrouchDuel");
        Stamp(t.introLinesCrouchDuelB, "introLinesCrouchDuelB");
        Stamp(t.introLinesJumpDuelB, "introLinesJumpDuelB");
        Stamp(t.introLinesSitupDuel, "introLinesSitupDuel");
        Stamp(t.introLinesFlight, "introLinesFlight");
        // The remaining lists are matched through Entry by a single index, such as
        // "helpLines[102]" for the lift's ride down.
        Stamp(t.challengeLockLines, "challengeLockLines");
        Stamp(t.helpLines, "helpLines");
        Stamp(t.challengeWinLines, "challengeWinLines");
        Stamp(t.challengeLoseLines, "challengeLoseLines");
        Stamp(t.dialogLines, "dialogLines");
    }
};

}  // namespace hosttest
