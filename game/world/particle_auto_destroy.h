#pragma once
// Tidies up a finished particle effect: twice a second, once the object's particle system and
// its child systems have no particles left and no longer play, the object is switched off (and
// looks again when switched on) or destroyed.

#include "engine/core/component.h"
#include "engine/time/routine.h"

class ParticleAutoDestroy : public engine::Component {
public:
    bool deactivateOnly = false;

    void on_enable() override;

private:
    engine::Routine CheckIfAlive();
};
