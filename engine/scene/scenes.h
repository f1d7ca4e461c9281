#pragma once
// Scenes are builder functions registered by build position and name. Loading one replaces the
// current scene: its objects get their disable and destruction calls and their delayed steps
// end; objects kept across loads stay.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

struct SceneDef {
    int build_index = -1;
    std::string name;
    SceneBuilder build;
};

/// A load that finishes later: progress climbs to 1 and done turns true once the scene is in.
struct AsyncLoad {
    float progress = 0.0f;
    bool done = false;
    bool failed = false;
};

class Scenes {
public:
    explicit Scenes(World& world) : world_(world) {}

    void add(int build_index, std::string name, SceneBuilder build);
    const SceneDef* find(int build_index) const;
    const SceneDef* find(std::string_view name) const;
    int count() const { return static_cast<int>(defs_.size()); }

    /// Loads a scene, replacing the current one: at the end of the current frame, or at once
    /// when no frame is running. An unknown position or name is refused and logged (false).
    bool load(int build_index);
    bool load(std::string_view name);
    /// Loads over the next frames; the returned record tells progress and completion.
    std::shared_ptr<AsyncLoad> load_async(int build_index);
    std::shared_ptr<AsyncLoad> load_async(std::string_view name);
    /// Loads the active scene again.
    bool reload();

    int active_build_index() const { return active_ ? active_->build_index : -1; }
    const std::string& active_name() const;
    /// A number that grows with each load; objects remember the load they belong to.
    int active_id() const { return active_id_; }
    bool load_pending() const { return pending_ != nullptr; }

private:
    friend class World;
    bool request(const SceneDef* def, std::string_view what, std::shared_ptr<AsyncLoad> async);
    /// Called by the world at the end of a frame.
    void run_pending();
    /// Runs a pending load at once unless it is an asynchronous one (those take their frames).
    void run_pending_sync() {
        if (pending_ && !pending_async_) run_pending();
    }
    void perform(const SceneDef& def);

    World& world_;
    std::vector<SceneDef> defs_;
    const SceneDef* active_ = nullptr;
    int active_id_ = 0;
    const SceneDef* pending_ = nullptr;
    std::shared_ptr<AsyncLoad> pending_async_;
    int async_frames_ = 0;
};

}  // namespace engine
