#pragma once
// The shared base of the lights and shadow cameras that the world's own shaders evaluate: for
// each kind (directional, point and spot lights, shadow cameras) a registry of its enabled
// instances. Each registered instance has a slot, its index into the kind's arrays of shader
// values; the registry keeps the slots dense when an instance leaves (the later ones move down,
// each told through SlotMoved) and publishes the number of instances as a global shader integer,
// so that a shader loops over exactly the live entries.
//
// A kind's registry (its most instances, its count, its lock and its list) is made when the kind
// is first used in a world and lives as long as the world. An instance refused because its kind
// was full stays unregistered: it has no slot, and neither its later disable nor anything else it
// does touches the kind's count or entries.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/shader_globals.h"

template <class Kind>
class GlobalLightRegistry : public engine::Component {
public:
    /// The registered instances in slot order: the one at position i has slot i.
    class SlotList {
    public:
        void Append(GlobalLightRegistry& instance) { entries_.emplace_back(&instance); }
        /// Removes `removed`, then lowers the slot of every later instance by one, in ascending
        /// order, telling each through SlotMoved(new slot, old slot).
        void RemoveAndShift(GlobalLightRegistry& removed) {
            const int removedSlot = removed.slot;
            std::erase_if(entries_, [&](const engine::Ref<GlobalLightRegistry>& e) { return e.raw() == &removed; });
            for (const engine::Ref<GlobalLightRegistry>& e : entries_) {
                GlobalLightRegistry& later = *e;
                if (later.slot <= removedSlot) continue;
                const int oldSlot = later.slot;
                later.slot = oldSlot - 1;
                later.SlotMoved(later.slot, oldSlot);
            }
        }
        std::size_t size() const { return entries_.size(); }
        /// The instance at `slot` (engine::Missing when there is none).
        GlobalLightRegistry& at(int slot) const { return *engine::at(entries_, slot); }

    private:
        std::vector<engine::Ref<GlobalLightRegistry>> entries_;
    };

    /// A kind's registry, one per world.
    struct Registry {
        explicit Registry(engine::World&) {}
        /// The most instances the kind takes.
        int maxCount = 25;
        /// Registered instances; always the length of `instances`.
        int count = 0;
        /// Guards `count` and `instances` while an instance registers or leaves (main thread).
        std::mutex registryLock;
        SlotList instances;
    };

    static constexpr std::string_view registryFullMessage = "a global light or shadow camera kind is full: ";

    static Registry& KindRegistry(engine::World& world) { return world.service<Registry>(); }

    /// This instance's index into its kind's arrays while registered; 0 until first registered.
    int slot = 0;
    /// Registered now (false before the first enable, after a disable, and when refused).
    bool registered = false;

    /// Called, with the kind's lock held, on an instance whose slot has just been lowered to
    /// `newSlot`: it writes its entries there and zeroes those at `oldSlot`.
    virtual void SlotMoved(int newSlot, int oldSlot) = 0;

protected:
    /// Takes a slot at the end, or logs that the kind is full and stays unregistered.
    void Register(std::string_view countName) {
        Registry& r = KindRegistry(world());
        std::lock_guard lock(r.registryLock);
        if (registered) return;
        if (r.count < r.maxCount) {
            slot = r.count;
            r.instances.Append(*this);
            ++r.count;
            registered = true;
            world().template service<engine::ShaderGlobals>().set_int(countName, r.count);
        } else {
            world().log().error(std::string(registryFullMessage) + object().name() + " was not added (" +
                                std::to_string(r.maxCount) + " at most)");
        }
    }

    /// Gives the slot up; the later instances move down. Nothing for an unregistered instance.
    void Unregister(std::string_view countName) {
        Registry& r = KindRegistry(world());
        std::lock_guard lock(r.registryLock);
        if (!registered) return;
        registered = false;
        r.instances.RemoveAndShift(*this);
        --r.count;
        world().template service<engine::ShaderGlobals>().set_int(countName, r.count);
    }
};
