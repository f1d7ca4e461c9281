#pragma once
// Small components that only the world scene's build needs: the headless view that turns the
// view rig with the head, the countdown's pop-ups, and the panels' parts that belong to one of
// the two avatars.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"

#include <vector>

namespace scenes::world {

/// Turns its object with the head: each frame the head's turn since the last frame is applied to
/// the object's rotation, so a turn that the game gives the rig (a start marker's heading) stays
/// and the head turns on from there. The head-tracking view controllers take this over on a
/// device; headless, the input script's `head` command moves the head.
class HeadView : public engine::Component {
public:
    void on_enable() override;
    void frame_step() override;

private:
    engine::Quat lastHead_{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A pop-up that hides its object again a moment after it is shown (the countdown digits).
class ShowFor : public engine::Component {
public:
    float seconds = 1.0f;
    void on_enable() override;

private:
    engine::Routine HideLater();
};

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
