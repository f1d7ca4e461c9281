/*
 * Builds a complete event scene for tests of the results board, with calls to drive it and to read
 * back what it did. The constructor stores the difficulty, then creates and wires all objects in
 * one world build and leaves the board hidden. A test may adjust thresholds or stored values,
 * calls End to report the outcome and show the board, and then reads the store, the sound log or
 * the labels. On destruction, each log line that is not plain information fails the test.
 */
#pragma once
// The world scene around the results board: the game state, the game manager's object with the
// data sheet, a recording leaderboard and the two rankings, the runner and bird avatars with
// their event controllers, the area's course with its characters, the status display, the
// sounds and the board with its labels and displays.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/game_state_object.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/level_data_tables.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/player_status_hud.h"
#include "game/results/event_result_board.h"
#include "game/results/leader_board.h"
#include "game/results/sound_effects.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/race_ranking.h"
#include "game/state/store_keys.h"
#include "results_fixture.h"

namespace resultstest {

// The real display with its own steps switched off: only its reset is watched here.
struct HudDouble : PlayerStatusHud {
    void on_start() override {}
    void frame_step() override {}
    int resets = 0;
    // Counts the call in place of the real reset, so a test can tell whether and how often it was
    // asked for.
    void Resetcpos() override { ++resets; }
};

// The real flight and body motion with their own steps switched off: the board is tested here.
struct QuietBird : BirdFlight {
    void on_create() override {}
    void on_enable() override {}
    void on_start() override {}
    void physics_step() override {}
};
struct QuietBody : BodyMotionController {
    void on_create() override {}
    void on_start() override {}
    void physics_step() override {}
};

// Mode, area and stage go into the game state, the difficulty into the store. The difficulty is
// also the default for the key-building readers of the scene.
struct BoardOptions {
    int mode = 4;
    int area = 3;
    int stage = 0;
    int difficulty = 0;
    bool bird = false;
};

// Holds the world and plain pointers into it, so the pointers are good only as long as the scene
// lives.
class BoardScene {
public:
    using Object = engine::Object;

    engine::World world;
    BoardOptions options;
    Object* manager = nullptr;
    LevelDataTables* tables = nullptr;
    LeaderBoard* leaderboard = nullptr;
    RaceRanking* raceRanking = nullptr;
    DuelRanking* duelRanking = nullptr;
    Object* runner = nullptr;
    Object* bird = nullptr;
    Object* board = nullptr;
    EventResultBoard* judge = nullptr;
    HudDouble* hud = nullptr;
    std::vector<Object*> characters;

    explicit BoardScene(BoardOptions o) : options(o) {
        // Stored before the build, so that components find the chosen difficulty from their
        // creation on.
        world.store().set_int(StoreKeys::difficulty, o.difficulty);
        world.build([this] { Build(); });
    }
    /// Every judgement runs to its end: nothing was missing on the way.
    ~BoardScene() {
        // The world is still alive in the destructor's body, so its log can be read. ADD_FAILURE
        // does not stop the loop, so each offending line is reported.
        for (const auto& line : world.log().lines())
            if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.text;
    }

    // --- Driving -------------------------------------------------------------------------------
    /// The avatar that runs the event.
    Object& avatar() { return options.bird ? *bird : *runner; }
    EventController& controller() { return *avatar().get_component<EventController>(); }
    BodyMotionController& body() { return *avatar().get_component<BodyMotionController>(); }
    ExerciseRepCounter& rival() {
        // The nine characters serve modes 3 to 11: mode 4 gives index 1, Character1. For a mode
        // outside that range, at() throws instead of reading past the list.
        return *characters.at(static_cast<std::size_t>(options.mode - 3))
                    ->get_component<ExerciseRepCounter>();
    }
    /// The end of the event and, 0.9 s later, the board shown and enabled.
    void End(bool finished = true) {
        // The outcome is reported while the board is still hidden, so it is known before the board
        // is activated. No time is stepped here; a test that needs later frames runs the world
        // itself.
        judge->EventEnded(finished);
        board->set_active(true);
        judge->set_enabled(true);
    }
    void Hide() { board->set_active(false); }

