#pragma once
// The physics service, on Bullet: keeps the registered colliders and rigid bodies in a Bullet
// world, runs one fixed step per physics step, sends trigger and collision messages, and
// answers ray and overlap queries. Made by world.service<PhysicsWorld>() (colliders and bodies
// make it when they are first enabled).
//
// A physics step: colliders and bodies added, changed or moved between objects are placed;
// transforms moved by game code are taken in (a teleport for a dynamic body): the transforms tell
// which moved, so colliders that stay where they are cost nothing; gathered forces
// and drag are applied; Bullet steps exactly once; dynamic bodies write their pose back; then
// the touching pairs are compared with the last step's and the messages go out (see Collider).
//
// Queries see colliders at their poses (and layers) as of the last physics step or the last
// sync_transforms(); colliders and bodies enabled, disabled, resized or made triggers since are
// taken into account at once.
//
// Resting bodies sleep (see RigidBody). Capsule-box, capsule-sphere and sphere-box contacts, and
// rays against boxes, spheres and capsules, are worked out directly; Bullet's own tests serve
// the rest.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/key_sort.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_handle.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class RigidBody;
namespace detail {
class RayCandidates;
}

class PhysicsWorld : public System, private detail::MoveListener {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    /// Every layer but the one that rays ignore.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRays);
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    /// Rays longer than this are cut to it.
    static constexpr float kMaxRayLength = 100000.0f;
    /// Surfaces closer than this count as touching, for triggers and collisions alike. It is the
    /// distance at which Bullet keeps a contact (and starts slowing an approaching body), so a
    /// collision's enter comes in the step that meets the impact at full speed.
    static constexpr float kContactOffset = 0.02f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// (0, -9.81, 0) unless set.
    const Vec3& gravity() const { return gravity_; }
    void set_gravity(const Vec3& g);
    /// Whether queries asked with QueryTriggers::UseGlobal count triggers. Off by default, so
    /// that probes for the ground and rays for obstacles pass through zones, gates and rings.
    bool queries_hit_triggers() const { return queries_hit_triggers_; }
    void set_queries_hit_triggers(bool on) { queries_hit_triggers_ = on; }

    /// Whether colliders on layers a and b touch (collide or trigger); every pair does at first.
    bool layers_collide(int a, int b) const { return matrix_.collide(a, b); }
    void set_layers_collide(int a, int b, bool collide);

