#pragma once
// The game's scenes as the executable registers them, played headless in the test's own
// process from the main menu as a player would: the controls by name, a generated motion for
// the accelerometer and the head's orientation. Tests read the world's components as they go.

#include <string>
#include <string_view>

#include "engine/core/world.h"

class BodyMotionController;
class EventController;

namespace testsupport {

class WorldPlay {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    WorldPlay();

    engine::World world;

    void Run(double seconds);
    /// Clicks a control by its object's name; false when there is none to click.
    bool Click(const std::string& name);
    /// The accelerometer plays a generated motion ("jog:cadence=2.5") from now on.
    void Motion(std::string_view text);
    /// The head turns to this orientation (degrees; a negative pitch looks up).
    void Head(float yaw, float pitch);

    /// From the splash screen into the menu.
    void ToMenu();
    /// From the menu into the world in free roam, once the area is set up.
    void IntoFreeRoam();
    /// From the menu into the world with the event that `panel`'s control `event` chooses
    /// ("EventsPanel", "Race"; "ChallengesPanel", "Pyramid course"), in `area` (its place on
    /// the event panel), until its intro is up.
    void IntoEvent(const std::string& panel, const std::string& event, int area = 0);
    /// Starts the event from its intro and runs the countdown until the event runs.
    void StartFromIntro();

    engine::Object& Runner();
    BodyMotionController& Body();
    EventController& Events();
};

}  // namespace testsupport
