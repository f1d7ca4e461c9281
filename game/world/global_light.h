#pragma once
// What the world's three kinds of global light share: a colour, whether the light rewrites its
// entries every frame, and the steps that keep its kind's shader arrays current. A light writes
// its entries at its slot in the first frame after it is enabled (and every frame when asked to),
// and the light at slot 0 uploads its kind's arrays late in every frame, after every light has
// written. A light that moves keeps publishing its old entries until it writes again.

#include <string_view>

#include "engine/math/types.h"
#include "game/world/global_light_registry.h"

template <class Kind>
class GlobalLight : public GlobalLightRegistry<Kind> {
public:
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Rewrite the entries every frame, not only after being enabled.
    bool updateEveryFrame = false;

    void on_enable() override {
        BeforeRegister();
        dirty = true;
        this->Register(Kind::countName);
    }
    void on_disable() override { this->Unregister(Kind::countName); }
    void frame_step() override {
        if (!this->registered || !(updateEveryFrame || dirty)) return;
        WriteSlot();
        dirty = false;
    }
    void late_step() override {
        if (this->registered && this->slot == 0) Upload();
    }
    void SlotMoved(int newSlot, int oldSlot) override {
        WriteSlot();
        ClearSlot(oldSlot);
    }

protected:
    /// Runs first when the light is enabled, before anything else of its kind is touched.
    virtual void BeforeRegister() {}
    /// Writes every entry of this light at its slot.
    virtual void WriteSlot() = 0;
    /// Zeroes every array's entry at `slot`.
    virtual void ClearSlot(int slot) = 0;
    /// Uploads the kind's arrays as global shader arrays.
    virtual void Upload() = 0;

    bool dirty = true;
};
