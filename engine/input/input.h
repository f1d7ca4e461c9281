#pragma once
// Temporary: the input services land with the input work.
namespace engine {
class Log;
class Input {
public:
    explicit Input(Log*) {}
    void begin_frame(double, double) {}
    void begin_physics_step() {}
    void end_physics_step() {}
};
}  // namespace engine
