#pragma once
// The free-roam pickups: coins, butterflies and the objects of free roam.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class CoinField : public engine::Component {
public:
    /// Each child is a coin holder; its child 1 carries the coin's proximity activator.
    engine::Ref<engine::Object> coinGroup;
    /// Each child is a butterfly holder; its child 3 carries the butterfly's proximity activator.
    engine::Ref<engine::Object> butterflyGroup;

    /// Shows the coins and butterflies again for free roam.
    virtual void Setupcoins() {}
    /// Hides the coins, butterflies and found collectibles for an event.
    virtual void Hidecoins() {}
};
