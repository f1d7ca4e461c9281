/*
 * Converts times and numbers to text and cuts stored text into fields. A span in seconds goes
 * through Split into clock parts, which FormatTime hands to Format to fill a template, with
 * Integer writing the digits. Float takes a separate path through WriteFloat, which writes the
 * shortest form of seven significant digits straight into the caller's buffer. The functions share
 * no changing state, so they can be called in any order.
 */
#include "game/state/time_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/missing.h"

TimeText::Parts TimeText::Split(float seconds) {
    Parts p;
    // NaN, infinity, zero and negative spans all give the default parts; the integer conversions
    // below need a finite value.
    if (!std::isfinite(seconds) || seconds <= 0.0f) return p;
    // Milliseconds of the span to the nearest one, so that a stored 1.05 (a float just below it)
    // shows as 1.05.
    const double ms = std::round(static_cast<double>(seconds) * 1000.0);
    // Whole hours are removed before the cast, which keeps the number below 3600000 for any span.
    // 3725.5 s is 3725500 ms: 125500 remain here, giving 2 minutes, 5 seconds and 50 hundredths,
    // and the hour is taken from ms.
    const auto total = static_cast<long long>(std::fmod(ms, 3600.0 * 1000.0));
    p.hundredths = static_cast<int>((total % 1000) / 10);
    p.seconds = static_cast<int>((total / 1000) % 60);
    p.minutes = static_cast<int>((total / 60000) % 60);
    // A float reaches far beyond any run; the hours stay a number that fits.
    p.hours = static_cast<long long>(std::min(std::floor(ms / (3600.0 * 1000.0)), 1e15));
    return p;
}

std::array<std::string, 100> TimeText::TwoDigitTable() {
    std::array<std::string, 100> t;
    for (int n = 0; n < 100; ++n) t[n] = std::string{char('0' + n / 10), char('0' + n % 10)};
    return t;
}

std::string TimeText::Integer(long long value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string TimeText::FormatTime(std::string_view format, const Parts& parts) {
    // In the template {0} is minutes, {1} seconds and {2} hundredths; the hours have no field.
    return Format(format, {parts.minutes, parts.seconds, parts.hundredths});
}

// Replaces each well-formed field and copies everything else as it stands. The zeros after the
// colon set a least width: {0:00}:{1:00} with 2 and 5 gives 02:05, and a longer number is not cut.
std::string TimeText::Format(std::string_view format, std::initializer_list<long long> values) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{') {
            // "{" digits [":" zeros] "}"
            std::size_t j = i + 1;
            std::size_t index = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9')
                index = index * 10 + static_cast<std::size_t>(format[j++] - '0');
            const bool hasIndex = j > i + 1;
            std::size_t width = 0;
            if (hasIndex && j < format.size() && format[j] == ':') {
                ++j;
                while (j < format.size() && format[j] == '0') ++j, ++width;
            }
            // Without an index and a closing brace this is no field: the brace is copied below and
            // scanning resumes right after it, so {12 stays {12.
            if (hasIndex && j < format.size() && format[j] == '}') {
                if (index >= values.size())
                    throw engine::Missing("time text field " + std::to_string(index) +
                                          " has no value");
                const long long value = values.begin()[index];
                // The sign is kept out of the padding, so -5 at width 2 becomes -05.
                std::string digits = Integer(value < 0 ? -value : value);
                if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                if (value < 0) out += '-';
                out += digits;
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string TimeText::Float(float value) {
    char buf[16];
    return std::string(buf, WriteFloat(buf, value));
}

// Needs room for 16 characters at out, writes no terminating zero and returns the end of the text.
char* TimeText::WriteFloat(char* out, float value) {
    // A leaderboard value holds every run ever recorded, so the usual range of times (1e-4 up to
    // 1e7, written without an exponent) is written here by exact integer arithmetic; everything
    // else goes through the standard library, which gives the same text, only more slowly.
    static constexpr double decades[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2,
                                         1e3,  1e4,  1e5,  1e6,  1e7};
    static constexpr std::uint64_t powers[] = {1,         10,         100,        1000,
                                               10000,     100000,     1000000,    10000000,
                                               100000000, 1000000000, 10000000000};
    const double v = value;
    // The negated test also sends NaN to the library, along with zero and negative values.
    if (!(v >= decades[0] && v < decades[11]))
        return std::to_chars(out, out + 16, value, std::chars_format::general, 7).ptr;
    int exponent = -4;  // decimal exponent of the leading digit
    while (v >= decades[exponent + 5]) ++exponent;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Values in this range are normal floats, so the implied top bit is put back. The mantissa
    // stays below 2^24 and the largest power used is 10^10, so the product fits in 64 bits.
    const std::uint64_t mantissa = (bits & 0x7fffffu) | 0x800000u;
    const int shift = 150 - static_cast<int>((bits >> 23) & 0xffu);  // value = mantissa / 2^shift
    // Seven significant digits: value * 10^(6 - exponent), rounded half to even.
    const std::uint64_t scaled = mantissa * powers[6 - exponent];
    // For 12.5 the exponent is 1 and the shift 20: 13107200 * 10^5 shifted down gives 1250000.
    // From 2^23 upwards the shift is 0, and there is no fraction to round.
    std::uint64_t digits = scaled >> shift;
    if (shift > 0) {
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (digits & 1u) != 0)) ++digits;
    }
    // The float nearest 0.01 lies just below it: its digits round up to 10000000, so the exponent
    // goes from -3 to -2 and the text becomes 0.01.
    if (digits == powers[7]) {  // rounded up into the next decade
        if (++exponent == 7)
            return std::to_chars(out, out + 16, value, std::chars_format::general, 7).ptr;
        digits = powers[6];
    }
    char text[7];
    for (int i = 6; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
    int used = 7;
    while (used > 1 && text[used - 1] == '0') --used;
    if (exponent >= 0) {
        // Zeros dropped from used are still in text, so 100 keeps its three digits although only
        // one is counted as used.
        const int whole = exponent + 1;
        out = std::copy(text, text + whole, out);
        if (used > whole) {
            *out++ = '.';
            out = std::copy(text + whole, text + used, out);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        // An exponent of -3 puts two zeros after the point, as in 0.0025.
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy(text, text + used, out);
    }
    return out;
}

// The pieces are views into text, whose characters must outlive them. Neighbouring separators give
// an empty piece, but one at the very end adds none: a,,b, cut at commas gives a, an empty piece
// and b. Once most pieces are taken, the rest of the text is dropped.
std::vector<std::string_view> TimeText::Fields(std::string_view text, char separator,
                                               std::size_t most) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size() && pieces.size() < most) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}
