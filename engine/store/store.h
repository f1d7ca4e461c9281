#pragma once
// Temporary: the settings store lands with the store work.
namespace engine {
class Log;
class Store {
public:
    explicit Store(Log*) {}
    bool flush() { return true; }
};
}  // namespace engine
