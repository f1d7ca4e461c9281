/*
 * Turns the state of the running game into transcript lines by comparing each frame with the one
 * before. after_frame() first looks up the watched objects again if the active scene has changed,
 * then runs the watchers, which mostly speak when something appears or its text changes. Those
 * watchers, the helper watches and the pointer service all end in say(), which filters by detail
 * and prints text or JSON. Engine log lines come in separately through log_line(), and boardTold_
 * links the two paths so that a results board is opened and closed once.
 */
#include "app/transcript.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "app/transcript_labels.h"
#include "app/transcript_names.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/menus/advert_scheduler.h"
#include "game/results/event_result_board.h"
#include "game/results/leader_board.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "scenes/world/world_scene.h"

namespace app {

namespace {

using N = scenes::WorldNames;

constexpr std::string_view kSceneLoaded = "scene loaded: ";

/// The text of a labelled object's child 1 (the board's trophy and notices).
std::string ChildText(const engine::Object& o) { return o.child_count() > 1 ? LabelText(o.child(1)) : std::string(); }

/// A text as it stands in a line's form: braces doubled.
std::string Escaped(std::string_view text) {
    // Captions become part of a line's form, where a single brace would open a field: "a{b" has to
    // go in as "a{{b" to print as it was.
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '{' || c == '}') out += c;
    }
    return out;
}

/// A field's name for tools: letters and digits, the rest as underscores.
std::string FieldKey(std::string_view text) {
    std::string out;
    // The cast matters because isalnum is undefined for negative char values, which bytes of
    // non-ASCII text can be. "other score" becomes "other_score".
    for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// An object that is not found reads as an empty text, which the board's value rows treat like a
// blank label.
std::string Shown(engine::World& world, const char* name) {
    auto o = world.find(name);
    return o ? LabelText(*o) : std::string();
}

// Said from log_line(), find_scene_objects() and watch_board(), each time under boardTold_, so
// whichever notices first tells it and the others stay silent.
Line BoardClosed() { return Line("board_closed", "results board closed"); }

}  // namespace

Transcript::Transcript(engine::World& world, std::ostream& out, std::ostream& err, Detail detail, Format format)
    : world_(world), out_(out), err_(err), detail_(detail), format_(format),
      pointers_(world.service<PointerWatch>()) {
    // The sink captures `this`, so it must not outlive the transcript; the destructor replaces it
    // with an empty one.
    pointers_.set_sink([this](const Line& line, Detail least) { say(line, least); });
}

Transcript::~Transcript() { pointers_.set_sink({}); }

std::string Transcript::stamp(double time) { return fmt::format("[{:8.2f}]", time); }

void Transcript::say(const Line& line, Detail least) {
    // A line passes when the chosen detail is at least `least`, so one marked Quiet is printed at
    // every setting.
    if (detail_ < least) return;
    const double time = world_.time().time;
    if (format_ == Format::JsonLines) out_ << line.json(time) << '\n';
    else out_ << stamp(time) << ' ' << line.text() << '\n';
}

void Transcript::log_line(const engine::LogLine& line) {
    const std::string_view text = line.text;
    // rfind with position 0 tests only the start of the text, so this is a prefix check and not a
    // search.
    if (text.rfind(kSceneLoaded, 0) == 0) {
        // The board of the scene left goes with it.
        if (boardTold_) say(BoardClosed());
        // Cleared here so that find_scene_objects(), which runs on the next frame with a new scene
        // id, does not tell the closing a second time.
        boardTold_ = false;
        say(Line("scene", "scene loaded: {name}").with("name", text.substr(kSceneLoaded.size())));
        return;
    }
    // Problems are the engine's, not the player's: they go to standard error, and into the
    // transcript only when every log line is asked for.
    if (line.level != engine::LogLevel::Info) {
        const bool error = line.level == engine::LogLevel::Error;
        const Line problem = Line(error ? "error" : "warning", error ? "error: {text}" : "warning: {text}")
                                 .with("text", line.text);
        // Written straight to the error stream, past the detail filter and in text form even when
        // the transcript itself is JSON Lines.
        err_ << stamp(world_.time().time) << ' ' << problem.text() << '\n';
        say(problem, Detail::Verbose);
        return;
    }
    say(Line("log", "log: {text}").with("text", line.text), Detail::Verbose);
}

// --- Finding what to watch ---------------------------------------------------------------------

