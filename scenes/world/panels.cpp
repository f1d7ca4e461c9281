// The world's panels: the results board, the pause panel, the event intro, the in-world menu
// panel, the hosts' dialog, the fader, the countdown digits and each avatar's event display.
// Panels stand in the world (the event controller places them in front of the avatar); their
// controls are buttons on the scene's canvas, found by their names. The event displays and the
// countdown are laid over the screen, where a runner glances at them.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh.h"
#include "game/results/dialog_texts.h"
#include "game/results/event_dialog.h"
#include "game/results/event_result_board.h"
#include "game/menus/next_event_control.h"
#include "game/menus/ui_fader.h"
#include "game/player/body_motion_controller.h"
#include "game/results/result_texts.h"
#include "game/results/sound_effects.h"
#include "game/state/event_controller.h"
#include "game/state/level_end_loader.h"
#include "scenes/stages.h"
#include "scenes/ui_parts.h"
#include "scenes/world/scene_components.h"
#include "scenes/world/world_build.h"
#include "scenes/world/world_scene.h"

namespace scenes::world {

namespace {

using N = WorldNames;

constexpr int kBoardChildren = 13;
constexpr int kPauseEntries = 18;
/// Seconds a lap, round or finish banner and a word of encouragement stay up.
constexpr float kBannerShown = 3.0f;

std::shared_ptr<const engine::AnimatorController> FaderController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("fader");
        for (std::string_view state : {std::string_view(DialogTexts::fadeStateName), std::string_view("FadeOut")})
            c->add_state(std::string(state)).clip_length(1.0f);
        c->add_state("Clear").clip_length(1.0f).loop(true);
        c->add_transition(std::string(DialogTexts::fadeStateName), "Clear").exit_time(1.0f);
        c->set_entry("Clear");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

/// Where a label stands over the screen: `anchor` is the point of the screen it keeps to (0..1
/// across and up), `at` its centre from there in screen units.
struct Spot {
    engine::Vec2 anchor, at, size;
    int font;
};

namespace spots {
constexpr engine::Vec2 kTop{0.5f, 1.0f}, kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kMiddle{0.5f, 0.5f};
// The clock's minutes, seconds and hundredths side by side at the top.
constexpr Spot kMinutes{kTop, {-46.0f, -32.0f}, {36.0f, 36.0f}, 28};
constexpr Spot kSeconds{kTop, {0.0f, -32.0f}, {36.0f, 36.0f}, 28};
constexpr Spot kHundredths{kTop, {46.0f, -32.0f}, {36.0f, 36.0f}, 28};
constexpr Spot kExtra{kTop, {0.0f, -64.0f}, {420.0f, 24.0f}, 18};
constexpr float kLapTop = -90.0f, kLapStep = 22.0f;
constexpr Spot kPlayerCaption{kTopLeft, {120.0f, -24.0f}, {220.0f, 22.0f}, 16};
constexpr Spot kPlayerScore{kTopLeft, {120.0f, -50.0f}, {220.0f, 30.0f}, 26};
constexpr Spot kBestCaption{kTopLeft, {120.0f, -80.0f}, {220.0f, 20.0f}, 14};
constexpr Spot kBest{kTopLeft, {120.0f, -100.0f}, {220.0f, 22.0f}, 18};
constexpr Spot kOtherCaption{kTopRight, {-120.0f, -24.0f}, {220.0f, 22.0f}, 16};
constexpr Spot kOtherScore{kTopRight, {-120.0f, -50.0f}, {220.0f, 30.0f}, 26};
constexpr Spot kBanner{kMiddle, {0.0f, 120.0f}, {900.0f, 56.0f}, 40};
constexpr Spot kEncouragement{kMiddle, {0.0f, 64.0f}, {900.0f, 34.0f}, 26};
constexpr Spot kCountdown{kMiddle, {0.0f, 40.0f}, {320.0f, 120.0f}, 80};
}  // namespace spots

void Place(engine::Text& label, const Spot& spot) {
    auto& rect = label.object().add<engine::RectTransform>();
    rect.set_anchors(spot.anchor, spot.anchor);
    rect.set_size(spot.size);
    rect.set_anchored_position(spot.at);
    label.set_font_size(spot.font);
}

/// An element covering the whole of its parent's rectangle.
void Cover(engine::Object& o) {
    auto& rect = o.add<engine::RectTransform>();
    rect.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.set_size_delta({0.0f, 0.0f});
}

/// The screen's own canvas for the displays that follow the player's eyes, over the world.
engine::Object& HeadsUp(engine::World& w) {
    engine::Object& o = w.create("Heads-up display");
    auto& canvas = o.add<engine::Canvas>();
    canvas.set_sort_order(1);
    canvas.set_min_text_pixels(9.0f);
    return o;
}

engine::Button& Control(WorldBuild& b, const std::string& name, engine::Object& parent, const std::string& caption) {
    return AddButton(b.world, name, parent, caption, {0.0f, 0.0f});
}

/// One avatar's event display; the bird's labels carry the bird's prefix.
EventDisplay Display(WorldBuild& b, engine::Object& parent, const std::string& prefix) {
    engine::World& w = b.world;
    auto label = [&](const char* name) { return engine::Ref<engine::Text>(&WorldLabel(w, prefix + name, parent)); };
    EventDisplay d;
    d.minutes = label(N::timerMinutes);
    d.seconds = label(N::timerSeconds);
    d.hundredths = label(N::timerHundredths);
    d.playerScore = label(N::playerScore);
    d.otherScore = label(N::otherScore);
    d.playerCaption = label(N::playerCaption);
    d.otherCaption = label(N::otherCaption);
    d.extra = label("Extra line");
    d.banner = label(N::banner);
    d.encouragement = label(N::encouragement);
    d.encouragement->object().set_active(false);
    // A banner or a word of encouragement is read and goes, so that the next one shows anew.
    for (const auto& shown : {d.banner, d.encouragement})
        shown->object().add<UiFader>([](UiFader& f) {
            f.hideOnly = true;
            f.fadeTime = kBannerShown;
        });
    d.bestCaption = label("Best caption");
    d.best = label("Best record");
    for (int i = 1; i <= 3; ++i) d.lapLines.emplace_back(label(("Lap " + std::to_string(i)).c_str()));
    using namespace spots;
    for (auto [text, spot] : {std::pair{d.minutes, kMinutes}, {d.seconds, kSeconds}, {d.hundredths, kHundredths},
                              {d.extra, kExtra}, {d.playerCaption, kPlayerCaption}, {d.playerScore, kPlayerScore},
                              {d.bestCaption, kBestCaption}, {d.best, kBest}, {d.otherCaption, kOtherCaption},
                              {d.otherScore, kOtherScore}, {d.banner, kBanner}, {d.encouragement, kEncouragement}})
        Place(*text, spot);
    for (std::size_t i = 0; i < d.lapLines.size(); ++i)
        Place(*d.lapLines[i], {kTop, {0.0f, kLapTop - kLapStep * static_cast<float>(i)}, {320.0f, 22.0f}, 16});
    return d;
}

void BuildResultBoard(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& board = Make(w, N::resultBoard, b.canvas);
    b.resultBoard = &board;
    // Children 3 and 5 hold the runner's controls, 4 and 6 the bird's; 7 and 8 are the next
    // event's control and caption, hidden after a lost count-down run; 10 to 12 are the notices
    // of a new best, an unlock and the grand unlock, which the board shows as the run earns them
    // and the way out of the board hides again.
    for (int i = 0; i < kBoardChildren; ++i) {
        if (i == 10) WithTextChild(w, N::boardNewRecord, board);
        else if (i == 11) WithTextChild(w, N::boardUnlock, board);
        else if (i == 12) Make(w, "Board grand unlock", &board);
        else Make(w, i == 7 ? std::string(ResultTexts::lossHiddenChildA)
                     : i == 8 ? std::string(ResultTexts::lossHiddenChildB)
                              : "Board part " + std::to_string(i), &board);
    }
    engine::Object& values = board.child(1);
    auto label = [&](const char* name) { return engine::Ref<engine::Text>(&WorldLabel(w, name, values)); };
    engine::Object& trophy = WithTextChild(w, N::boardTrophy, board.child(2));
    engine::Object& trophyImage = Make(w, "Board trophy image", &trophy);
    trophyImage.add<engine::Image>().set_raycast_target(false);
    engine::Object& newRecord = board.child(10);
    engine::Object& notice = board.child(11);
    engine::Object& grand = board.child(12);
    for (engine::Object* o : {&trophy, &newRecord, &notice, &grand}) o->set_active(false);

    auto& judge = board.add<EventResultBoard>();
    judge.gameManagerObject = b.gameManager;
    judge.titleText = engine::Ref<engine::Text>(&WorldLabel(w, N::boardTitle, board.child(0)));
    judge.firstLabelText = label(N::boardFirstLabel);
    judge.firstValueText = label(N::boardFirstValue);
    judge.secondLabelText = label(N::boardSecondLabel);
    judge.secondValueText = label(N::boardSecondValue);
    judge.trophyObject = trophy;
    judge.trophyImage = trophyImage;
    judge.newRecordObject = newRecord;
    judge.unlockNotice = notice;
    judge.grandUnlockObject = grand;
    judge.soundEffects = engine::Ref<SoundEffects>(b.sounds);
    judge.runnerAvatar = b.runner;
    judge.birdAvatar = b.bird;
    judge.set_enabled(false);
    board.set_active(false);
}

void BoardControls(WorldBuild& b) {
    engine::Object& board = *b.resultBoard;
    auto& runner = *b.runner->get_component<EventController>();
    auto& bird = *b.bird->get_component<EventController>();
    auto& loader = *b.menuPanel->get_component<LevelEndLoader>();
    for (auto [group, controller] : {std::pair{3, &runner}, std::pair{4, &bird}}) {
        Control(b, N::boardExit, board.child(group), "Free roam").on_click.add(*controller, "Exitevent");
        Control(b, N::boardRestart, board.child(group), "Again").on_click.add(*controller, "Restartevent");
    }
    // The board has banked the run: the way to the menu has nothing left to bank.
    for (int group : {5, 6}) Control(b, N::boardMenu, board.child(group), "Main menu").on_click.add(loader, "LoadN");
    auto& next = board.add<NextEventControl>();
    next.runnerController = runner;
    next.birdController = bird;
    next.stageCounts = kStageCounts;
    Control(b, N::boardNext, board.child(7), "Next event").on_click.add(next, "Next");
    WorldLabel(b.world, "Board next event caption", board.child(8), "Next event");
    next.controls = {engine::Ref<engine::Object>(&board.child(7)), engine::Ref<engine::Object>(&board.child(8))};
}

void BuildPausePanel(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& panel = Make(w, N::pausePanel, b.canvas);
    b.pausePanel = &panel;
    engine::Object& frame = Make(w, "Pause frame", &panel);
    engine::Object& list = Make(w, "Pause entries", &frame);
    for (int i = 0; i < kPauseEntries; ++i) Make(w, "Pause entry " + std::to_string(i), &list);
    WorldLabel(w, "Pause: Title", list.child(0), "Paused");
    panel.set_active(false);
}

void PauseControls(WorldBuild& b) {
    engine::Object& list = b.pausePanel->child(0).child(0);
    auto& runner = *b.runner->get_component<EventController>();
    auto& bird = *b.bird->get_component<EventController>();
    auto& loader = *b.menuPanel->get_component<LevelEndLoader>();
    // Entries 9, 11, 13 and 16 are the runner's (13 and 11 also in free roam); 8, 12, 14 and 17
    // the bird's.
    Control(b, N::pauseExit, list.child(9), "Leave event").on_click.add(runner, "Exitevent");
    Control(b, N::pauseMenu, list.child(11), "Main menu").on_click.add(loader, "LoadM");
    Control(b, N::pauseResume, list.child(13), "Resume").on_click.add(runner, "UnpauseTime");
    WorldLabel(b.world, "Pause runner note", list.child(16), "Keep jogging when you resume");
    Control(b, N::pauseResume, list.child(8), "Resume").on_click.add(bird, "UnpauseTime");
    Control(b, N::pauseMenu, list.child(12), "Main menu").on_click.add(loader, "LoadM");
    Control(b, N::pauseExit, list.child(14), "Leave flight").on_click.add(bird, "Exitevent");
    WorldLabel(b.world, "Pause bird note", list.child(17), "Flap to fly on when you resume");
}

void BuildIntro(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& intro = Make(w, N::intro, b.canvas);
    b.intro = &intro;
    WorldLabel(w, "Intro: Title", intro, "Ready?");
    intro.set_active(false);
}

void IntroControls(WorldBuild& b) {
    engine::Object& intro = *b.intro;
    engine::Ref<engine::Object> panel(&intro);
    auto hide = [panel] {
        if (panel) panel->set_active(false);
    };
    auto& runner = *b.runner->get_component<EventController>();
    auto& bird = *b.bird->get_component<EventController>();
    auto& start = Control(b, N::introStart, intro, "Start");
    start.on_click.add(runner, "Starttimer");
    start.on_click.add(hide);
    auto& fly = Control(b, N::introStartFlight, intro, "Start flight");
    fly.on_click.add(bird, "Starttimer");
    fly.on_click.add(hide);
    auto& parts = intro.add<AvatarParts>();
    parts.runnerParts = {engine::Ref<engine::Object>(&start.object())};
    parts.birdParts = {engine::Ref<engine::Object>(&fly.object())};
}

void BuildMenuPanel(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& panel = Make(w, N::menuPanel, b.canvas);
    b.menuPanel = &panel;
    auto& loader = panel.add<LevelEndLoader>();
    loader.bodyMotion = b.runner->get_component<BodyMotionController>();
    loader.fader = *b.fader;
    panel.set_active(false);
}

void MenuPanelControls(WorldBuild& b) {
    engine::Object& panel = *b.menuPanel;
    auto& loader = *panel.get_component<LevelEndLoader>();
    Control(b, N::menuPanelMenu, panel, "Main menu").on_click.add(loader, "LoadM");
    Control(b, N::menuPanelTitle, panel, "Title screen").on_click.add(loader, "LoadE");
    // "Free roam" leaves the event of the avatar that played it.
    auto& parts = panel.add<AvatarParts>();
    for (auto [avatar, list] : {std::pair{b.runner, &parts.runnerParts}, std::pair{b.bird, &parts.birdParts}}) {
        auto& exit = Control(b, N::menuPanelExit, panel, "Free roam");
        exit.on_click.add(*avatar->get_component<EventController>(), "Exitevent");
        list->emplace_back(&exit.object());
    }
}

void BuildFader(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& fader = Make(w, "Fader", b.canvas);
    b.fader = &fader;
    engine::Object& veil = Make(w, "Fader veil", &fader);
    veil.add<engine::Image>().set_raycast_target(false);
    veil.add<engine::Animator>().set_controller(FaderController());
    // Each time the fader is shown again the veil clears over a second.
    veil.add<UiFader>([](UiFader& f) { f.fadeMode = 2; });
}

void BuildCountdown(WorldBuild& b, engine::Object& hud) {
    engine::World& w = b.world;
    b.countdownRoot = &Make(w, "Countdown", &hud);
    Cover(*b.countdownRoot);
    for (int i = 0; i <= 3; ++i) {
        engine::Object& digit = Make(w, N::countdownDigit + std::to_string(i), b.countdownRoot);
        Cover(digit);
        Place(WorldLabel(w, N::countdownDigit + std::to_string(i) + " text", digit, i == 0 ? "GO!" : std::to_string(i)),
              spots::kCountdown);
        // A digit is up for the fader's short wait (0.9 s).
        digit.add<UiFader>([](UiFader& f) {
            f.hideOnly = true;
            f.fadeMode = 1;
        });
        digit.set_active(false);
        b.countdownDigits.push_back(&digit);
    }
}

void BuildDialog(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& panel = Make(w, N::dialogPanel, b.canvas);
    b.dialogPanel = &panel;
    // Child 0 holds the controls: 0 start, 1 the lift's ride, 2 close, 3 the race direction.
    engine::Object& controls = Make(w, "Dialog controls", &panel);
    engine::Object& startSlot = Make(w, "Dialog start slot", &controls);
    auto& ride = Control(b, N::dialogRide, controls, "");
    ride.object().set_active(false);
    engine::Object& closeSlot = Make(w, "Dialog close slot", &controls);
    engine::Object& direction = Make(w, "Dialog direction", &controls);
    direction.set_active(false);
    engine::Object& indicator = Make(w, "Dialog open indicator", &panel);
    auto& title = Make(w, N::dialogTitle, &panel).add<engine::TextMesh>();
    auto& line = Make(w, N::dialogLine, &panel).add<engine::TextMesh>();

    auto& dialog = panel.add<EventDialog>();
    dialog.player = b.runner;
    dialog.birdAvatar = b.bird;
    dialog.dialogFader = b.fader;
    dialog.eventIntro = b.intro;
    dialog.resultBoardObject = b.resultBoard;
    dialog.openIndicator = indicator;
    dialog.directionChoice = direction;
    dialog.soundEffects = engine::Ref<SoundEffects>(b.sounds);
    dialog.dialogTitleText = title;
    dialog.dialogLineText = line;
    dialog.minutesText = b.runnerDisplay.minutes;
    dialog.secondsText = b.runnerDisplay.seconds;
    dialog.hundredthsText = b.runnerDisplay.hundredths;
    dialog.gameManagerObject = b.gameManager;
    dialog.preEventObject = Make(w, "Before the event", b.canvas);

    auto& start = Control(b, N::dialogStart, startSlot, "Start");
    start.on_click.add(dialog, "Loadevents");
    // Shown by a host's offer of an open event; a help sign offers none.
    start.object().set_active(false);
    ride.on_click.add(dialog, "Loadevents");
    dialog.startButton = start;
    Control(b, N::dialogClose, closeSlot, "Close").on_click.add(dialog, "CloseTalk");
    Control(b, N::dialogForward, direction, "Forward").on_click.add(dialog, "Ngame");
    Control(b, N::dialogReverse, direction, "Reverse").on_click.add(dialog, "Rgame");
    panel.set_active(false);
}

}  // namespace

void BuildPanels(WorldBuild& b) {
    engine::World& w = b.world;
    BuildFader(b);
    engine::Object& hud = HeadsUp(w);
    BuildCountdown(b, hud);
    engine::Object& display = Make(w, "Event display", &hud);
    Cover(display);
    b.runnerDisplay = Display(b, display, "");
    b.birdDisplay = Display(b, display, N::birdPrefix);
    b.eventObject = &Make(w, "Event marks", b.canvas);
    b.eventObject->set_active(false);
    b.exitObject = &Make(w, "Leaving the event", b.canvas);
    b.exitObject->set_active(false);
    BuildResultBoard(b);
    BuildPausePanel(b);
    BuildIntro(b);
    BuildMenuPanel(b);
    BuildDialog(b);
}

void BuildPanelControls(WorldBuild& b) {
    BoardControls(b);
    PauseControls(b);
    IntroControls(b);
    MenuPanelControls(b);
}

}  // namespace scenes::world
