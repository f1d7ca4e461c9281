#pragma once
// Small components that only the world scene's build needs: the panels' parts that belong to one
// of the two avatars.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

#include <vector>

namespace scenes::world {

/// Shows, of a panel's parts, only those of the avatar that plays the current game mode: the bird
/// in the flights, the runner in every other mode. A panel that both avatars use (the event
/// intro, the menu panel) offers each avatar its own controls this way.
class AvatarParts : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> runnerParts, birdParts;

    void on_enable() override { Show(); }
    /// The mode can change while the panel is up (leaving an event to free roam).
    void frame_step() override { Show(); }

private:
    void Show();
};

}  // namespace scenes::world
