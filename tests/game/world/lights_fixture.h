#pragma once
// A world for the global lights' tests: lights of each kind made on objects of their own, the
// global shader values they publish read back, frames stepped by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/shader_globals.h"

namespace lightstest {

struct LightsWorld {
    engine::World world;

    engine::ShaderGlobals& Globals() { return world.service<engine::ShaderGlobals>(); }
    void Frame() { world.step(1.0 / 50.0, 0); }
    /// A light (or shadow camera) of type T on a new object at `at`, set up by `set` before
    /// its creation (which may add other components to the object).
    template <class T, class F>
    T& Add(const std::string& name, engine::Vec3 at, F&& set) {
        T* made = nullptr;
        world.build([&] {
            engine::Object& o = world.create(name);
            o.transform().set_position(at);
            made = &o.add<T>();
            set(*made);
        });
        return *made;
    }
    template <class T>
    T& Add(const std::string& name, engine::Vec3 at = engine::Vec3(0.0f)) {
        return Add<T>(name, at, [](T&) {});
    }
    int Errors() {
        int n = 0;
        for (const auto& line : world.log().lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

}  // namespace lightstest
