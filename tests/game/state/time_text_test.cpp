/*
 * Checks the TimeText helpers on fixed examples, from splitting seconds into clock parts to
 * parsing numbers, cutting fields and filling templates. The helpers are called directly, without
 * a world or scene. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "game/state/time_text.h"

namespace {

TEST(TimeText, SplitsATimeIntoTheShownParts) {
    struct Case {
        float seconds;
        int minutes, secs, hundredths;
    };
    // As a float, 1.05 is slightly less than 1.05, so cutting it straight to hundredths would give
    // 4; rounding to 1050 ms first gives 5.
    for (const Case& c : {Case{0.0f, 0, 0, 0}, Case{1.05f, 0, 1, 5}, Case{59.999f, 0, 59, 99},
                          Case{61.5f, 1, 1, 50}, Case{3599.0f, 59, 59, 0}, Case{3725.25f, 2, 5, 25},
                          Case{-3.0f, 0, 0, 0}}) {
        const TimeText::Parts p = TimeText::Split(c.seconds);
        EXPECT_EQ(p.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(p.seconds, c.secs) << c.seconds;
        EXPECT_EQ(p.hundredths, c.hundredths) << c.seconds;
    }
    const TimeText::Parts nan = TimeText::Split(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(nan.minutes + nan.seconds + nan.hundredths, 0);
}

TEST(TimeText, TheTableHoldsTwoDigitsOfEveryValue) {
    const auto t = TimeText::TwoDigitTable();
    EXPECT_EQ(t[0], "00");
    EXPECT_EQ(t[7], "07");
    EXPECT_EQ(t[42], "42");
    EXPECT_EQ(t[99], "99");
}

TEST(TimeText, NumbersParseOnlyWhenTheyFillTheWholeText) {
    EXPECT_EQ(TimeText::ParseInt("42"), 42);
    EXPECT_EQ(TimeText::ParseInt("-7"), -7);
    for (const char* bad : {"", "4x", " 4", "x", "99999999999", "4.5"}) EXPECT_FALSE(TimeText::ParseInt(bad)) << bad;
    EXPECT_EQ(TimeText::ParseFloat("65.5"), 65.5f);
    EXPECT_EQ(TimeText::ParseFloat("3"), 3.0f);
    for (const char* bad : {"", "nan", "inf", "-inf", "1e99", "12.5x", "1,5"})
        EXPECT_FALSE(TimeText::ParseFloat(bad)) << bad;
}

TEST(TimeText, FieldsKeepEmptyPiecesBetweenSeparators) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(TimeText::Fields("", ','), V{});
    EXPECT_EQ(TimeText::Fields("12", ','), V{"12"});
    // The trailing separator adds no empty piece. The parentheses keep the macro from splitting
    // its arguments at the commas inside the braces.
    EXPECT_EQ(TimeText::Fields("1,,3,", ','), (V{"1", "", "3"}));
}

TEST(TimeText, FormatsTheThreePartsIntoATemplate) {
    // The zeros here are plain template text, so 1 becomes 01 without any padding format.
    EXPECT_EQ(TimeText::FormatTime("0{0}:{1}.0{2}", {1, 23, 4}), "01:23.04");
    EXPECT_EQ(TimeText::Integer(-12), "-12");
}

}  // namespace