void Transcript::find_scene_objects() {
    // Covers a scene change that reaches after_frame() before any scene line has come through
    // log_line().
    if (boardTold_) say(BoardClosed());
    sceneId_ = world_.scenes().active_id();
    // Takes the first object with the name. If there is none the reference stays empty, and the
    // watchers treat that as not shown, so a scene may lack any of these objects.
    auto any = [&](const std::string& name) {
        Watched w;
        for (engine::Object* o : world_.all_objects())
            if (o->name() == name) {
                w.object = o;
                break;
            }
        return w;
    };
    digits_.clear();
    // The index in digits_ is the digit itself, which watch_countdown() relies on: entry 3 tells
    // "countdown: 3" and entry 0 tells "go!".
    for (int i = 0; i <= 3; ++i) digits_.push_back(any(N::countdownDigit + std::to_string(i)));
    avatars_.clear();
    // Both avatars use the same label names; the bird's carry a prefix and the runner's prefix is
    // empty.
    for (auto [name, prefix, who] : {std::tuple{SceneNames::runnerAvatarName, std::string(), "runner"},
                                     std::tuple{SceneNames::birdAvatarName, std::string(N::birdPrefix), "bird"}}) {
        Watched avatar = any(std::string(name));
        // A scene without this avatar gets no entry, so the per-avatar watchers skip it
        // altogether.
        if (!avatar.object) continue;
        Avatar a;
        a.controller = avatar.object->get_component<EventController>();
        a.prefix = prefix;
        a.who = who;
        a.banner = any(prefix + N::banner);
        a.encouragement = any(prefix + N::encouragement);
        avatars_.push_back(a);
    }
    // Each assignment also resets wasActive and lastText, so a panel already open when the scene
    // starts counts as newly opened and is told.
    dialog_ = any(N::dialogPanel);
    dialogTitle_ = any(N::dialogTitle);
    dialogLine_ = any(N::dialogLine);
    intro_ = any(N::intro);
    pause_ = any(N::pausePanel);
    board_ = any(N::resultBoard);
    areaBanner_ = any(N::areaBanner);
    menuPanel_ = any(N::menuPanel);
    boardTold_ = false;
    adverts_ = world_.find_object_of_type<AdvertScheduler>();
    // Starts from the present count, so adverts shown before this scene was looked at are not told
    // again.
    advertsTold_ = adverts_ ? adverts_->advertsShown : 0;
    // sounds_ is not reset with the others; what it holds carries over from scene to scene until
    // finish().
    menus_.reset(world_);
    looks_.reset();
    freeRoam_.reset(world_);
    lighting_.reset();
    props_.reset(world_);
    diagnostics_.reset(world_);
    boards_.reset(world_);
    sky_.reset(world_);
}

// --- Each frame --------------------------------------------------------------------------------

void Transcript::after_frame() {
    // Must come before the watchers, since they work on references found for one scene. sceneId_
    // starts at -1, so the first frame with any other id does the first lookup.
    if (world_.scenes().active_id() != sceneId_) find_scene_objects();
    // The order of these calls is the order of the lines when several things change in the same
    // frame.
    watch_countdown();
    watch_area_banner();
    for (Avatar& a : avatars_) {
        watch_labels(a);
        watch_best(a);
        watch_timer(a);
    }
    watch_dialog();
    watch_panels();
    watch_advert();
    watch_board();
    // The helper watches print through this callback, so their lines pass the same detail filter
    // and get the same stamp as the transcript's own.
    const Say told = [this](const Line& line, Detail least) { say(line, least); };
    menus_.after_frame(world_, told);
    looks_.after_frame(world_, told);
    freeRoam_.after_frame(world_, told);
    props_.after_frame(world_, told);
    boards_.after_frame(world_, told);
    sky_.after_frame(world_, told);
    sounds_.after_frame(world_, told);
    lighting_.after_frame(world_, told);
    diagnostics_.after_frame(world_, told);
}

std::string Transcript::event_place() const {
    auto state = world_.find_object_of_type<GameState>();
    // Without a GameState the place is empty and the intro line simply names no event.
    return state ? EventPlace(state->gameMode, state->area, state->stage) : std::string();
}

void Transcript::watch_countdown() {
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        Watched& d = digits_[i];
        const bool active = d.object && d.object->active_in_hierarchy();
        // Only the change from hidden to shown speaks, so a digit that stays up for many frames
        // gives one line.
        if (active && !d.wasActive)
            say(Line("countdown", i == 0 ? "countdown: go!" : "countdown: {digit}").with("digit", i));
        d.wasActive = active;
    }
}

