#include "app/transcript.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/audio/audio_log.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/results/event_result_board.h"
#include "game/results/leader_board.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "game/state/time_text.h"
#include "scenes/world/world_scene.h"

namespace app {

namespace {

using N = scenes::WorldNames;

constexpr std::string_view kSceneLoaded = "scene loaded: ";

std::string LabelText(const engine::Object& o) {
    if (auto t = o.get_component<engine::Text>()) return t->text();
    if (auto m = o.get_component<engine::TextMesh>()) return m->text();
    return {};
}

/// The text of a labelled object's child 1 (the board's trophy and notices).
std::string ChildText(const engine::Object& o) { return o.child_count() > 1 ? LabelText(o.child(1)) : std::string(); }

std::string Shown(engine::World& world, const char* name) {
    auto o = world.find(name);
    return o ? LabelText(*o) : std::string();
}

bool IsRace(int mode) {
    return mode == GameMode::ObstacleRace || mode == GameMode::Race || mode == GameMode::CheckpointRace ||
           mode == GameMode::ObstacleRaceReversed || mode == GameMode::RaceReversed ||
           mode == GameMode::CheckpointRaceReversed;
}
bool IsDuel(int mode) { return mode >= GameMode::JumpDuel && mode <= GameMode::SitupDuel; }

}  // namespace

Transcript::Transcript(engine::World& world, std::ostream& out, std::ostream& err, Detail detail)
    : world_(world), out_(out), err_(err), detail_(detail), pointers_(world.service<PointerWatch>()) {
    pointers_.set_sink([this](const std::string& line) { say(line); });
}

Transcript::~Transcript() { pointers_.set_sink({}); }

std::string Transcript::stamp(double time) { return fmt::format("[{:8.2f}]", time); }

void Transcript::say(const std::string& text, bool quietToo) {
    if (detail_ == Detail::Quiet && !quietToo) return;
    out_ << stamp(world_.time().time) << ' ' << text << '\n';
}

void Transcript::log_line(const engine::LogLine& line) {
    const std::string_view text = line.text;
    if (text.rfind(kSceneLoaded, 0) == 0) {
        // The board of the scene left goes with it.
        if (boardTold_) say("results board closed");
        boardTold_ = false;
        say(std::string(text));
        return;
    }
    if (line.level == engine::LogLevel::Error) {
        err_ << stamp(world_.time().time) << " error: " << line.text << '\n';
        return;
    }
    if (line.level == engine::LogLevel::Warning && detail_ != Detail::Quiet) {
        out_ << stamp(world_.time().time) << " warning: " << line.text << '\n';
        return;
    }
    if (detail_ == Detail::Verbose) out_ << stamp(world_.time().time) << " log: " << line.text << '\n';
}

// --- Finding what to watch ---------------------------------------------------------------------

void Transcript::find_scene_objects() {
    if (boardTold_) say("results board closed");
    sceneId_ = world_.scenes().active_id();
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
    for (int i = 0; i <= 3; ++i) digits_.push_back(any(N::countdownDigit + std::to_string(i)));
    avatars_.clear();
    for (auto [name, prefix] : {std::pair{SceneNames::runnerAvatarName, std::string()},
                                std::pair{SceneNames::birdAvatarName, std::string(N::birdPrefix)}}) {
        Watched avatar = any(std::string(name));
        if (!avatar.object) continue;
        Avatar a;
        a.controller = avatar.object->get_component<EventController>();
        a.prefix = prefix;
        a.banner = any(prefix + N::banner);
        a.encouragement = any(prefix + N::encouragement);
        avatars_.push_back(a);
    }
    dialog_ = any(N::dialogPanel);
    dialogTitle_ = any(N::dialogTitle);
    dialogLine_ = any(N::dialogLine);
    intro_ = any(N::intro);
    pause_ = any(N::pausePanel);
    board_ = any(N::resultBoard);
    boardTold_ = false;
}

// --- Each frame --------------------------------------------------------------------------------

void Transcript::after_frame() {
    if (world_.scenes().active_id() != sceneId_) find_scene_objects();
    watch_countdown();
    for (Avatar& a : avatars_) {
        watch_labels(a);
        watch_timer(a);
    }
    watch_dialog();
    watch_panels();
    watch_board();
    watch_sounds();
}

void Transcript::watch_countdown() {
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        Watched& d = digits_[i];
        const bool active = d.object && d.object->active_in_hierarchy();
        if (active && !d.wasActive) say(i == 0 ? "countdown: go!" : "countdown: " + std::to_string(i));
        d.wasActive = active;
    }
}

void Transcript::watch_labels(Avatar& a) {
    for (auto [w, what] : {std::pair{&a.banner, "banner"}, std::pair{&a.encouragement, "encouragement"}}) {
        if (!w->object || !w->object->active_in_hierarchy()) continue;
        const std::string text = LabelText(*w->object);
        if (text != w->lastText && !text.empty()) say(std::string(what) + ": " + text);
        w->lastText = text;
    }
}

