#pragma once
// What a player would see and hear, one line each with the game time: scene loads, the event
// intro, the countdown digits, banners and encouragement, the timer once a second with the place
// or the scores, the hosts' dialog titles and lines, pause, the results board's title, values,
// trophy and notices, sounds by their role, and what the results board stored.
//
// Quiet keeps the results board, what was stored and the end of the run; verbose adds every
// engine log line and the free-roam stopwatch.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/pointer_watch.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class World;
struct LogLine;
}  // namespace engine
class EventController;

namespace app {

enum class Detail { Quiet, Normal, Verbose };

class Transcript {
public:
    Transcript(engine::World& world, std::ostream& out, std::ostream& err, Detail detail);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    /// One engine log line: scene loads always (but quiet), problems as problems, the rest when
    /// verbose.
    void log_line(const engine::LogLine& line);
    /// Looks at the scene after a frame and tells what changed.
    void after_frame();
    /// The last line of a run.
    void finish(double played_seconds);

    /// The "[  12.34]" stamp of a game time.
    static std::string stamp(double time);

private:
    struct Watched {
        engine::Ref<engine::Object> object;
        bool wasActive = false;
        std::string lastText;
    };
    struct Avatar {
        engine::Ref<EventController> controller;
        std::string prefix;
        Watched banner, encouragement;
        std::string lastSeconds;
    };

    void say(const std::string& text, bool quietToo = false);
    void find_scene_objects();
    void watch_countdown();
    void watch_labels(Avatar& a);
    void watch_timer(Avatar& a);
    void watch_dialog();
    void watch_panels();
    void watch_board();
    void watch_sounds();
    void tell_board();
    void tell_stored();

    engine::World& world_;
    std::ostream& out_;
    std::ostream& err_;
    Detail detail_;
    int sceneId_ = -1;
    std::vector<Watched> digits_;
    std::vector<Avatar> avatars_;
    Watched dialog_, dialogTitle_, dialogLine_, intro_, pause_, board_;
    bool boardTold_ = false;
    std::size_t soundsTold_ = 0;
    PointerWatch& pointers_;
};

}  // namespace app
