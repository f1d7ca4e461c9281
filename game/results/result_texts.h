#pragma once
// The texts that the results board and the leaderboard show, and the formats of their times.
// Formats take their numbers as "{i}" fields ("{i:00}" zero-pads to two digits), see TimeText.

#include <string_view>

struct ResultTexts {
    /// Minutes, seconds, hundredths: the results board's times and the leaderboard's rows.
    static constexpr std::string_view shortTimeFormat = "{0:00}:{1:00}.{2:00}";
    /// Hours, minutes, seconds, hundredths: race times above an hour.
    static constexpr std::string_view longTimeFormat = "{0}:{1:00}:{2:00}.{3:00}";
    /// Minutes, seconds: the trophy thresholds under the leaderboard.
    static constexpr std::string_view thresholdTimeFormat = "{0:00}:{1:00}";

    static constexpr std::string_view winTitle = "You won!";
    static constexpr std::string_view loseTitle = "Not this time";
    static constexpr std::string_view placeLabel = "Place";
    static constexpr std::string_view timeLabel = "Time";
    static constexpr std::string_view playerScoreLabel = "You";
    static constexpr std::string_view rivalScoreLabel = "Rival";
    static constexpr std::string_view tier1Label = "Gold trophy";
    static constexpr std::string_view tier2Label = "Silver trophy";
    static constexpr std::string_view tier3Label = "Bronze trophy";
    static constexpr std::string_view newBestTimePrefix = "New best time ";
    static constexpr std::string_view newBestScorePrefix = "New best score ";
    static constexpr std::string_view alreadyUnlockedText = "Already unlocked";
    static constexpr std::string_view unlockedText = "Next area unlocked!";

    /// A leaderboard row without a run: in the two score columns and in the time column.
    static constexpr std::string_view scorePlaceholder = "-";
    static constexpr std::string_view timePlaceholder = "--:--.--";

    // Animator parameters and states of the avatars and rivals, and board children by name.
    static constexpr std::string_view avatarBoolA = "Running";
    static constexpr std::string_view avatarBoolB = "Jumping";
    static constexpr std::string_view avatarFloatParam = "Speed";
    static constexpr std::string_view restStateName = "Idle";
    static constexpr std::string_view rivalLostTrigger = "Lost";
    static constexpr std::string_view rivalWonTrigger = "Won";
    static constexpr std::string_view lossHiddenChildA = "NextEvent";
    static constexpr std::string_view lossHiddenChildB = "NextEventLabel";
};
