/*
 * Keeps a list of scene builders and turns load requests into one pending load that replaces the
 * active scene. The load calls look a scene up and pass it to request(), which runs it at once or
 * leaves it for run_pending(). perform() then swaps the scenes. A newer request takes the place of
 * one still waiting.
 */
#include "engine/scene/scenes.h"

#include "engine/core/world.h"
#include "engine/store/store.h"

namespace engine {

void Scenes::add(int build_index, std::string name, SceneBuilder build) {
    for (auto& d : defs_)
        if (d.build_index == build_index || d.name == name) {
            world_.log().error("scene '" + name + "' (position " + std::to_string(build_index) +
                               ") is already registered");
            return;
        }
    defs_.push_back({build_index, std::move(name), std::move(build)});
}

const SceneDef* Scenes::find(int build_index) const {
    for (auto& d : defs_)
        if (d.build_index == build_index) return &d;
    return nullptr;
}

const SceneDef* Scenes::find(std::string_view name) const {
    for (auto& d : defs_)
        if (d.name == name) return &d;
    return nullptr;
}

const std::string& Scenes::active_name() const {
    static const std::string none;
    return active_ ? active_->name : none;
}

bool Scenes::request(const SceneDef* def, std::string_view what, std::shared_ptr<AsyncLoad> async) {
    if (!def) {
        world_.log().error("no scene " + std::string(what) + " to load");
        if (async) {
            async->failed = true;
            async->done = true;
        }
        return false;
    }
    // The older request is dropped here; its caller can learn that only from this flag.
    if (pending_async_ && pending_async_ != async) pending_async_->failed = true;
    pending_ = def;
    pending_async_ = std::move(async);
    // The first run_pending() takes this from 1 to 0 and sets progress to 0.9; the second one
    // loads the scene.
    async_frames_ = pending_async_ ? 1 : 0;
    if (!world_.in_frame() && !pending_async_) run_pending();
    return true;
}

bool Scenes::load(int build_index) { return request(find(build_index), "at position " + std::to_string(build_index), nullptr); }
bool Scenes::load(std::string_view name) { return request(find(name), "named '" + std::string(name) + "'", nullptr); }

std::shared_ptr<AsyncLoad> Scenes::load_async(int build_index) {
    auto a = std::make_shared<AsyncLoad>();
    request(find(build_index), "at position " + std::to_string(build_index), a);
    return a;
}

std::shared_ptr<AsyncLoad> Scenes::load_async(std::string_view name) {
    auto a = std::make_shared<AsyncLoad>();
    request(find(name), "named '" + std::string(name) + "'", a);
    return a;
}

bool Scenes::reload() {
    if (!active_) {
        world_.log().error("no active scene to load again");
        return false;
    }
    return request(active_, active_->name, nullptr);
}

void Scenes::run_pending() {
    if (!pending_) return;
    if (pending_async_ && async_frames_ > 0) {
        // An asynchronous load reports progress for one frame before the scene comes in.
        --async_frames_;
        pending_async_->progress = 0.9f;
        return;
    }
    // The pending fields are emptied before perform(), so a load requested by the builder itself
    // is kept as a new request instead of being wiped afterwards.
    const SceneDef* def = pending_;
    auto async = std::move(pending_async_);
    pending_ = nullptr;
    perform(*def);
    if (async) {
        async->progress = 1.0f;
        async->done = true;
    }
}

void Scenes::perform(const SceneDef& def) {
    world_.store().save();
    world_.unload_scene_objects();
    active_ = &def;
    // Raised before the builder runs, so objects it creates already see the number of the new
    // load.
    ++active_id_;
    world_.log().info("scene loaded: " + def.name);
    world_.build([&] { def.build(world_); });
}

}  // namespace engine
