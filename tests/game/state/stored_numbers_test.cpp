// The culture-free numbers and times of stored values and of the results' texts.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/core/missing.h"
#include "game/state/time_text.h"

namespace {

// to_chars writes no terminating zero, so the string is built from the buffer's start and the
// returned end pointer.
std::string Reference(float v) {
    char buf[32];
    return std::string(buf,
                       std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7).ptr);
}

// With 7 digits the general form stays plain while the decimal exponent is from -4 to 6, so
// 1234567 is written out but 1e7 takes an exponent. Floats near 9999999.5 are 1 apart, so that
// literal becomes 10000000 and reads 1e+07.
TEST(StoredNumbers, FloatTextsAreTheGeneralFormWithSevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{25.0f, "25"},
                 {2.5f, "2.5"},
                 {61.5f, "61.5"},
                 {0.0f, "0"},
                 {-3.25f, "-3.25"},
                 {1e7f, "1e+07"},
                 {1234567.0f, "1234567"},
                 {0.0001f, "0.0001"},
                 {1e-5f, "1e-05"},
                 {9999999.5f, "1e+07"},
                 {3725.456f, "3725.456"},
                 {30.01f, "30.01"},
                 {1.0f / 3.0f, "0.3333333"}};
    for (const auto& c : cases) EXPECT_EQ(TimeText::Float(c.value), c.text) << c.value;
}

// The quick writer must give exactly the standard library's text, everywhere.
TEST(StoredNumbers, QuickFloatWriterMatchesTheStandardLibrary) {
    // Compares texts, not values, so NaN can be checked too. The false return lets a sweep stop at
    // its first mismatch instead of reporting thousands.
    auto check = [](float v) {
        char buf[16];
        const std::string got(buf, TimeText::WriteFloat(buf, v));
        if (got != Reference(v)) {
            ADD_FAILURE() << std::bit_cast<std::uint32_t>(v) << ": " << got << " vs "
                          << Reference(v);
            return false;
        }
        return true;
    };
    // Stepping the bit pattern as an integer visits neighbouring floats in order, which holds for
    // positive centres well away from zero and infinity. The return leaves just this
    // neighbourhood, so later sweeps still run.
    auto around = [&](float centre, int ulps) {
        const auto bits = std::bit_cast<std::int32_t>(centre);
        for (int d = -ulps; d <= ulps; ++d)
            if (!check(std::bit_cast<float>(bits + d))) return;
    };
    // The digit count or the form changes at powers of ten: 3000 steps around 1e7 cover about
    // 9997000 to 10003000, both sides of the switch to an exponent.
    for (int e = -6; e <= 8; ++e) around(std::pow(10.0f, static_cast<float>(e)), 3000);
    for (int e = -16; e <= 25; ++e) around(std::ldexp(1.0f, e), 200);
    for (int hundredths = 0; hundredths < 2000000; hundredths += 7)
        if (!check(static_cast<float>(hundredths) / 100.0f)) break;
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::uint32_t> anyBits;
    for (int i = 0; i < 300000; ++i)
        if (!check(std::bit_cast<float>(anyBits(random)))) break;
    std::uniform_real_distribution<float> times(0.0f, 20000.0f);
    for (int i = 0; i < 300000; ++i)
        if (!check(times(random))) break;
    for (float v : {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                    std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()})
        check(v);
}

