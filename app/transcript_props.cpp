/*
 * Compares the runner's parent and the pendulum bobs with the frame before and tells the moments
 * when they change. reset must run on a built scene, as it finds the runner by name and collects
 * the pendulums that after_frame then follows.
 */
#include "app/transcript_props.h"

#include "engine/core/world.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/scene_names.h"
#include "game/world/moving_platform.h"
#include "game/world/pendulum.h"

namespace app {

// Assigning a fresh watch drops the carrier and the swings of the last scene, so nothing carries
// over.
void CoursePropsWatch::reset(engine::World& world) {
    *this = CoursePropsWatch();
    for (engine::Object* o : world.all_objects())
        if (o->name() == SceneNames::runnerAvatarName) runner_ = o;
    if (runner_) events_ = runner_->get_component<EventController>();
    for (Pendulum* p : world.find_objects_of_type<Pendulum>(engine::Find::IncludeInactive)) pendulums_.push_back({p});
}

void CoursePropsWatch::after_frame(engine::World&, const Say& say) {
    watch_platform(say);
    watch_pendulums(say);
}

void CoursePropsWatch::watch_platform(const Say& say) {
    engine::Object* parent = runner_ ? runner_->parent() : nullptr;
    // Being carried shows in the object tree: the platform is then the runner's direct parent.
    engine::Object* carrier = parent && parent->has_component<MovingPlatform>() ? parent : nullptr;
    if (carrier == carrier_.get()) return;
    // The old platform is let go before the new one is named, so a step straight across tells both
    // in order.
    if (carrier_)
        say(Line("platform_off", "platform: off {platform}").with("platform", carrier_->name()), Detail::Normal);
    if (carrier)
        say(Line("platform_carried", "platform: carried by {platform}").with("platform", carrier->name()),
            Detail::Normal);
    carrier_ = carrier;
}

// A bob is at its lowest when it stops falling and starts to rise near the bottom of its swing
// (a reset that lifts it back to its start is no swing). Only the pendulum nearest the runner is
// told: the one the player is passing.
void CoursePropsWatch::watch_pendulums(const Say& say) {
    const bool running = events_ && events_->eventRunning && events_->gameMode == GameMode::PendulumChallenge;
    const Swing* nearest = nullptr;
    // Starting at the limit makes it the cutoff too: a pendulum at 10 or farther is never nearest.
    float nearestDistance = nearPendulum;
    for (const Swing& s : pendulums_) {
        if (!s.pendulum || !s.pendulum->bob || !runner_) continue;
        const float d = glm::distance(s.pendulum->object().transform().position(), runner_->transform().position());
        if (d < nearestDistance) nearestDistance = d, nearest = &s;
    }
    // Heights are updated for every swing, told or not, so that a pendulum which becomes the
    // nearest already has a current direction to compare with.
    for (Swing& s : pendulums_) {
        if (!s.pendulum || !s.pendulum->bob || !s.pendulum->pivot) continue;
        const engine::Vec3 bob = s.pendulum->bob->transform().position();
        // With the pivot at 8 and a rope of 5 the bottom is at 3, and the band reaches 0.1 * 5 =
        // 0.5 above it: a turn counts below 3.5.
        const float bottom = s.pendulum->pivot->transform().position().y - s.pendulum->ropeLength;
        const bool falling = bob.y < s.lastHeight;
        if (running && &s == nearest && s.falling && !falling && bob.y < bottom + lowestBand * s.pendulum->ropeLength)
            say(Line("pendulum_low", "pendulum: {pendulum} swings through its lowest point")
                    .with("pendulum", s.pendulum->object().name())
                    .with("height", static_cast<double>(bob.y)),
                Detail::Normal);
        s.falling = falling;
        s.lastHeight = bob.y;
    }
}

}  // namespace app