// A label tells each time it comes into view, and each time its text changes while in view.
void Transcript::watch_labels(Avatar& a) {
    for (auto [w, what] : {std::pair{&a.banner, "banner"}, std::pair{&a.encouragement, "encouragement"}}) {
        // An empty text stands for out of view. That clears wasActive below, so a banner that
        // hides and comes back with the same words is told again.
        const std::string text = w->object ? ShownText(*w->object) : std::string();
        if (!text.empty() && (!w->wasActive || text != w->lastText))
            say(Line(what, std::string(what) + ": {text}").with("text", text).with("avatar", a.who));
        w->wasActive = !text.empty();
        w->lastText = text;
    }
}

void Transcript::watch_area_banner() {
    const std::string text = areaBanner_.object ? ShownText(*areaBanner_.object) : std::string();
    if (!text.empty() && (!areaBanner_.wasActive || text != areaBanner_.lastText)) {
        auto state = world_.find_object_of_type<GameState>();
        // The state counts areas from 0 and players from 1, so area 0 is told as 1. A told area of
        // 0 means there was no GameState.
        const int area = state ? state->area + 1 : 0;
        say(Line("area_banner", "banner: {name} (area {area})").with("name", text).with("area", area));
    }
    areaBanner_.wasActive = !text.empty();
    areaBanner_.lastText = text;
}

// Once a second of the shown time: the timer and, beside it, whatever scores the display shows
// at that moment, each under its caption ("place 2, lap 1", "you 4, rival 3").
void Transcript::watch_timer(Avatar& a) {
    if (!a.controller || !a.controller->object().active_in_hierarchy()) return;
    const EventController& c = *a.controller;
    const std::string minutes = ShownText(c.minutesText), seconds = ShownText(c.secondsText);
    if (minutes.empty() || seconds.empty()) {
        // Forgetting the last second makes the timer speak as soon as it is back, even if it
        // returns showing the same seconds.
        a.lastSeconds.clear();
        return;
    }
    // Comparing the seconds' text is what limits this to one line per shown second: at 60 frames a
    // second, about 59 of them stop here. Minutes need no check, as they turn together with the
    // seconds.
    if (seconds == a.lastSeconds) return;
    a.lastSeconds = seconds;
    const bool event = c.eventRunning;
    // The form and its fields are built side by side, since which scores are on display is known
    // only now. Each name put in braces needs a field of the same name.
    std::string form = event ? "time {time}" : "stopwatch {time}";
    std::vector<std::pair<std::string, std::string>> fields = {{"time", minutes + ":" + seconds}};
    for (auto [caption, score, fallback] : {std::tuple{&c.playerScoreCaption, &c.playerScoreText, "score"},
                                            std::tuple{&c.otherScoreCaption, &c.otherScoreText, "other score"}}) {
        const std::string value = ShownText(*score);
        // A score that is not on display adds neither text nor field.
        if (value.empty()) continue;
        std::string name = Lowered(ShownText(*caption));
        if (name.empty()) name = fallback;
        // With no caption and a value of 3, the second score adds ", other score {other_score}"
        // and the field other_score = 3, which prints as "other score 3".
        form += ", " + Escaped(name) + " {" + FieldKey(name) + "}";
        fields.emplace_back(FieldKey(name), value);
    }
    if (const std::string extra = ShownText(c.extraHudText); !extra.empty()) {
        form += ", {extra}";
        fields.emplace_back("extra", extra);
    }
    Line line(event ? "hud" : "stopwatch", form);
    for (auto& [name, value] : fields) line.with(name, value);
    // A stopwatch runs outside events, where a line every second would crowd out the rest, so it
    // needs the verbose setting.
    say(line.with("avatar", a.who), event ? Detail::Normal : Detail::Verbose);
}

// The best record the display shows beside the timer, once when an event starts.
void Transcript::watch_best(Avatar& a) {
    if (!a.controller || !a.controller->object().active_in_hierarchy()) return;
    const EventController& c = *a.controller;
    const std::string best = ShownText(c.bestRecordText);
    // Speaks when the text appears or changes. Once the record leaves the display lastBest becomes
    // empty, so the same record is told again at its next showing.
    if (!best.empty() && best != a.lastBest) {
        std::string caption = Lowered(ShownText(c.bestRecordCaption));
        if (caption.empty()) caption = "best";
        say(Line("hud_best", caption + " {best}").with("best", best).with("avatar", a.who));
    }
    a.lastBest = best;
}

