#pragma once
// A runner of the race courses, on the avatar and on each event character.
//
// On an opponent it runs the character along its waypoint routes: it turns toward the next node,
// steers away from what its side rays touch, varies the pace of its run animation from node to
// node, switches routes at random at each node and counts laps. The character moves only by its
// run animation's root motion; the runner only turns it. On the avatar (`trackOnly`) it steers
// nothing: it follows the avatar's way along the nodes, counts its laps for the event controller
// and, in the checkpoint races, feeds the checkpoint rings. On every runner it keeps the progress
// from which the live ranking orders the runners.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/state/racer_anim_names.h"
#include "game/state/scene_names.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine
class EventCourse;
class WaypointPath;

class RaceRunner : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// Progress value, recomputed each frame while the course has route gates.
    float progress = 0.0f;
    /// Every path object (tagged `pathTag`), found at each set-up; `firstPath` is the first.
    std::vector<ObjectRef> paths;
    ObjectRef firstPath;
    /// The children of the gate parent, in child order (reversed in the reversed races).
    std::vector<ObjectRef> routeGates;
    int gatesPassed = 0;
    int nextGateIndex = 0;
    engine::Ref<WaypointPath> path;
    int pathIndex = 0;
    int nodeIndex = 0;
    engine::Ref<engine::Collider> nodeCollider;
    float nodeColliderDistance = 0.0f;
    /// A node is reached when the closest point of its collider is this near.
    float reachDistance = 1.5f;
    float turnRate = 5.0f;
    float speedMin = 1.0f;
    float speedMax = 1.5f;
    float speedStep = 0.1f;
    float speedValue = 0.0f;
    int speedRoll = 0;
    bool trackOnly = false;
    float lapsDone = 0.0f;
    int nodesPassed = 0;
    float bonusProgress = 0.0f;
    /// Progress terms shared by every runner: raised once, by the first reset of the program.
    static inline int progressBaseA = 1000;
    static inline int progressBaseB = 10000;
    /// While set the runner does not turn toward its node (a race zone sets it).
    bool holdSteering = false;
    float rayLength = 2.0f;
    engine::Vec3 rayOffset{0.0f};
    engine::Vec3 rightRay{0.0f}, leftRay{0.0f}, forwardRay{0.0f};
    engine::Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int gameMode = 0;
    bool jumping = false;
    float jumpForwardSpeed = 3.0f;
    float jumpUpSpeed = 4.0f;

    std::string avatarTag{SceneNames::avatarTag};
    std::string racerTag{SceneNames::racerTag};
    std::string obstacleTag{SceneNames::obstacleTag};
    std::string checkpointTag{SceneNames::checkpointTag};
    std::string courseTag{SceneNames::eventCourseTag};
    std::string pathTag{SceneNames::pathTag};
    std::string gateParentTag{SceneNames::gateParentTag};
    std::string gameStateTag{SceneNames::gameStateTag};
    std::string speedParam{RacerAnimNames::speedParam};
    std::string boostParam{RacerAnimNames::boostParam};
    std::string jumpReadyParam{RacerAnimNames::jumpReadyParam};
    std::string jumpStateName{RacerAnimNames::jumpState};
    std::string landStateName{RacerAnimNames::landState};

    /// Set-up: routes, gates and, on an opponent, its first route and pace.
    void on_enable() override;
    void frame_step() override;
    /// Checkpoint rings (on the avatar) and route gates.
    void on_trigger_enter(engine::Collider& entered) override;

    /// Back to the start of the route: no nodes, laps, gates or bonus.
    virtual void Resetpoints();
    /// The progress value: the further along, the greater.
    float GetDistance() const;
    /// Where the runner stands in the race, as the rankings order the runners: by laps, then by
    /// gates passed in the lap, then by the way made since the last gate (before the first gate
    /// of a lap, by nearness to it). Progress values mix these up: a long way from one gate
    /// could outweigh a gate passed.
    struct Standing {
        float laps = 0.0f;
        int gates = 0;
        float along = 0.0f;
    };
    Standing GetStanding() const;
    /// `a` stands further on in the race than `b`.
    static bool Ahead(const Standing& a, const Standing& b);
    /// One step of the jump: take off, push, or land.
    void JumpManagement();
    /// The end of a jump, 1 s after the take-off.
    engine::Routine Jumpover();
    /// 1 + how many of `runners` have more progress than this one.
    int GetCarPosition(const std::vector<RaceRunner*>& runners) const;
    /// `v` lies between `a` and `b`, both included, in either order.
    static bool IsRange(float v, float a, float b);

    const engine::HandlerTable* handlers() const override;

private:
    bool IsAvatar() const { return object().compare_tag(avatarTag); }
    bool IsRacer() const { return object().compare_tag(racerTag); }
    bool InCheckpointRace() const { return gameMode == 5 || gameMode == 21; }
    EventCourse& Course() const;
    WaypointPath& Route(int index) const;
    engine::Collider& NodeCollider(int route, int node) const;
    float DistanceToNode() const;
    void FollowCheckpoints();
    void Steer(float dt);
    bool RayTouches(const engine::Vec3& direction, bool obstaclesToo) const;
    void NodeReached(engine::Animator& animator);
    void LapTest();

    /// Set-up found a route to follow.
    bool onRoute_ = false;
    /// The last checkpoint ring's lap has been counted; the next waits for the rings' reset.
    bool ringLapCounted_ = false;
};
