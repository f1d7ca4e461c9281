#pragma once
// The area's music and arrival banner.

#include "engine/core/component.h"

class ZoneAmbience : public engine::Component {
public:
    /// Stops the area music.
    virtual void StopMusicR() {}
    /// Plays the area's event music.
    virtual void SetMusicR() {}
    /// Plays the area's free-roam music again.
    virtual void SetMusicO() {}
    virtual void SetMusicVolD() {}
    /// Applies the current area's arrival (acts only in free roam).
    virtual void SetZoneb() {}
};