// A 0 in the table also stands for a rejected piece. 2147483648 is one above the largest int, so
// it fails as an int but parses as a float; 1e40 is beyond the largest float and is refused, not
// turned into infinity.
TEST(StoredNumbers, StoredPiecesParseOnlyWhenTheyAreWholeFiniteNumbers) {
    const struct {
        const char* piece;
        int asInt;
        float asFloat;
    } cases[] = {
        {"12", 12, 12.0f},
        {"-3", -3, -3.0f},
        {"61.5", 0, 61.5f},
        {"", 0, 0.0f},
        {"12abc", 0, 0.0f},
        {" 1", 0, 0.0f},
        {"+1", 0, 0.0f},
        {"2147483648", 0, 2147483648.0f},
        {"-2147483648", -2147483647 - 1, -2147483648.0f},
        {"nan", 0, 0.0f},
        {"inf", 0, 0.0f},
        {"-inf", 0, 0.0f},
        {"1e40", 0, 0.0f},
        {"1e-3", 0, 0.001f},
        {"1e+07", 0, 1e7f},
        {"0x10", 0, 0.0f},
        {"1,5", 0, 0.0f},
        {"61.5 ", 0, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText::ParseInt(c.piece).value_or(0), c.asInt) << c.piece;
        EXPECT_EQ(TimeText::ParseFloat(c.piece).value_or(0.0f), c.asFloat) << c.piece;
    }
    // value_or(0) cannot tell a rejected piece from a parsed zero, so emptiness is checked
    // directly here.
    EXPECT_FALSE(TimeText::ParseInt("0x10"));
    EXPECT_FALSE(TimeText::ParseFloat("nan"));
}

// After rounding to the millisecond, hundredths are cut, not rounded: 59.996 s is 59996 ms and
// gives 99, with no carry into the next minute. Negative, NaN and infinite inputs give all zeros.
TEST(StoredNumbers, TimesRoundToTheMillisecondAndKeepTheirHours) {
    const struct {
        float seconds;
        long long hours;
        int minutes, seconds_, hundredths;
    } cases[] = {
        {3725.456f, 1, 2, 5, 45},  // minutes and seconds of the span, hours apart
        {59.996f, 0, 0, 59, 99},
        {1.99999f, 0, 0, 2, 0},  // 1999.99 ms rounds to 2 s
        {3600.0f, 1, 0, 0, 0},
        {3600.01f, 1, 0, 0, 1},
        {90000.0f, 25, 0, 0, 0},
        {0.0f, 0, 0, 0, 0},
        {-4.5f, 0, 0, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0},
        {std::numeric_limits<float>::infinity(), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TimeText::Parts p = TimeText::Split(c.seconds);
        EXPECT_EQ(p.hours, c.hours) << c.seconds;
        EXPECT_EQ(p.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(p.seconds, c.seconds_) << c.seconds;
        EXPECT_EQ(p.hundredths, c.hundredths) << c.seconds;
    }
    // A huge time is capped, never overflows.
    const TimeText::Parts huge = TimeText::Split(std::numeric_limits<float>::max());
    EXPECT_GT(huge.hours, 8000000);
    EXPECT_GE(huge.minutes, 0);
    EXPECT_LT(huge.minutes, 60);
}

// Pieces past the limit are dropped, not joined to the last one: 5,3,61.5, with a limit of 2 gives
// 5 and 3.
TEST(StoredNumbers, FieldsStopAtTheirLimit) {
    for (const char* value : {"", "5", "5,", "5,3", "5,3,", "5,3,61.5,", ",,,x", "a,,b,"})
        for (std::size_t n = 0; n <= 4; ++n) {
            std::vector<std::string_view> whole = TimeText::Fields(value, ',');
            if (whole.size() > n) whole.resize(n);
            EXPECT_EQ(TimeText::Fields(value, ',', n), whole) << value << " " << n;
        }
}

// The sign is not counted in the padding, so -5 with three zeros becomes -005. Braces that form no
// complete numbered field are copied as they stand, while a number past the last argument throws.
TEST(StoredNumbers, FormatsFillTheirNumberedFields) {
    EXPECT_EQ(TimeText::Format("{0:00}:{1:00}.{2:00}", {2, 5, 45}), "02:05.45");
    EXPECT_EQ(TimeText::Format("{1} and {0}", {7, 123}), "123 and 7");
    EXPECT_EQ(TimeText::Format("{0:000}", {-5}), "-005");
    EXPECT_EQ(TimeText::Format("{x} {0 {}", {1}), "{x} {0 {}");
    EXPECT_THROW(TimeText::Format("{0}:{3}", {1, 2, 3}), engine::Missing);
}

}  // namespace