void Transcript::watch_dialog() {
    const bool open = dialog_.object && dialog_.object->active_in_hierarchy();
    if (!open) {
        // The last title and line may stay as they are: a cleared wasActive is enough to make the
        // next opening tell everything.
        dialog_.wasActive = false;
        return;
    }
    const std::string title = dialogTitle_.object ? LabelText(*dialogTitle_.object) : "";
    const std::string line = dialogLine_.object ? LabelText(*dialogLine_.object) : "";
    // A new opening, title or line tells both: the host's comment may keep the offer's title.
    if (!dialog_.wasActive || title != dialogTitle_.lastText || line != dialogLine_.lastText) {
        // An empty title or line is left out, but the controls are still told, so a dialog of
        // buttons alone does not go unnoticed.
        if (!title.empty()) say(Line("dialog", "dialog: {title}").with("title", title));
        if (!line.empty()) say(Line("dialog_line", "  \"{line}\"").with("line", line));
        tell_controls(dialog_, "dialog");
    }
    dialogTitle_.lastText = title;
    dialogLine_.lastText = line;
    dialog_.wasActive = true;
}

void Transcript::watch_advert() {
    if (!adverts_) return;
    // Compares counts rather than visibility: going from 2 to 4 between two frames still gives a
    // single line.
    if (adverts_->advertsShown > advertsTold_) say(Line("advert", "advert shown"));
    advertsTold_ = adverts_->advertsShown;
}

void Transcript::watch_panels() {
    const bool intro = intro_.object && intro_.object->active_in_hierarchy();
    // The panels here all follow one pattern: act on the change against wasActive, then store the
    // new state. Storing first would hide every change.
    if (intro && !intro_.wasActive) {
        say(Line("intro", "intro: {event}, ready? (start when you are)").with("event", event_place()));
        tell_controls(intro_, "intro");
    }
    intro_.wasActive = intro;
    const bool paused = pause_.object && pause_.object->active_in_hierarchy();
    if (paused && !pause_.wasActive) {
        say(Line("pause", "paused"));
        tell_controls(pause_, "pause");
    }
    // Told only when the panel closes within its scene. Leaving the scene while paused tells no
    // resume, because the new lookup starts with wasActive false.
    if (!paused && pause_.wasActive) say(Line("resume", "resumed"));
    pause_.wasActive = paused;
    const bool menu = menuPanel_.object && menuPanel_.object->active_in_hierarchy();
    if (menu && !menuPanel_.wasActive) tell_controls(menuPanel_, "menu panel", "menu panel: {controls}");
    menuPanel_.wasActive = menu;
}

void Transcript::watch_board() {
    const bool shown = board_.object && board_.object->active_in_hierarchy();
    if (!shown) {
        // A board that was hidden before its results were told closes without a line.
        if (boardTold_) say(BoardClosed());
        boardTold_ = false;
        return;
    }
    auto judge = board_.object->get_component<EventResultBoard>();
    // The values are read only after the judging is done, so the lines show the outcome. Until
    // then each frame comes back here and tries again; afterwards boardTold_ keeps the board from
    // being told twice.
    if (boardTold_ || !judge || !judge->enabled() || judge->JudgementDue()) return;
    boardTold_ = true;
    tell_board();
    tell_stored();
}

void Transcript::tell_board() {
    // The board's texts are looked up by name at this moment, not kept from the scene's start.
    // Quiet keeps them in even the shortest transcript.
    say(Line("board", "results board: {title}").with("title", Shown(world_, N::boardTitle)), Detail::Quiet);
    for (auto [label, value] : {std::pair{N::boardFirstLabel, N::boardFirstValue},
                                std::pair{N::boardSecondLabel, N::boardSecondValue}}) {
        const std::string l = Shown(world_, label), v = Shown(world_, value);
        // A row is dropped only when both label and value are blank; one of them alone is still
        // worth a line.
        if (!l.empty() || !v.empty())
            say(Line("board_value", "  {label}: {value}").with("label", l).with("value", v), Detail::Quiet);
    }
    for (auto [name, what] : {std::pair{N::boardTrophy, "trophy"}, std::pair{N::boardNewRecord, "record"},
                              std::pair{N::boardUnlock, "unlocked"}}) {
        auto o = world_.find(name);
        if (o && !ChildText(*o).empty())
            say(Line("board_notice", "  {notice}: {text}").with("notice", what).with("text", ChildText(*o)),
                Detail::Quiet);
    }
    // "none" is told when no trophy object is found. One that is found but has no text gives no
    // trophy line at all.
    if (!world_.find(N::boardTrophy))
        say(Line("board_notice", "  {notice}: {text}").with("notice", "trophy").with("text", "none"), Detail::Quiet);
    tell_controls(board_, "results board");
}

