/*
 * Checks how one transcript line is rendered, as text for people and as a JSON object for tools.
 * Both forms come from the same kind, form string and named fields, so the cases build a line by
 * chaining calls and compare the exact output. The JSON cases also read the output back with the
 * test support reader, which is itself tested last because those checks are only as strict as it
 * is.
 */
#include "app/transcript_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/json_reader.h"

namespace {

using app::Line;

TEST(TranscriptLine, TheTextFormPutsEachFieldWhereItsFormNamesIt) {
    const struct {
        Line line;
        const char* text;
    } cases[] = {
        {Line("countdown", "countdown: {digit}").with("digit", 3), "countdown: 3"},
        {Line("played", "played {seconds:.1f} s").with("seconds", 48.0333), "played 48.0 s"},
        {Line("hud", "time {time}, place {place}").with("time", "00:05").with("place", std::string("2")),
         "time 00:05, place 2"},
        {Line("dialog_line", "  \"{line}\"").with("line", "Ready to race?"), "  \"Ready to race?\""},
        {Line("braces", "{{not a field}} {n}").with("n", 1), "{not a field} 1"},
        {Line("flag", "on: {on}").with("on", true), "on: yes"},
        {Line("padded", "[{n:>3}]").with("n", 7), "[  7]"},
        // A field the line's maker forgot stays visible rather than reading as an empty field.
        {Line("hud", "place {place}"), "place {place}"},
        // A style the value cannot take falls back to the plain value.
        {Line("odd", "{t:.2f}").with("t", "abc"), "abc"},
        // A field the form does not name is only for tools.
        {Line("banner", "banner: {text}").with("text", "FINISH").with("avatar", "runner"), "banner: FINISH"},
    };
    // The cases carry no name, so a failure prints the form string to tell which one broke.
    for (const auto& c : cases) EXPECT_EQ(c.line.text(), c.text) << c.line.form();
}

TEST(TranscriptLine, TheJsonFormHoldsTimeKindAndTypedFieldsInOrder) {
    // Only time is named by the form; the other four fields must still reach the JSON, in the
    // order they were added. 1.5 is exact in binary, so widening the float adds no stray digits.
    const Line line = Line("hud", "time {time}")
                          .with("time", "00:05")
                          .with("place", 2)
                          .with("speed", 1.5f)
                          .with("running", false)
                          .with("odd", std::numeric_limits<double>::quiet_NaN());
    const std::string text = line.json(12.41666);
    // The time is rounded to three decimals, 12.41666 to 12.417, and NaN becomes null because JSON
    // has no number for it.
    EXPECT_EQ(text, R"({"time":12.417,"kind":"hud","text":"time 00:05","fields":{"time":"00:05","place":2,"speed":1.5,"running":false,"odd":null}})");
    const auto json = testsupport::ReadJson(text);
    ASSERT_TRUE(json);
    EXPECT_DOUBLE_EQ(json->get("time")->number(), 12.417);
}

TEST(TranscriptLine, TextsThatNeedEscapingStayOneLineOfValidJson) {
    // Holds quotes, a backslash, a newline, a tab, a control byte and a two-byte UTF-8 character.
    const std::string nasty = "say \"hi\"\\\n\tback\x01 caf\xc3\xa9";
    const Line line = Line("dialog_line", "{line}").with("line", nasty).with("line", nasty);
    const std::string text = line.json(0.0);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto json = testsupport::ReadJson(text);
    ASSERT_TRUE(json) << text;
    const auto* fields = json->get("fields");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->object().size(), 1u);  // a field given twice keeps its last value once
    EXPECT_EQ(fields->get("line")->string(), nasty);
}

TEST(JsonReader, RefusesWhatIsNotJson) {
    // In order: trailing comma, unquoted key, leading zero, raw newline in a string, text after
    // the value, a bare nan, no digit before the point.
    for (const char* bad : {"{\"a\":1,}", "{a:1}", "{\"a\":01}", "{\"a\":\"x\ny\"}", "{\"a\":1} x", "nan", "{\"a\":.5}"})
        EXPECT_FALSE(testsupport::ReadJson(bad)) << bad;
    // Guards against a reader that passes the loop by refusing everything.
    EXPECT_TRUE(testsupport::ReadJson(R"({"a":[1,-2.5e3,true,null,"\u00e9"]})"));
}

}  // namespace