    // --- Reading -------------------------------------------------------------------------------
    engine::Store& store() { return world.store(); }
    // A key that was never written reads as 0, so this cannot tell a stored 0 from no entry.
    int Int(const std::string& key) { return store().get_int(key, 0); }
    // A negative difficulty stands for the scene's own. Passing another one lets a test check that
    // a result was not written under the wrong difficulty.
    int Event(int mode, int area, std::string_view suffix, int difficulty = -1) {
        return Int(StoreKeys::EventKey(mode, area, difficulty < 0 ? options.difficulty : difficulty,
                                       suffix));
    }
    int Tier(int tier, int mode, int area) {
        return Int(StoreKeys::TrophyTierKey(tier, mode, area, options.difficulty));
    }
    int Total(int tier) { return Int(StoreKeys::TrophyTotalKey(tier, options.difficulty)); }
    int Counter(StoreKeys::ModeTexts texts, int mode) {
        return Int(StoreKeys::ModeCounterKey(texts, mode, options.difficulty));
    }
    // The fallback text keeps a table that was never stored apart from one stored as an empty
    // string.
    std::string Table(int mode, int areaOrStage) {
        return store().get_string(StoreKeys::EventKey(mode, areaOrStage, options.difficulty,
                                                      StoreKeys::leaderboardTableSuffix),
                                  "<none>");
    }
    // Keeps the log's order and its repeats, so a test can compare the whole sequence; Played
    // gives just the count of one clip.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const engine::AudioPlay& p : world.service<engine::AudioLog>().plays())
            out.push_back(p.clip);
        return out;
    }
    int Played(std::string_view clip) {
        return static_cast<int>(world.service<engine::AudioLog>().count(clip));
    }
    std::string Text(const EventResultBoard::LabelRef& label) { return label->text(); }
    std::string ChildText(const EventResultBoard::ObjectRef& o) {
        // Index 1 matches WithTextChild, which puts a plain child at 0 and the label after it. An
        // object built otherwise does not suit this reader.
        return o->child(1).get_component<engine::Text>()->text();
    }
    engine::Animator& AnimatorOf(Object& o) { return *o.get_component<engine::Animator>(); }
    void SetThresholds(int mode, int column, float t1, float t2, float t3, int difficulty = -1) {
        // The namespace is spelled out because this member has the same name and would hide the
        // free function.
        resultstest::SetThresholds(*tables, difficulty < 0 ? options.difficulty : difficulty, mode,
                                   column, t1, t2, t3);
    }

private:
    Object& Make(const std::string& name, Object* parent = nullptr) {
        return world.create(name, parent);
    }
    engine::Ref<engine::Text> NewLabel(const std::string& name, Object* parent = nullptr) {
        return engine::Ref<engine::Text>(&Make(name, parent).add<engine::Text>());
    }
    /// One controller for every animator here, with the names the board uses.
    static std::shared_ptr<const engine::AnimatorController> Controller() {
        auto c = std::make_shared<engine::AnimatorController>("results test");
        c->add_bool(std::string(ResultTexts::avatarBoolA))
            .add_bool(std::string(ResultTexts::avatarBoolB));
        c->add_float(std::string(ResultTexts::avatarFloatParam));
        c->add_trigger(std::string(ResultTexts::rivalLostTrigger))
            .add_trigger(std::string(ResultTexts::rivalWonTrigger));
        // The states have no transitions between them, so setting a trigger does not by itself
        // move an animator out of Start.
        for (const char* state : {"Start", "Idle", "Exercise"})
            c->add_state(state).clip_length(1.0f).loop(true);
        c->set_entry("Start");
        return c;
    }
    void AddAnimator(Object& o) { o.add<engine::Animator>().set_controller(controller_); }
    static engine::AudioClipPtr Clip(const char* name) {
        return std::make_shared<engine::AudioClip>(name, 0.5f);
    }
    // This initialiser runs before the constructor's body, so the controller exists by the time
    // Build adds the first animator.
    std::shared_ptr<const engine::AnimatorController> controller_ = Controller();
    /// An object whose child 1 carries a text label.
    Object& WithTextChild(const std::string& name) {
        Object& o = Make(name);
        // The plain child must be made first, to leave index 1 to the label.
        Make(name + "Child0", &o);
        NewLabel(name + "Text", &o);
        return o;
    }

    // Needs the board and the manager to exist already, since it copies both pointers into the
    // event controller.
    Object& Avatar(const std::string& name) {
        Object& a = Make(name);
        a.add<QuietBody>();
        AddAnimator(a);
        a.add<engine::RigidBody>();
        a.add<EventController>([this](EventController& ec) {
            ec.minutesText = NewLabel("Minutes");
            ec.secondsText = NewLabel("Seconds");
            ec.hundredthsText = NewLabel("Hundredths");
            ec.bestRecordText = NewLabel("Best");
            // The five labels share a name but are separate objects, so text written to one does
            // not show in another.
            for (auto* label : {&ec.playerScoreCaption, &ec.otherScoreCaption, &ec.extraHudText,
                                &ec.playerScoreText, &ec.otherScoreText})
                *label = NewLabel("Hud");
            ec.resultBoardObject = board;
            ec.gameManagerObject = manager;
        });
        return a;
    }

