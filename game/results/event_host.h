#pragma once
// An event character that offers its event.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class EventHost : public engine::Component {
public:
    /// The host's game mode is eventIndex + 3.
    int eventIndex = 0;
    /// Child 0 and child 1 are its two states; the current event's host shows the second.
    engine::Ref<engine::Object> hostMarker;
};
