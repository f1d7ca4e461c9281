#pragma once
// The projected shadow's two set-ups, in shade and in daylight, on the manager object. A stand-in
// with the two calls of the ground shade check until the shadow work brings the real component
// under this name and header.

#include "engine/core/component.h"

class ShadowSetup : public engine::Component {
public:
    /// The shade set-up of the projected shadow.
    virtual void Gmshad() {}
    /// The daylight set-up of the projected shadow.
    virtual void GmshadOff() {}
};
