#pragma once
// The course props for the transcript, as a player notices them: the runner carried by a moving
// platform and let go again, and, during a pendulum challenge, a nearby pendulum's bob swinging
// through its lowest point.

#include <vector>

#include "app/transcript_line.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}
class EventController;
class Pendulum;

namespace app {

class CoursePropsWatch {
public:
    /// A pendulum is told only within this distance of the runner.
    static constexpr float nearPendulum = 10.0f;
    /// The lowest point is told when the bob turns within this share of the rope of the bottom.
    static constexpr float lowestBand = 0.1f;

    /// A new scene, built: the runner and the pendulums are looked up once, here.
    void reset(engine::World& world);
    void after_frame(engine::World& world, const Say& say);

private:
    void watch_platform(const Say& say);
    void watch_pendulums(const Say& say);

    engine::Ref<engine::Object> runner_;
    engine::Ref<EventController> events_;
    engine::Ref<engine::Object> carrier_;
    struct Swing {
        engine::Ref<Pendulum> pendulum;
        float lastHeight = 0.0f;
        bool falling = false;
    };
    std::vector<Swing> pendulums_;
};

}  // namespace app
