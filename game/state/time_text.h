#pragma once
// Culture-free texts of numbers and times, shared by the event display and the results: whole
// numbers as plain decimal digits, floats in their general form, numbers read back from stored
// texts, and a time in seconds split into the hours, minutes, seconds and hundredths shown.

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct TimeText {
    /// The parts of a time as the displays show them: minutes 0..59 of the span, seconds 0..59
    /// and hundredths (milliseconds / 10) 0..99, and the whole hours for the formats that show
    /// them.
    struct Parts {
        int minutes = 0;
        int seconds = 0;
        int hundredths = 0;
        long long hours = 0;
    };

    /// Splits `seconds`, taken to the nearest millisecond, into its parts; a negative or
    /// non-finite time shows as zero.
    static Parts Split(float seconds);
    /// Entry n is the two-digit text of n ("00" .. "99").
    static std::array<std::string, 100> TwoDigitTable();
    /// Plain decimal digits of `value`, with a leading minus when negative.
    static std::string Integer(long long value);
    /// `format` with {0}, {1} and {2} replaced by the plain decimal digits of the three parts.
    static std::string FormatTime(std::string_view format, const Parts& parts);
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

    /// A whole number that fills the whole text; nothing for an empty, partial or out-of-range
    /// text.
    static std::optional<int> ParseInt(std::string_view text) {
        int v = 0;
        const char* end = text.data() + text.size();
        auto r = std::from_chars(text.data(), end, v);
        if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
        return v;
    }
    /// A finite number that fills the whole text; nothing for "nan", "inf", an empty, partial
    /// or out-of-range text.
    static std::optional<float> ParseFloat(std::string_view text) {
        float v = 0.0f;
        const char* end = text.data() + text.size();
        auto r = std::from_chars(text.data(), end, v);
        if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
            return std::nullopt;
        return v;
    }
    /// The pieces of `text` between the separators (an empty text gives no pieces; a text
    /// ending in the separator gives no empty last piece), at most the first `most` of them.
    static std::vector<std::string_view> Fields(std::string_view text, char separator,
                                                std::size_t most = std::string_view::npos);
};
