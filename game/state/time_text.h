#pragma once
// Culture-free texts of numbers and times for the event display and the results: whole
// numbers as plain decimal digits, and a time in seconds split into the minutes, seconds and
// hundredths that the display shows.

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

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

    // --- Results, records and leaderboards ----------------------------------------------------

    /// The parts of a time span with its whole hours, from the time rounded to the nearest
    /// millisecond (a tie goes to the even one). A negative or non-finite time gives zeros; a
    /// time beyond a thousand years is taken as that.
    struct SpanParts {
        long long hours = 0;
        int minutes = 0;
        int seconds = 0;
        int hundredths = 0;
    };
    static SpanParts SplitRounded(float seconds);

    /// `format` with each field "{i}" replaced by entry i of `values`, and "{i:00}" by the same
    /// zero-padded to as many digits as there are zeros. Other braces are kept as they stand; a
    /// field naming no entry ends the call (engine::Missing).
    static std::string Format(std::string_view format, std::initializer_list<long long> values);

    /// The general text of a float: at most 7 significant digits, a point as the decimal
    /// separator, no grouping, the exponent form only for very large or very small values.
    static std::string Float(float value);
    /// Writes the same text as Float at `out` and returns its end; `out` must have room for 16
    /// characters.
    static char* WriteFloat(char* out, float value);

    /// The whole 32-bit number in a stored piece: an optional minus and decimal digits filling
    /// the piece. Anything else, or a number out of range, reads as 0.
    static int StoredInt(std::string_view piece) {
        int value = 0;
        const char* end = piece.data() + piece.size();
        auto r = std::from_chars(piece.data(), end, value);
        return r.ec == std::errc() && r.ptr == end ? value : 0;
    }
    /// The finite float in a stored piece, which it must fill entirely; "nan", "inf", numbers
    /// out of range and partial pieces read as 0.
    static float StoredFloat(std::string_view piece) {
        float value = 0.0f;
        const char* end = piece.data() + piece.size();
        auto r = std::from_chars(piece.data(), end, value, std::chars_format::general);
        return r.ec == std::errc() && r.ptr == end && std::isfinite(value) ? value : 0.0f;
    }
};
