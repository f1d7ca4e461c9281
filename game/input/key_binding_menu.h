#pragma once
// The menu of key bindings, one row per logical button. The options screen asks it to rebuild
// its rows after a reset; this stand-in does nothing until the input work brings the real one.

#include "engine/core/component.h"

class KeyBindingMenu : public engine::Component {
public:
    /// Rebuilds the rows from the input map's bindings.
    void Restart() {}
};