// Once a second of the shown time: the timer, and the place or the scores.
void Transcript::watch_timer(Avatar& a) {
    if (!a.controller || !a.controller->object().active_in_hierarchy()) return;
    const EventController& c = *a.controller;
    const bool event = c.eventRunning;
    if (!event && detail_ != Detail::Verbose) return;
    if (!c.secondsText || !c.minutesText) return;
    const std::string seconds = c.secondsText->text();
    if (seconds == a.lastSeconds) return;
    a.lastSeconds = seconds;
    std::string text = (event ? "time " : "stopwatch ") + c.minutesText->text() + ":" + seconds;
    if (event && IsRace(c.gameMode))
        text += ", place " + c.playerScoreText->text() + ", lap " + c.otherScoreText->text();
    else if (event && IsDuel(c.gameMode))
        text += ", you " + c.playerScoreText->text() + ", rival " + c.otherScoreText->text();
    say(text);
}

void Transcript::watch_dialog() {
    const bool open = dialog_.object && dialog_.object->active_in_hierarchy();
    if (!open) {
        dialog_.wasActive = false;
        return;
    }
    const std::string title = dialogTitle_.object ? LabelText(*dialogTitle_.object) : "";
    const std::string line = dialogLine_.object ? LabelText(*dialogLine_.object) : "";
    // A new opening, title or line tells both: the host's comment may keep the offer's title.
    if (!dialog_.wasActive || title != dialogTitle_.lastText || line != dialogLine_.lastText) {
        if (!title.empty()) say("dialog: " + title);
        if (!line.empty()) say("  \"" + line + "\"");
    }
    dialogTitle_.lastText = title;
    dialogLine_.lastText = line;
    dialog_.wasActive = true;
}

void Transcript::watch_panels() {
    for (auto [w, shown, hidden] : {std::tuple{&intro_, "intro: ready? (start when you are)", ""},
                                    std::tuple{&pause_, "paused", "resumed"}}) {
        const bool active = w->object && w->object->active_in_hierarchy();
        if (active && !w->wasActive) say(shown);
        if (!active && w->wasActive && *hidden) say(hidden);
        w->wasActive = active;
    }
}

void Transcript::watch_board() {
    const bool shown = board_.object && board_.object->active_in_hierarchy();
    if (!shown) {
        if (boardTold_) say("results board closed");
        boardTold_ = false;
        return;
    }
    auto judge = board_.object->get_component<EventResultBoard>();
    if (boardTold_ || !judge || !judge->enabled() || judge->JudgementDue()) return;
    boardTold_ = true;
    tell_board();
    tell_stored();
}

void Transcript::tell_board() {
    say("results board: " + Shown(world_, N::boardTitle), true);
    for (auto [label, value] : {std::pair{N::boardFirstLabel, N::boardFirstValue},
                                std::pair{N::boardSecondLabel, N::boardSecondValue}}) {
        const std::string l = Shown(world_, label), v = Shown(world_, value);
        if (!l.empty() || !v.empty()) say("  " + l + ": " + v, true);
    }
    for (auto [name, what] : {std::pair{N::boardTrophy, "trophy"}, std::pair{N::boardNewRecord, "record"},
                              std::pair{N::boardUnlock, "unlocked"}}) {
        auto o = world_.find(name);
        if (o && !ChildText(*o).empty()) say("  " + std::string(what) + ": " + ChildText(*o), true);
    }
    if (!world_.find(N::boardTrophy)) say("  trophy: none", true);
}

void Transcript::tell_stored() {
    auto state = world_.find_object_of_type<GameState>();
    if (!state) return;
    const engine::Store& store = world_.store();
    const int difficulty = store.get_int(StoreKeys::difficulty, 0);
    const int mode = state->gameMode;
    const int column = GameMode::AreaOrStage(mode, state->area, state->stage);
    const auto runs = LeaderBoard::ReadTriples(
        store.get_string(StoreKeys::EventKey(mode, column, difficulty, StoreKeys::leaderboardTableSuffix)));
    say(fmt::format("stored: leaderboard of mode {} area {} difficulty {}: {} row{}", mode, column, difficulty,
                    runs.size(), runs.size() == 1 ? "" : "s"),
        true);
    for (int tier = 1; tier <= 3; ++tier)
        if (store.get_int(StoreKeys::TrophyTierKey(tier, mode, column, difficulty), 0) != 0)
            say(fmt::format("stored: trophy tier {}", tier), true);
    say(fmt::format("stored: {} steps and {} repetitions in all",
                    store.get_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, difficulty), 0),
                    store.get_int(StoreKeys::DifficultyKey(StoreKeys::repsTotal, difficulty), 0)),
        true);
}

void Transcript::watch_sounds() {
    const auto& plays = world_.service<engine::AudioLog>().plays();
    for (; soundsTold_ < plays.size(); ++soundsTold_) {
        const engine::AudioPlay& p = plays[soundsTold_];
        // A piece of music started again in the same frame is heard once.
        const bool again = !p.one_shot && soundsTold_ > 0 && plays[soundsTold_ - 1].clip == p.clip &&
                           plays[soundsTold_ - 1].frame == p.frame;
        if (!again) say((p.one_shot ? "sound: " : "music: ") + p.clip);
    }
}

void Transcript::finish(double played_seconds) {
    say(fmt::format("played {:.1f} s", played_seconds), true);
}

}  // namespace app
