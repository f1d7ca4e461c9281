#pragma once
// The fixed texts of the hosts' talk panel, the help points and the host's end comment. The
// lines the hosts say come from the event data sheet (LevelDataTables).

#include <array>
#include <string_view>

struct DialogTexts {
    /// Event titles by game mode - 3 (entry 8 is the ring flight, 9..13 the challenges).
    static constexpr std::array<std::string_view, 21> eventTitles = {"Obstacle Race",
                                                                     "Race",
                                                                     "Checkpoint Race",
                                                                     "Jump Duel",
                                                                     "Crouch Duel",
                                                                     "Crouch Duel II",
                                                                     "Jump Duel II",
                                                                     "Sit-up Duel",
                                                                     "Ring Flight",
                                                                     "Platform Stages",
                                                                     "Jump and Duck",
                                                                     "Platform Challenge",
                                                                     "Pyramid Climb",
                                                                     "Pendulum Challenge",
                                                                     "Free Flight",
                                                                     "Event",
                                                                     "Obstacle Race Reversed",
                                                                     "Race Reversed",
                                                                     "Checkpoint Race Reversed",
                                                                     "Event",
                                                                     "Event"};

    /// Between an event title and the area number.
    static constexpr std::string_view titleSeparator = " - Area ";
    /// Between the checkpoint-race title and the area number.
    static constexpr std::string_view checkpointTitleSeparator = " - Area ";
    static constexpr std::string_view liftTitle = "Lift";
    static constexpr std::string_view helpTitle = "Help";

    /// Labels of the start control; the lift's ride control shows `startLabel` when no ride is
    /// offered.
    static constexpr std::string_view startLabel = "Start";
    static constexpr std::string_view raceStartLabel = "Start race";
    static constexpr std::string_view rideLabel = "Ride";
    static constexpr std::string_view noRideLabel = startLabel;

    /// Around the collectible count of a locked challenge.
    static constexpr std::string_view lockCountPrefix = "Gems found: ";
    static constexpr std::string_view lockCountInfix = ". ";

    /// Played on the first child of the transition shown when an event starts.
    static constexpr std::string_view fadeStateName = "FadeIn";

    /// A help point's sign while shown, and while its text is open.
    static constexpr std::string_view shownLayerName = "Default";
    static constexpr std::string_view hiddenLayerName = "IgnoreRays";
};
