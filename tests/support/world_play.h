#pragma once
// The game's scenes as the executable registers them, played headless in the test's own
// process from the main menu as a player would: the controls by name, a generated motion for
// the accelerometer and the head's orientation. Tests read the world's components as they go.

#include <memory>
#include <string>
#include <string_view>

#include "app/steering.h"
#include "engine/core/world.h"

class BodyMotionController;
class EventController;
class GameState;

namespace testsupport {

class WorldPlay {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    WorldPlay();

    engine::World world;
    app::Steering steering{world};

    void Run(double seconds);
    /// Clicks a control by its object's name; false when there is none to click.
    bool Click(const std::string& name);
    /// Turns the head so that the scene's pointer looks at the control of that name, as the
    /// script's `gaze` does; false (and the head left as it is) when it cannot.
    bool Gaze(const std::string& name);
    /// The accelerometer plays a generated motion ("jog:cadence=2.5") from now on.
    void Motion(std::string_view text);
    /// The head turns to this orientation (degrees; a negative pitch looks up).
    void Head(float yaw, float pitch);
    /// The head follows the running event's way, as the script's `steer on` does.
    void Steer(bool on) { steering.set_on(on); }

    /// From the splash screen into the menu.
    void ToMenu();
    /// From the menu into the world in free roam of `area`, once the area is set up: free roam
    /// starts in one of the first three areas (its place on the free-roam panel), and the
    /// runner crosses from the third into a later one.
    void IntoFreeRoam(int area = 0);
    /// From the menu into the world with the event that `panel`'s control `event` chooses
    /// ("EventsPanel", "Race"; "ChallengesPanel", "Pyramid course"; "RingFlightPanel" plays its
    /// flight with no choice, ""), in `area` (its place on the event panel; a stage of the
    /// platform stages), until its intro is up. The player has found every item and won the area
    /// or stage before the chosen one, so the menu's locks let the event start. The menu offers
    /// the first three areas: a later one is reached by the results board's "Next event" after
    /// runs ended at once in the areas before it.
    void IntoEvent(const std::string& panel, const std::string& event, int area = 0);
    /// The same choice in the menu, up to the press of the start control: the locks are checked
    /// and the start control is shown. Returns the start control's name.
    std::string ChooseEvent(const std::string& panel, const std::string& event, int area = 0);
    /// Waits for the event's intro (after the menu's start, "Again" or "Next event").
    bool ToTheIntro();
    /// Starts the event from its intro (the runner's start, or the bird's in a flight) and runs
    /// the countdown until the event runs.
    void StartFromIntro();

    /// Whether an active object has this name.
    bool Shown(std::string_view name) const;
    /// Warnings, errors and calls ended on a missing object so far.
    std::size_t Problems();

    GameState& State();
    engine::Object& Runner();
    BodyMotionController& Body();
    /// The runner's event controller, and the bird's.
    EventController& Events();
    EventController& BirdEvents();
    /// The event controller of the avatar that plays the current mode.
    EventController& Playing();
};

}  // namespace testsupport
