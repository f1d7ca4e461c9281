#pragma once
// The host's world-space dialog.

#include "engine/core/component.h"

class EventDialog : public engine::Component {
public:
    bool endCommentRequested = false;

    /// Starts the host's comment on the finished event.
    virtual void EndGame() {}
};