void Transcript::tell_controls(const Watched& panel, const char* what, const char* form) {
    if (!panel.object) return;
    std::string controls;
    // Joins the names with a bar between them, as in "Start | Close". A panel without controls
    // gives an empty string and no line.
    for (const std::string& c : Controls(*panel.object)) controls += (controls.empty() ? "" : " | ") + c;
    if (controls.empty()) return;
    // `what` goes into the panel field. The forms used here do not print it, so in the text the
    // line just follows its panel's own.
    say(Line("controls", form).with("controls", controls).with("panel", what));
}

// What the board stored, under the event's own names; the store's keys number modes and areas
// their own way.
void Transcript::tell_stored() {
    auto state = world_.find_object_of_type<GameState>();
    if (!state) return;
    engine::Store& store = world_.store();
    // "stored" only once the saving thread has it on disk; otherwise the same lines say it is not.
    store.settle();
    // Has to be read after settle(). Text readers see the result as "stored" or "not saved", tools
    // as the `saved` field on each line below.
    const bool saved = store.saved();
    const std::string head = saved ? "stored: " : "not saved: ";
    const int difficulty = StoreKeys::Difficulty(store);
    const int mode = state->gameMode;
    // Mode, column and difficulty together select the stored entries. The column comes from the
    // area or the stage, depending on the mode.
    const int column = GameMode::AreaOrStage(mode, state->area, state->stage);
    const auto runs = LeaderBoard::ReadTriples(
        store.get_string(StoreKeys::EventKey(mode, column, difficulty, StoreKeys::leaderboardTableSuffix)));
    // Only a single run reads "1 row"; an empty table still gets its line, with "0 rows".
    say(Line("stored_leaderboard", head + (runs.size() == 1 ? "leaderboard of {event} ({difficulty}): {rows} row"
                                                            : "leaderboard of {event} ({difficulty}): {rows} rows"))
            .with("event", EventPlace(mode, state->area, state->stage))
            .with("difficulty", DifficultyName(difficulty))
            .with("rows", runs.size())
            .with("saved", saved),
        Detail::Quiet);
    // Tiers are checked independently and a missing key counts as 0, so an event may tell none,
    // one or several trophies.
    for (int tier = 1; tier <= 3; ++tier)
        if (store.get_int(StoreKeys::TrophyTierKey(tier, mode, column, difficulty), 0) != 0)
            say(Line("stored_trophy", head + "{trophy}")
                    .with("trophy", TrophyName(tier))
                    .with("tier", tier)
                    .with("saved", saved),
                Detail::Quiet);
    // These totals are kept per difficulty, not per event, so they include runs of other events.
    say(Line("stored_totals", head + "{steps} steps and {repetitions} repetitions in all ({difficulty})")
            .with("steps", store.get_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, difficulty), 0))
            .with("repetitions", store.get_int(StoreKeys::DifficultyKey(StoreKeys::repsTotal, difficulty), 0))
            .with("difficulty", DifficultyName(difficulty))
            .with("saved", saved),
        Detail::Quiet);
}

void Transcript::stopped_by(const std::string& signal) {
    // This only tells about the stop and saves nothing itself.
    say(Line("stopped", "stopped by {signal}: saving and ending").with("signal", signal), Detail::Quiet);
}

void Transcript::finish(double played_seconds) {
    // Comes before the closing line so that whatever the sound watch still has to tell does not
    // land after the end of the run.
    sounds_.finish([this](const Line& line, Detail least) { say(line, least); });
    // Rounding to milliseconds keeps the field short for tools, while the text shows one decimal:
    // 12.34567 is kept as 12.346 and printed as "played 12.3 s".
    say(Line("played", "played {seconds:.1f} s").with("seconds", std::round(played_seconds * 1000.0) / 1000.0),
        Detail::Quiet);
}

}  // namespace app
