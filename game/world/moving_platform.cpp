#include "game/world/moving_platform.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/state/event_controller.h"

void MovingPlatform::on_start() {
    avatar = primaryAvatar;
    if (!primaryAvatar->active_in_hierarchy()) {
        avatar = fallbackAvatar;
        eventController = fallbackAvatar->get_component<EventController>();
        return;
    }
    eventController = avatar->get_component<EventController>();
    if (captureStartPoint) startPoint = transform().local_position();
    if (manualPoints) return;
    const engine::Vec3 s = startPoint;
    // The first axis set decides; with none, the end points stay as the scene gave them.
    if (moveAlongX) {
        SetEnds({s.x - distanceMinusX, s.y, s.z}, {s.x + distancePlusX, s.y, s.z});
    } else if (moveAlongY) {
        SetEnds({s.x, s.y - distanceMinusY, s.z}, {s.x, s.y + distancePlusY, s.z});
    } else if (moveAlongZ) {
        SetEnds({s.x, s.y, s.z - distanceMinusZ}, {s.x, s.y, s.z + distancePlusZ});
    }
}

void MovingPlatform::SetEnds(engine::Vec3 from, engine::Vec3 to) {
    fromX = from.x;
    fromY = from.y;
    fromZ = from.z;
    toX = to.x;
    toY = to.y;
    toZ = to.z;
}

void MovingPlatform::frame_step() {
    if (!eventController->eventRunning && !alwaysMove) return;
    if (!holdPositionA && !holdPositionB) {
        const float p = engine::clamp01(progress);
        transform().set_local_position(
            engine::Vec3(engine::lerp(fromX, toX, p), engine::lerp(fromY, toY, p), engine::lerp(fromZ, toZ, p)));
    }
    if (!pingPong) return;
    // Exact equality, as the end points are copies of these coordinates.
    if (toX == referencePoint.x || toY == referencePoint.y || toZ == referencePoint.z || toX == startPoint.x ||
        toY == startPoint.y || toZ == startPoint.z)
        progress += speed * world().time().delta_time;
    if (progress >= 1.0f) {
        SwapEnds();
        progress = 0.0f;
    }
}

void MovingPlatform::SwapEnds() {
    std::swap(fromX, toX);
    std::swap(fromY, toY);
    std::swap(fromZ, toZ);
}

void MovingPlatform::Carry(engine::Collider& other) {
    engine::Object& o = other.object();
    if (!o.compare_tag(carriedTag)) return;
    auto rider = std::find_if(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.object == &o; });
    if (rider == riders_.end()) {
        // The platform itself can be a rider's old parent only if it already carried it.
        riders_.push_back({engine::Ref<engine::Object>(o), o.parent() == &object() ? nullptr : o.parent(), {}});
        rider = riders_.end() - 1;
    }
    o.set_parent(&object());
    carriedPosition = rider->position = o.transform().position();
}

void MovingPlatform::on_trigger_exit(engine::Collider& other) {
    engine::Object& o = other.object();
    if (!o.compare_tag(carriedTag)) return;
    auto rider = std::find_if(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.object == &o; });
    // Put back where it last stood inside, under the parent it had before it boarded.
    engine::Object* parent = nullptr;
    engine::Vec3 at = carriedPosition;
    if (rider != riders_.end()) {
        parent = rider->previousParent.get();
        at = rider->position;
        riders_.erase(rider);
    }
    o.set_parent(parent);
    o.transform().set_position(at);
}

bool MovingPlatform::Carries(const engine::Object& o) const {
    return o.parent() == &object() &&
           std::any_of(riders_.begin(), riders_.end(), [&](const Rider& r) { return r.object == &o; });
}

engine::Routine MovingPlatform::Stay() {
    co_await engine::wait(stayDelay);
    // Turns back from where it stands: the new leg starts at the far end it was heading for, so
    // the way it has come is the part of the new leg already done. Starting the new leg afresh
    // would throw the platform, and whoever rides it, to that far end.
    SwapEnds();
    progress = 1.0f - engine::clamp01(progress);
}

engine::Routine MovingPlatform::Staybb() {
    co_await engine::wait(stopDelay);
    get_component<engine::ParticleSystem>()->stop();
    progress = 0.0f;
}
