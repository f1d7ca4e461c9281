/*
 * Tracks each runner along its route and keeps the progress value by which runners are compared.
 * on_enable gathers routes and gates and sets the avatar apart from the opponents. Each frame then
 * refreshes the progress, moves the node index on, tests for a finished lap and last fetches the
 * collider of the node now due. Route gates, counted by the trigger callback, feed the same
 * progress. The jump methods stand apart from this and pass the body between root motion and
 * physics.
 */
#include "game/state/race_runner.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/results/event_host.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/waypoint_path.h"

namespace {

// The side rays look 55 degrees to either side of the heading.
constexpr float kRayForward = 0.57357645f;
// The sine of that angle, which weighs the right vector; swapped with the cosine above, the rays
// would look 35 degrees aside.
constexpr float kRaySide = 0.81915206f;
constexpr float kSideTurn = 8.0f;
constexpr float kAheadTurn = 10.0f;
constexpr float kLapWeight = 120000.0f;
constexpr float kLapBonus = 10000.0f;
constexpr float kCheckpointGateBonus = 10000.0f;
constexpr float kPushForce = 20.0f;

}  // namespace

// --- Set-up ------------------------------------------------------------------------------------

void RaceRunner::on_enable() {
    // Cleared before the early return below, so that without a route frame_step stays idle and
    // never touches `path` or `nodeCollider`. The gates are cleared because they are appended
    // further down: a second enable would list them twice.
    onRoute_ = false;
    routeGates.clear();
    const std::vector<engine::Object*> routes = world().find_all_with_tag(pathTag);
    if (routes.empty()) {
        world().log().info("RaceRunner on " + object().name() + ": no route to follow");
        return;
    }
    paths.assign(routes.begin(), routes.end());
    firstPath = paths.front();
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;

    if (auto gateParent = world().find_with_tag(gateParentTag)) {
        for (engine::Object* gate : gateParent->children()) routeGates.emplace_back(gate);
        // A gate counts only when it is next in this list, so the list has to run the way the race
        // does.
        if (gameMode > 17) std::reverse(routeGates.begin(), routeGates.end());
    }

    if (!IsAvatar()) {
        // With two or more routes the opponent needs an EventHost, whose eventIndex must be a
        // valid index into `paths`; with a single route it is not asked for.
        pathIndex = paths.size() >= 2 ? get_component<EventHost>()->eventIndex : 0;
        path = engine::Ref<WaypointPath>(&Route(pathIndex));
        // nodeIndex is not cleared at set-up: an opponent enabled again goes on from the node it
        // had.
        nodeCollider = engine::Ref<engine::Collider>(&NodeCollider(pathIndex, nodeIndex));
        if (gameMode == 4) {
            speedMin = 1.2f;
            speedMax = 1.6f;
        } else if (InCheckpointRace()) {
            // Run backwards the checkpoint race keeps its rival: at the forward race's pace.
            speedMin = 0.7f;
            speedMax = 1.2f;
        } else {
            speedMin = 1.0f;
            speedMax = 1.5f;
        }
        get_component<engine::Animator>()->set_float(speedParam, world().random().range(speedMin, speedMax));
        onRoute_ = true;
        return;
    }

    // The avatar: its way is tracked along the first route, whose nodes are the checkpoint rings.
    trackOnly = true;
    pathIndex = 0;
    path = engine::Ref<WaypointPath>(&Route(0));
    nodeCollider = engine::Ref<engine::Collider>(&NodeCollider(0, nodeIndex));
    EventCourse& course = Course();
    const int nodes = path->NodeCount();
    // The list is grown when too short but never cut: with 8 nodes and 10 rings, the last two
    // entries stay as they were.
    if (static_cast<int>(course.checkpointRings.size()) < nodes) course.checkpointRings.resize(nodes);
    for (int i = 0; i < nodes; ++i) course.checkpointRings[i] = ObjectRef(&path->Node(i));
    onRoute_ = true;
}

// --- Each frame --------------------------------------------------------------------------------

