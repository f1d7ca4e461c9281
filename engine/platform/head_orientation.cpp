/*
 * Imitates a phone platform's class lookup, with tables of static objects and methods found by
 * name, and reads the head orientation through it. The constructor registers the activity object
 * and the orientation method; head_orientation then looks up both classes, fetches the activity
 * and calls the method, as a game would. Unknown names throw Missing.
 */
#include "engine/platform/head_orientation.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"

namespace engine {

namespace {
class ScriptedHeadOrientation : public HeadOrientationProvider {
public:
    explicit ScriptedHeadOrientation(World& w) : world_(w) {}
    std::array<float, 4> orientation() override {
        Quat q = world_.input().head_orientation();
        return {q.x, q.y, q.z, q.w};
    }

private:
    // Must outlive this provider. Input is read at each request, not when the provider is built.
    World& world_;
};

/// The name of the one activity object the headless player has.
constexpr const char* kActivityObject = "headless activity";
}  // namespace

Quat PlatformBridge::phone_in_headset() { return euler(-90.0f, 0.0f, 0.0f); }

PlatformBridge::PlatformBridge(World& world) : provider_(std::make_unique<ScriptedHeadOrientation>(world)) {
    define_static_object(kPlayerClass, kActivityField, kActivityObject);
    // Reads provider_ at call time, so a provider set later takes effect without a new definition.
    // It captures this, so the bridge must stay at its address.
    define_static_method(kHeadProviderClass, kOrientationMethod, [this](const PlatformHandle&) {
        const std::array<float, 4> head = provider_->orientation();
        // The provider gives x, y, z, w while Quat takes w first. An identity head yields just
        // phone_in_headset().
        const Quat phone = phone_in_headset() * Quat(head[3], head[0], head[1], head[2]);
        return std::vector<double>{phone.x, phone.y, phone.z, phone.w};
    });
}

// Lookups go through here and throw for an unknown class; definitions go through entry, which adds
// it.
const PlatformBridge::ClassEntry& PlatformBridge::known(std::string_view cls) const {
    for (const ClassEntry& c : classes_)
        if (c.name == cls) return c;
    throw Missing("platform class '" + std::string(cls) + "'");
}

PlatformBridge::ClassEntry& PlatformBridge::entry(std::string_view cls) {
    for (ClassEntry& c : classes_)
        if (c.name == cls) return c;
    return classes_.emplace_back(ClassEntry{std::string(cls), {}, {}});
}

PlatformHandle PlatformBridge::find_class(std::string_view name) const { return {known(name).name}; }

PlatformHandle PlatformBridge::static_object(const PlatformHandle& cls, std::string_view field) const {
    for (const auto& [name, object] : known(cls.name).objects)
        if (name == field) return {object};
    throw Missing("static field '" + std::string(field) + "' of " + cls.name);
}

std::vector<double> PlatformBridge::call_static(const PlatformHandle& cls, std::string_view method,
                                                const PlatformHandle& argument) {
    for (const auto& [name, fn] : known(cls.name).methods)
        if (name == method) {
            // Counted before the method runs, so a call that throws counts too, but a failed
            // lookup does not.
            ++calls_;
            return fn(argument);
        }
    throw Missing("static method '" + std::string(method) + "' of " + cls.name);
}

// Defining a name again replaces its value, so a name appears once per class.
void PlatformBridge::define_static_object(std::string_view cls, std::string_view field, std::string object) {
    auto& objects = entry(cls).objects;
    for (auto& [name, value] : objects)
        if (name == field) {
            value = std::move(object);
            return;
        }
    objects.emplace_back(std::string(field), std::move(object));
}

void PlatformBridge::define_static_method(std::string_view cls, std::string_view method, StaticMethod fn) {
    auto& methods = entry(cls).methods;
    for (auto& [name, value] : methods)
        if (name == method) {
            value = std::move(fn);
            return;
        }
    methods.emplace_back(std::string(method), std::move(fn));
}

void PlatformBridge::set_head_provider(std::unique_ptr<HeadOrientationProvider> provider) {
    // A null provider is ignored, because the orientation method uses provider_ without a check.
    if (provider) provider_ = std::move(provider);
}

std::array<float, 4> PlatformBridge::head_orientation() {
    const std::vector<double> q = call_static(find_class(kHeadProviderClass), kOrientationMethod,
                                              static_object(find_class(kPlayerClass), kActivityField));
    // The method may have been redefined; at() throws if it returns fewer than four numbers, and
    // extra ones are ignored.
    return {static_cast<float>(q.at(0)), static_cast<float>(q.at(1)), static_cast<float>(q.at(2)),
            static_cast<float>(q.at(3))};
}

}  // namespace engine