    /// The nearest hit along the ray within `max_distance`; none for a zero direction. A ray
    /// that starts inside a collider does not hit that collider.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance = kUnlimited,
                                      std::uint32_t layer_mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::optional<RaycastHit> raycast(const Ray& ray, float max_distance = kUnlimited,
                                      std::uint32_t layer_mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// Every collider the ray hits (its nearest hit each), nearest first.
    std::vector<RaycastHit> raycast_all(const Vec3& origin, const Vec3& direction, float max_distance = kUnlimited,
                                        std::uint32_t layer_mask = kDefaultRaycastLayers,
                                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance = kUnlimited,
                                        std::uint32_t layer_mask = kDefaultRaycastLayers,
                                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    /// The colliders touching or inside the sphere, in registration order.
    std::vector<Collider*> overlap_sphere(const Vec3& centre, float radius, std::uint32_t layer_mask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::UseGlobal);

    /// Takes in the transforms as they are now, for queries in the middle of a frame.
    void sync_transforms();

    void simulate(float step) override;
    void component_destroyed(Component& c) override;

    std::size_t collider_count() const { return colliders_.size(); }
    std::size_t body_count() const { return bodies_.size(); }
    /// The Bullet world underneath (benchmarks and diagnostics; the game never needs it).
    btDiscreteDynamicsWorld& bullet_world();

private:
    friend class Collider;
    friend class RigidBody;
    struct Bullet;

    /// A touching pair's contact point, seen from the pair's collider `a`.
    struct TouchPoint {
        btVector3 on_a;
        btVector3 on_b;
        btVector3 normal;  // from b towards a
        btScalar distance;
    };

    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    /// The colliders `b` owns take in its object's phases again.
    void refresh_heard_of(const RigidBody& b);
    void structure_changed() { structure_pending_ = true; }
    /// Colliders and bodies hear of their transform's moves through one watch per transform.
    void watch(Transform& t, Collider* c, RigidBody* b);
    void unwatch(Transform& t, const Collider* c, const RigidBody* b);
    void moved(std::uint32_t watch) override;
    /// The colliders and bodies whose transforms moved since the last call, each once, in the
    /// order of the lists of all colliders and bodies.
    void take_moved();
    void body_changed(RigidBody& b);

    static Collider* collider_at(const detail::PhysicsHandle& h, int child);
    RigidBody* find_owner(const Collider& c) const;
    /// Places colliders and bodies again when something about them or the hierarchy changed.
    void place_if_changed();
    void update_structure();
    void place(Collider& c);
    void change_layer(Collider& c, int layer);
    void add_own(Collider& c);
    void detach(Collider& c);
    void take_out(RigidBody& b);
    void rebuild(RigidBody& b);
    void refresh_body_layers(RigidBody& b);
    btTransform relative_pose(const RigidBody& b, const Collider& c) const;
    bool sync_offsets(RigidBody& b);
    void sync_poses();
    void apply_forces(RigidBody& b, float step);
    void write_back();
    void prepare_queries();
    struct RayFound {
        Collider* collider;
        btScalar fraction;
        btVector3 normal;
    };
    /// Every hit of the ray into ray_found_, nearest first; returns the ray's length.
    float cast_ray(const Vec3& origin, const Vec3& direction, float max_distance, std::uint32_t layer_mask,
                   QueryTriggers triggers);
    RaycastHit ray_hit(const RayFound& f, const Vec3& origin, const Vec3& direction, float reach) const;
    void gather_touches();
    void deliver_events();
    void deliver_side(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a);
    void send(Object& to, const ContactTracker::Event& ev, Collider& other);
    void fill_collision(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a);
    void drop_events_of(const Component& c, bool from_current);
    bool hit_triggers(QueryTriggers t) const;
    void wake_all();
    /// Wakes the sleeping bodies whose bounds touch the object's.
    void wake_around(const btCollisionObject& o);

    World& world_;
    std::unique_ptr<Bullet> bt_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool queries_hit_triggers_ = false;
    LayerMatrix matrix_;

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::unordered_map<const Object*, RigidBody*> body_of_object_;
    std::uint32_t next_id_ = 1;
    struct Watch {
        Transform* transform = nullptr;
        std::vector<Collider*> colliders;
        std::vector<RigidBody*> bodies;
        bool queued = false;
    };
    std::vector<Watch> watches_;
    std::vector<std::uint32_t> free_watches_;
    std::vector<std::uint32_t> moved_;  // watches told of a move since the last placing
    std::vector<Collider*> moved_colliders_;
    std::vector<RigidBody*> moved_bodies_;
    bool structure_pending_ = false;
    std::uint64_t seen_hierarchy_ = 0;  // the world's hierarchy version at the last placing
    bool matrix_changed_ = false;
    bool aabbs_stale_ = false;

    ContactTracker tracker_;
    std::vector<ContactTracker::Touch> touches_;
    std::vector<TouchPoint> points_;
    /// Points of one manifold that belong to one pair, as found: [from, to), those touching.
    struct Run {
        Collider* a;
        Collider* b;
        const btPersistentManifold* manifold;
        int from;
        int to;
        bool swap;     // the manifold's first object is the pair's b
        bool resting;  // both sides asleep or static
    };
    std::vector<Run> runs_;
    std::vector<detail::KeyIndex> run_order_;  // (pair key, run), sorted to put pairs in key order
    std::vector<detail::KeyIndex> run_scratch_;
    std::vector<ContactTracker::Event> events_;
    bool delivering_ = false;
    std::size_t current_event_ = 0;
    Collision scratch_;
    std::vector<RayFound> ray_found_;
    std::unique_ptr<detail::RayCandidates> ray_candidates_;
    bool ray_bounds_stale_ = true;  // objects came, went, or moved while static
    bool moving_bounds_stale_ = true;  // bodies moved since the rays' bounds were worked out
};

}  // namespace engine
