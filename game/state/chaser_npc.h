#pragma once
// A character that chases the avatar in its area. A stand-in with the switch the area arrival
// sets until the chaser work brings the real component under this name and header.

#include "engine/core/component.h"

class ChaserNpc : public engine::Component {
public:
    bool chaseEnabled = false;
};
