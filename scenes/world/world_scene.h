#pragma once
// The world scene (loaded by its name): the ten areas with their courses, the avatars, the
// hosts, the panels and the game manager. The names below are the controls a player presses and
// the labels a player reads; scripts click the controls by these names and the transcript reads
// the labels.

namespace engine {
class World;
}

namespace scenes {

struct WorldNames {
    // --- Controls ------------------------------------------------------------------------------
    static constexpr const char* introStart = "Intro: Start";
    static constexpr const char* introStartFlight = "Intro: Start flight";
    static constexpr const char* boardExit = "Board: Free roam";
    static constexpr const char* boardRestart = "Board: Again";
    static constexpr const char* boardNext = "Board: Next event";
    static constexpr const char* boardMenu = "Board: Main menu";
    static constexpr const char* pauseResume = "Pause: Resume";
    static constexpr const char* pauseExit = "Pause: Leave event";
    static constexpr const char* pauseMenu = "Pause: Main menu";
    static constexpr const char* menuPanelMenu = "Menu panel: Main menu";
    static constexpr const char* menuPanelExit = "Menu panel: Free roam";
    static constexpr const char* menuPanelTitle = "Menu panel: Title screen";
    static constexpr const char* dialogStart = "Dialog: Start";
    static constexpr const char* dialogClose = "Dialog: Close";
    static constexpr const char* dialogForward = "Dialog: Forward";
    static constexpr const char* dialogReverse = "Dialog: Reverse";
    /// The lift's ride, offered by the lift's help sign.
    static constexpr const char* dialogRide = "Dialog: Ride";
    static constexpr const char* liftHelpRead = "Lift help: Read";
    /// Followed by the character slot: "Host 2: Talk".
    static constexpr const char* hostTalkPrefix = "Host ";
    static constexpr const char* hostTalkSuffix = ": Talk";
    /// The Night Bazaar's lighting, and its lantern followed by Dark, Warm or Blue.
    static constexpr const char* bazaarLamplight = "Bazaar: Lamplight";
    static constexpr const char* bazaarFestival = "Bazaar: Festival";
    static constexpr const char* bazaarLanternPrefix = "Lantern: ";

    // --- What the player reads -----------------------------------------------------------------
    static constexpr const char* resultBoard = "ResultBoard";
    static constexpr const char* boardTitle = "Board: Title";
    static constexpr const char* boardFirstLabel = "Board: First label";
    static constexpr const char* boardFirstValue = "Board: First value";
    static constexpr const char* boardSecondLabel = "Board: Second label";
    static constexpr const char* boardSecondValue = "Board: Second value";
    static constexpr const char* boardTrophy = "Board: Trophy";
    static constexpr const char* boardNewRecord = "Board: New record";
    static constexpr const char* boardUnlock = "Board: Unlocked";
    static constexpr const char* dialogTitle = "Dialog: Title";
    static constexpr const char* dialogLine = "Dialog: Line";
    static constexpr const char* dialogPanel = "DialogPanel";
    static constexpr const char* intro = "EventIntro";
    static constexpr const char* pausePanel = "PausePanel";
    /// The in-world menu panel shown at an event's end.
    static constexpr const char* menuPanel = "MenuPanel";
    /// Followed by 0 (the start sign), 1, 2 or 3.
    static constexpr const char* countdownDigit = "Countdown ";
    /// The runner's labels; the bird's carry the prefix "Bird ".
    static constexpr const char* banner = "Banner";
    static constexpr const char* encouragement = "Encouragement";
    static constexpr const char* timerMinutes = "Timer minutes";
    static constexpr const char* timerSeconds = "Timer seconds";
    static constexpr const char* timerHundredths = "Timer hundredths";
    static constexpr const char* playerScore = "Player score";
    static constexpr const char* otherScore = "Other score";
    static constexpr const char* playerCaption = "Player caption";
    static constexpr const char* otherCaption = "Other caption";
    static constexpr const char* birdPrefix = "Bird ";
    /// The area's name, shown on arrival.
    static constexpr const char* areaBanner = "Area banner";
    /// Free roam: the pop-up of a pick-up with its count, and the chasers' message.
    static constexpr const char* collectionPopup = "CollectionPopup";
    static constexpr const char* collectionCount = "Collection count";
    static constexpr const char* caughtMessage = "Caught message";

    // --- What the player hears -----------------------------------------------------------------
    /// The footstep clips are named by this followed by the surface ("footstep Wood").
    static constexpr const char* footstepClip = "footstep ";
};

void BuildWorldScene(engine::World& world);

}  // namespace scenes
