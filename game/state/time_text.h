#pragma once
// Culture-free texts of numbers and times, shared by the event display and the results: whole
// numbers as plain decimal digits, numbers read back from stored texts, and a time in seconds
// split into the minutes, seconds and hundredths that the display shows.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// `format` with {0}, {1} and {2} replaced by the plain decimal digits of the three parts.
    static std::string FormatTime(std::string_view format, const Parts& parts);

    /// A whole number that fills the whole text; nothing for an empty, partial or out-of-range
    /// text.
    static std::optional<int> ParseInt(std::string_view text);
    /// A finite number that fills the whole text; nothing for "nan", "inf", an empty, partial
    /// or out-of-range text.
    static std::optional<float> ParseFloat(std::string_view text);
    /// The pieces of `text` between the separators (an empty text gives no pieces; a text
    /// ending in the separator gives no empty last piece).
    static std::vector<std::string_view> Fields(std::string_view text, char separator);
};