void RaceRunner::frame_step() {
    if (!onRoute_) return;
    // Comes before LapTest, which adds this frame's value to the bonus.
    if (!routeGates.empty()) progress = GetDistance();
    if (trackOnly) {
        nodeColliderDistance = DistanceToNode();
        if (InCheckpointRace()) {
            FollowCheckpoints();
        } else if (nodeColliderDistance <= reachDistance) {
            ++nodeIndex;
            ++nodesPassed;
        }
    } else {
        auto animator = get_component<engine::Animator>();
        Steer(world().time().delta_time);
        nodeColliderDistance = DistanceToNode();
        if (nodeColliderDistance <= reachDistance) NodeReached(*animator);
    }
    // Must run before the collider is fetched. Past the last of 6 nodes nodeIndex is 6, which
    // names no node; the lap test turns it back to 0, and node 0 is fetched.
    LapTest();
    nodeCollider = engine::Ref<engine::Collider>(&NodeCollider(pathIndex, nodeIndex));
}

void RaceRunner::FollowCheckpoints() {
    // The index comes from the course, not from the distance. With 6 nodes and a checkpointIndex
    // of 6, the first frame leaves nodeIndex at 6 and LapTest counts the lap; the following frames
    // put it to 0 here, until the course's index drops below 6 and clears the flag.
    nodeIndex = Course().checkpointIndex;
    nodesPassed = nodeIndex;
    // The rings are reset after the lap is reported; until then the last ring passed must not
    // count a lap again in every frame.
    if (nodeIndex < path->NodeCount()) ringLapCounted_ = false;
    else if (ringLapCounted_) nodeIndex = 0;
}

void RaceRunner::Steer(float dt) {
    engine::Transform& t = transform();
    // Read once, so all three rays go by the heading at the start of the frame, even when the
    // first of them has already turned the runner.
    const engine::Vec3 forward = t.forward();
    const engine::Vec3 right = t.right();
    rightRay = engine::normalized(forward * kRayForward + right * kRaySide);
    leftRay = engine::normalized(forward * kRayForward - right * kRaySide);
    forwardRay = forward;

    // Another runner or an obstacle at one side turns the runner away; both sides cancel out.
    if (RayTouches(rightRay, true)) t.rotate(engine::kUp, -kSideTurn, engine::Space::World);
    if (RayTouches(leftRay, true)) t.rotate(engine::kUp, kSideTurn, engine::Space::World);
    // A runner straight ahead: a small random turn to get round it.
    if (RayTouches(forwardRay, false))
        t.rotate(engine::kUp, world().random().range(-kAheadTurn, kAheadTurn), engine::Space::World);

    // Holds back only the turn toward the node; the turns away from runners and obstacles above
    // still happen.
    if (holdSteering) return;
    const engine::Vec3 toNode = Route(pathIndex).Node(nodeIndex).transform().position() - t.position();
    targetRotation = engine::look_rotation(toNode, engine::kUp, t.rotation());
    // Closes a share of the remaining angle: at 0.02 s a frame and a turnRate of 5 that is a
    // tenth. Coming after the turns above, it also takes back part of them.
    t.set_rotation(engine::slerp(t.rotation(), targetRotation, dt * turnRate));
}

void RaceRunner::NodeReached(engine::Animator& animator) {
    ++nodeIndex;
    ++nodesPassed;
    // Node indices are shared by the routes: a route of another length is never taken.
    const int drawn = world().random().range(0, static_cast<int>(paths.size()));
    // LapTest compares nodeIndex with the count of `path`, so the index must mean the same on both
    // routes: a runner due at node 3 of 6 goes on to node 3 of the route drawn. Drawing the
    // current route changes nothing.
    if (Route(drawn).NodeCount() == path->NodeCount()) {
        pathIndex = drawn;
        path = engine::Ref<WaypointPath>(&Route(drawn));
    }
    speedRoll = world().random().range(0, 2);
    // Read back from the animator, so a pace set from elsewhere is the one stepped. A roll of 1
    // slows down unless the pace is at the minimum or under it; a roll of 0 speeds up unless it is
    // at the maximum or over it. With limits 1.0 and 1.5 and a step of 0.1, a pace of 1.45 and a
    // roll of 0 give 1.55, and another 0 brings it back to 1.45.
    speedValue = animator.get_float(speedParam);
    if (speedRoll == 1) speedValue += speedValue > speedMin ? -speedStep : speedStep;
    else speedValue += speedValue < speedMax ? speedStep : -speedStep;
    animator.set_float(speedParam, speedValue);
}

