#pragma once
// Delayed steps: C++20 coroutines owned by a component.
//
//   engine::Routine Waitend() { co_await engine::wait(0.9); board->set_active(true); }
//   start_routine(Waitend());
//
// A routine runs at once up to its first wait. Waits count scaled game time (wait), real time
// (wait_realtime), frames (next_frame), physics steps (wait_physics_step) or a condition
// (wait_until); a wait of 0 s ends at the next frame. A routine stops when its object becomes
// inactive or is destroyed, or its scene unloads; disabling only the component does not stop it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

class Component;
class World;

namespace detail {
struct RoutineEntry;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    Handle h_;
};

/// Identifies a started routine, for stopping it.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

namespace detail {
enum class WaitKind { None, Seconds, Realtime, NextFrame, PhysicsStep, Until };
void set_wait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> pred = {});

struct WaitAwaiter {
    WaitKind kind;
    double amount;
    std::function<bool()> pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { set_wait(h, kind, amount, std::move(pred)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (0: until the next frame).
inline detail::WaitAwaiter wait(double seconds) { return {detail::WaitKind::Seconds, seconds, {}}; }
/// Waits `seconds` of real (unscaled) time.
inline detail::WaitAwaiter wait_realtime(double seconds) { return {detail::WaitKind::Realtime, seconds, {}}; }
/// Waits for the next frame's delayed-step phase.
inline detail::WaitAwaiter next_frame() { return {detail::WaitKind::NextFrame, 0, {}}; }
/// Waits until just after the next physics step's simulation.
inline detail::WaitAwaiter wait_physics_step() { return {detail::WaitKind::PhysicsStep, 0, {}}; }
/// Waits until `pred` is true (checked once per frame, from the next frame on).
inline detail::WaitAwaiter wait_until(std::function<bool()> pred) {
    return {detail::WaitKind::Until, 0, std::move(pred)};
}

}  // namespace engine
