#pragma once
// What a player would see and hear, one line each with the game time: scene loads, the event
// intro, the countdown digits, banners and encouragement, the timer once a second with the place
// or the scores, the hosts' dialog titles and lines, pause and adverts, the results board's
// title, values, trophy and notices, free roam's pick-ups, catches and lift, sounds by their
// role, the world's lights and colour grading, what the results board stored, and the
// diagnostic read-outs when they are shown.
//
// Every line is said once, with its kind and fields (app/transcript_line.h), and printed as text
// or as JSON Lines. Quiet keeps the results board, what was stored and the end of the run;
// verbose adds every engine log line and the free-roam stopwatch. The engine's warnings and
// errors go to the error stream, and into the transcript only when verbose.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/pointer_watch.h"
#include "app/transcript_diagnostics.h"
#include "app/transcript_boards.h"
#include "app/transcript_sky.h"
#include "app/transcript_lighting.h"
#include "app/transcript_line.h"
#include "app/transcript_looks.h"
#include "app/transcript_free_roam.h"
#include "app/transcript_props.h"
#include "app/transcript_menu.h"
#include "app/transcript_sounds.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class World;
struct LogLine;
}  // namespace engine
class AdvertScheduler;
class EventController;

namespace app {

class Transcript {
public:
    Transcript(engine::World& world, std::ostream& out, std::ostream& err, Detail detail,
               Format format = Format::Text);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    /// Prints `line` at the current game time when the transcript's detail reaches `least`.
    void say(const Line& line, Detail least = Detail::Normal);

    /// One engine log line: scene loads always (but quiet), problems as problems, the rest when
    /// verbose.
    void log_line(const engine::LogLine& line);
    /// Looks at the scene after a frame and tells what changed.
    void after_frame();
    /// The last line of a run.
    void finish(double played_seconds);
    /// The run ends early on a stop signal ("SIGTERM"), saving first; shown at every detail.
    void stopped_by(const std::string& signal);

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
        /// "runner" or "bird".
        std::string who;
        Watched banner, encouragement;
        std::string lastSeconds;
        std::string lastBest;
    };

    void find_scene_objects();
    void watch_countdown();
    void watch_labels(Avatar& a);
    void watch_timer(Avatar& a);
    void watch_best(Avatar& a);
    void watch_area_banner();
    void watch_dialog();
    void watch_panels();
    void watch_advert();
    void watch_board();
    void tell_board();
    /// "  controls: Start | Close": what a player can press on a panel just shown.
    void tell_controls(const Watched& panel, const char* what, const char* form = "  controls: {controls}");
    void tell_stored();
    /// The chosen event and its place, as the player names them ("Race - Area 1").
    std::string event_place() const;

    engine::World& world_;
    std::ostream& out_;
    std::ostream& err_;
    Detail detail_;
    Format format_;
    int sceneId_ = -1;
    std::vector<Watched> digits_;
    std::vector<Avatar> avatars_;
    Watched dialog_, dialogTitle_, dialogLine_, intro_, pause_, board_, areaBanner_, menuPanel_;
    bool boardTold_ = false;
    engine::Ref<AdvertScheduler> adverts_;
    int advertsTold_ = 0;
    SoundWatch sounds_;
    LightingWatch lighting_;
    MenuWatch menus_;
    LookWatch looks_;
    FreeRoamWatch freeRoam_;
    CoursePropsWatch props_;
    DiagnosticsWatch diagnostics_;
    BoardsWatch boards_;
    SkyWatch sky_;
    PointerWatch& pointers_;
};

}  // namespace app