void RaceRunner::LapTest() {
    if (nodeIndex < path->NodeCount()) return;
    // Taken before the avatar's weight is added, which would otherwise enter the bonus for good. A
    // progress of 11300 adds 21300 to the bonus, while the avatar's own value reads 131300 until
    // it is next recomputed.
    const float lapProgress = progress;
    if (IsAvatar()) progress += kLapWeight;
    nodeIndex = 0;
    // Gates missed in this lap are forgotten, and the first gate is the next one due again.
    gatesPassed = 0;
    nextGateIndex = 0;
    lapsDone += 1.0f;
    // A finished lap stays in the bonus, for the avatar as for the racers, so the ranking
    // weighs the avatar's laps as it weighs theirs.
    if (IsRacer() || IsAvatar()) bonusProgress += lapProgress + kLapBonus;
    if (trackOnly && InCheckpointRace()) ringLapCounted_ = true;
    // Told last, when the counters already stand for the new lap.
    if (auto controller = get_component<EventController>()) controller->LapDone();
}

// --- Progress, resets and ranking helpers ------------------------------------------------------

float RaceRunner::GetDistance() const {
    float squared = 0.0f;
    if (!routeGates.empty()) {
        // Measured from the last gate passed, or from the first gate while none has been. With no
        // bonus or laps and the bases at 1000 and 10000, a runner 10 units from its second gate,
        // two passed, gets 100 + 200 + 1000 + 10000 = 11300.
        const ObjectRef& gate = nextGateIndex > 0 ? engine::at(routeGates, nextGateIndex - 1) : routeGates.front();
        const engine::Vec3 d = gate->transform().position() - transform().position();
        squared = glm::dot(d, d);
    }
    return bonusProgress + ((((squared + 100.0f * static_cast<float>(gatesPassed)) +
                              static_cast<float>(progressBaseA)) +
                             lapsDone) +
                            static_cast<float>(progressBaseB));
}

RaceRunner::Standing RaceRunner::GetStanding() const {
    Standing standing{lapsDone, gatesPassed, 0.0f};
    if (routeGates.empty()) return standing;
    const ObjectRef& gate = nextGateIndex > 0 ? engine::at(routeGates, nextGateIndex - 1) : routeGates.front();
    const float apart = glm::length(gate->transform().position() - transform().position());
    // Negative before the first gate, so that nearer is greater: 5 units away gives -5, which
    // beats -20.
    standing.along = nextGateIndex > 0 ? apart : -apart;
    return standing;
}

bool RaceRunner::Ahead(const Standing& a, const Standing& b) {
    // A later key counts only when the earlier ones are equal: one lap and no gates beats no laps
    // and nine gates. Of two equal standings neither is ahead.
    if (a.laps != b.laps) return a.laps > b.laps;
    if (a.gates != b.gates) return a.gates > b.gates;
    return a.along > b.along;
}

void RaceRunner::Resetpoints() {
    nodesPassed = 0;
    nodeIndex = 0;
    bonusProgress = 0.0f;
    lapsDone = 0.0f;
    gatesPassed = 0;
    nextGateIndex = 0;
    // Static, so one runner's reset changes the terms of every runner. The first raises the sum by
    // 99000 for all alike, which keeps their order once each has recomputed; later resets write
    // the same values.
    progressBaseA = 10000;
    progressBaseB = 100000;
}

int RaceRunner::GetCarPosition(const std::vector<RaceRunner*>& runners) const {
    // Strictly greater, so equal runners share a place: progress of 300, 300 and 200 gives places
    // 1, 1 and 3. The runner itself may be in the list, as it never counts against itself.
    return 1 + static_cast<int>(std::count_if(runners.begin(), runners.end(),
                                              [this](const RaceRunner* r) { return r->progress > progress; }));
}

