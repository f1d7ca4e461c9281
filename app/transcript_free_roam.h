#pragma once
// Free roam for the transcript: the collection pop-up with its count at each pick-up (also a
// further pick-up while it is up), a butterfly caught, a chaser's catch and the trip back, and
// the lift setting off and arriving.

#include <string>
#include <vector>

#include "app/transcript_line.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}
class Butterfly;
class ChaserNpc;
class Lifter;

namespace app {

class FreeRoamWatch {
public:
    /// A new scene, built: what free roam has is looked up once, here.
    void reset(engine::World& world);
    void after_frame(engine::World& world, const Say& say);

private:
    void watch_popup(const Say& say);
    void watch_butterflies(const Say& say);
    void watch_chasers(const Say& say);
    void watch_lift(const Say& say);

    engine::Ref<engine::Object> popup_, caught_;
    std::string popupText_;
    bool caughtShown_ = false;
    std::vector<engine::Ref<Butterfly>> butterflies_;
    std::vector<bool> butterflyCaught_;
    std::vector<engine::Ref<ChaserNpc>> chasers_;
    std::vector<bool> resetPending_;
    engine::Ref<Lifter> lift_;
    float liftHeight_ = 0.0f;
    bool liftMoving_ = false;
};

}  // namespace app
