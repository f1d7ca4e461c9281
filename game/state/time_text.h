#pragma once
// Culture-free texts of numbers and times for the event display and the results: whole
// numbers as plain decimal digits, and a time in seconds split into the minutes, seconds and
// hundredths that the display shows.

#include <array>
#include <string>

struct TimeText {
    /// The parts of a time as the display shows them: minutes 0..59 of the span (hours are not
    /// shown), seconds 0..59 and hundredths (milliseconds / 10) 0..99.
    struct Parts {
        int minutes = 0;
        int seconds = 0;
        int hundredths = 0;
    };

    /// Splits `seconds` into its shown parts; a negative or non-finite time shows as zero.
    static Parts Split(float seconds);
    /// Entry n is the two-digit text of n ("00" .. "99").
    static std::array<std::string, 100> TwoDigitTable();
    /// Plain decimal digits of `value`, with a leading minus when negative.
    static std::string Integer(long long value);
};
