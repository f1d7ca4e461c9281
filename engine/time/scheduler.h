#pragma once
// Runs the delayed steps (routines) of every component.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

class Component;
class Object;
class World;

namespace detail {
struct RoutineEntry {
    Routine::Handle handle;
    World* world = nullptr;
    Component* owner = nullptr;
    Object* object = nullptr;
    std::uint64_t id = 0;
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::uint64_t physics_steps = 0;
    std::function<bool()> pred;
    bool running = false;
    bool finished = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    /// Starts a routine owned by `owner`: it runs at once up to its first wait. Refused (logged)
    /// when the owner's object is inactive.
    RoutineId start(Component& owner, Routine r);
    void stop(RoutineId id);
    void stop_owned_by(const Component& owner);
    void stop_on_object(const Object& o);
    void stop_all();
    /// Resumes the routines whose wait is over (the frame's delayed-step phase).
    void run_frame();
    /// Resumes the routines waiting for a physics step (after each step's simulation).
    void run_after_physics_step();
    std::size_t running_count() const;
    std::size_t count_owned_by(const Component& owner) const;

private:
    void resume(detail::RoutineEntry& e);
    void finish(detail::RoutineEntry& e);
    void sweep();

    World& world_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    std::uint64_t next_id_ = 1;
    std::uint64_t physics_steps_ = 0;
    int depth_ = 0;
};

}  // namespace engine