bool RaceRunner::IsRange(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// --- Rings and gates ---------------------------------------------------------------------------

void RaceRunner::on_trigger_enter(engine::Collider& entered) {
    const engine::Object& other = entered.object();
    if (other.compare_tag(checkpointTag) && IsAvatar()) Course().PassCheck(other);
    // The bound is tested first because after the last gate nextGateIndex equals the list's size.
    // A gate passed out of order does not count.
    if (nextGateIndex < static_cast<int>(routeGates.size()) && routeGates[nextGateIndex] == &other) {
        ++gatesPassed;
        ++nextGateIndex;
        if (InCheckpointRace()) bonusProgress += kCheckpointGateBonus;
    }
}

// --- Jumps -------------------------------------------------------------------------------------

void RaceRunner::JumpManagement() {
    engine::Animator& animator = *get_component<engine::Animator>();
    // Landing is looked at first, so a call in the land state ends the jump and cannot take off in
    // the same step.
    if (animator.is_state(landStateName)) {
        jumping = false;
        animator.set_bool(boostParam, false);
        return;
    }
    const bool boost = animator.get_bool(boostParam);
    const bool ready = animator.get_bool(jumpReadyParam);
    engine::RigidBody& body = *get_component<engine::RigidBody>();
    if (!jumping && !boost && ready) {
        animator.play(jumpStateName);
        // Root motion goes off so that the velocity set below carries the body: by default 4 up
        // and 3 along the heading.
        animator.set_apply_root_motion(false);
        body.set_velocity(engine::Vec3(0.0f));
        body.set_velocity(engine::Vec3(0.0f, jumpUpSpeed, 0.0f) + transform().forward() * jumpForwardSpeed);
        start_routine(Jumpover());
        jumping = true;
        return;
    }
    if (!boost || ready) {
        if (ready && IsRacer()) {
            jumping = false;
            animator.set_bool(boostParam, false);
            animator.set_apply_root_motion(true);
        }
        return;
    }
    body.add_force(transform().forward() * kPushForce);
    // One push uses up the boost, so the next push needs it set again. Once the body is falling
    // the jump counts as over and the next may be readied.
    animator.set_bool(boostParam, false);
    if (body.velocity().y < 0.0f) {
        animator.set_bool(jumpReadyParam, true);
        jumping = false;
        animator.set_bool(boostParam, false);
    }
}

engine::Routine RaceRunner::Jumpover() {
    co_await engine::wait(1.0);
    // Only a racer gets its root motion back by the clock, whether it has landed or not.
    if (!IsRacer()) co_return;
    get_component<engine::Animator>()->set_apply_root_motion(true);
    jumping = false;
}

// --- Partners ----------------------------------------------------------------------------------

EventCourse& RaceRunner::Course() const {
    // Looked up by tag at each call and used without a test: the avatar's set-up needs the course
    // object in the world, and in a checkpoint race so does each of its frames.
    return *world().find_with_tag(courseTag)->get_component<EventCourse>();
}

WaypointPath& RaceRunner::Route(int index) const { return *engine::at(paths, index)->get_component<WaypointPath>(); }

engine::Collider& RaceRunner::NodeCollider(int route, int node) const {
    return *Route(route).Node(node).get_component<engine::Collider>();
}

float RaceRunner::DistanceToNode() const {
    const engine::Vec3 here = transform().position();
    return glm::length(nodeCollider->closest_point(here) - here);
}

bool RaceRunner::RayTouches(const engine::Vec3& direction, bool obstaclesToo) const {
    // The ray starts inside the runner's own collider, which it therefore does not hit.
    const auto hit = world().service<engine::PhysicsWorld>().raycast(transform().position() + rayOffset, direction,
                                                                     rayLength);
    if (!hit) return false;
    const engine::Object& touched = *hit->object;
    return touched.compare_tag(racerTag) || (obstaclesToo && touched.compare_tag(obstacleTag));
}

const engine::HandlerTable* RaceRunner::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Resetpoints", &RaceRunner::Resetpoints)
                                  .add("JumpManagement", &RaceRunner::JumpManagement)
                                  .add("Jumpover", &RaceRunner::Jumpover);
    return &table;
}