    void Build() {
        testsupport::MakeGameStateObject(world, options.mode, options.area, options.stage);

        manager = &Make("GameManager");
        tables = &manager->add<LevelDataTables>();
        leaderboard = &manager->add<LeaderBoard>();
        raceRanking = &manager->add<RaceRanking>();
        duelRanking = &manager->add<DuelRanking>();

        Object& course = Make("Course");
        // The board gets no reference to the course below; the tag is what marks it. The same
        // holds for the status display.
        course.set_tag(std::string(SceneNames::eventCourseTag));
        for (int i = 0; i < 9; ++i) {
            Object& c = Make("Character" + std::to_string(i));
            c.add<ExerciseRepCounter>();
            AddAnimator(c);
            characters.push_back(&c);
        }
        course.add<EventCourse>([this](EventCourse& ec) {
            // Same order as the scene's own list, so that rival() and the course mean the same
            // character by an index.
            for (Object* c : characters) ec.characters.emplace_back(c);
        });

        Object& hudObject = Make("Hud");
        hudObject.set_tag(std::string(SceneNames::hudTag));
        hud = &hudObject.add<HudDouble>();

        Object& soundObject = Make("Sounds");
        soundObject.add<engine::AudioSource>();
        auto& cues = soundObject.add<SoundEffects>([](SoundEffects& s) {
            // Each clip is named after its role, so a test can ask for Played("win") or compare
            // the names from sounds().
            s.winClip = Clip("win"), s.loseClip = Clip("lose"), s.clapClip = Clip("clap");
            s.trophyClip = Clip("trophy"), s.newTimeClip = Clip("newTime");
            s.newLevelClip = Clip("newLevel");
        });

        // The board: children 3..6 are the runner's and the bird's parts, 10..12 the ones the
        // event controller hides; two named children are hidden after a lost count-down run.
        board = &Make("ResultBoard");
        // Creation order fixes the child index, so part i must be made in turn i. Children 7 and 8
        // carry the two special names, and the others are called Part0, Part1 and so on.
        for (int i = 0; i < 13; ++i) {
            const std::string name = i == 7   ? std::string(ResultTexts::lossHiddenChildA)
                                     : i == 8 ? std::string(ResultTexts::lossHiddenChildB)
                                              : "Part" + std::to_string(i);
            Make(name, board);
        }
        Object& trophy = WithTextChild("Trophy");
        Object& trophyImage = Make("TrophyImage");
        trophyImage.add<engine::Image>();
        Object& newRecord = WithTextChild("NewRecord");
        Object& notice = WithTextChild("UnlockNotice");
        Object& grand = Make("GrandUnlock");
        // Hidden at first, so finding one of them active later means that it was shown during the
        // test. The unlock notice is left active.
        for (Object* o : {&trophy, &newRecord, &grand}) o->set_active(false);
        judge = &board->add<EventResultBoard>([&](EventResultBoard& b) {
            b.gameManagerObject = manager;
            b.titleText = NewLabel("Title");
            b.firstLabelText = NewLabel("FirstLabel");
            b.firstValueText = NewLabel("FirstValue");
            b.secondLabelText = NewLabel("SecondLabel");
            b.secondValueText = NewLabel("SecondValue");
            b.trophyObject = &trophy;
            b.trophyImage = &trophyImage;
            b.newRecordObject = &newRecord;
            b.unlockNotice = &notice;
            b.grandUnlockObject = &grand;
            b.soundEffects = &cues;
        });

        // The avatars come after the board because their event controllers point to it, and the
        // board in turn points to them. That is why its two avatar references are filled in last,
        // outside its set-up above.
        runner = &Avatar(std::string(SceneNames::runnerAvatarName));
        bird = &Avatar(std::string(SceneNames::birdAvatarName));
        bird->add<QuietBird>();
        // The runner stays active in either case; the option adds the bird and makes avatar()
        // return it.
        bird->set_active(options.bird);
        judge->runnerAvatar = runner;
        judge->birdAvatar = bird;
        // Hidden only when the wiring is complete; End makes it active again.
        board->set_active(false);
    }
};

}  // namespace resultstest
