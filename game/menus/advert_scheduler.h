#pragma once
// Shows interstitial adverts on a timer during play.

#include "engine/core/component.h"

class AdvertScheduler : public engine::Component {
public:
    /// Drops the current advert without asking for a new one.
    virtual void Desad() {}
};
