// Every example script plays to the very transcript kept beside the tests: a change that should
// leave the game as it was shows here as the first line that moved. Content that changes what a
// player sees on purpose refreshes the kept copies with scripts/refresh-transcripts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_fixture.h"

namespace {

namespace fs = std::filesystem;

// Set to 1, the test writes the transcripts it plays as the new kept copies.
constexpr const char* refresh_env = "JOGTRAIL_REFRESH_TRANSCRIPTS";

fs::path SourceDir() {
    const char* source = std::getenv("JOGTRAIL_SOURCE_DIR");
    return source ? source : ".";
}

fs::path KeptCopy(const std::string& example) { return SourceDir() / "tests/e2e/transcripts" / (example + ".txt"); }

bool Refreshing() {
    const char* v = std::getenv(refresh_env);
    return v && std::string(v) == "1";
}

std::vector<std::string> Examples() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(SourceDir() / "examples", ec))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Where two transcripts part: the first line that differs, with both versions, or "".
std::string FirstDifference(const std::string& kept, const std::string& played) {
    if (kept == played) return {};
    const auto a = Lines(kept), b = Lines(played);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    auto show = [](const std::vector<std::string>& lines, std::size_t at) {
        return at < lines.size() ? "'" + lines[at] + "'" : std::string("(the transcript ends)");
    };
    if (i == a.size() && i == b.size()) return "the same lines, but the line endings differ";
    return "line " + std::to_string(i + 1) + ":\n  kept:   " + show(a, i) + "\n  played: " + show(b, i);
}

TEST(TranscriptCopies, FirstDifferenceNamesTheLineAndBothVersions) {
    struct Case {
        std::string kept, played, said;
    } cases[] = {
        {"a\nb\n", "a\nb\n", ""},
        {"a\nb\nc\n", "a\nB\nc\n", "line 2:\n  kept:   'b'\n  played: 'B'"},
        {"a\nb\n", "a\n", "line 2:\n  kept:   'b'\n  played: (the transcript ends)"},
        {"a\n", "a\nmore\n", "line 2:\n  kept:   (the transcript ends)\n  played: 'more'"},
        {"a\nb", "a\nb\n", "the same lines, but the line endings differ"},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstDifference(c.kept, c.played), c.said) << c.played;
}

class ExampleTranscript : public testing::TestWithParam<std::string> {};

TEST_P(ExampleTranscript, PlaysAsKept) {
    const std::string example = GetParam();
    const e2e::Game game;
    const e2e::Run run = game.Play(example + ".script");
    // An example is played as a new player would play it: every step of it reaches what it names.
    EXPECT_EQ(run.code, 0) << "examples/" << example << ".script has steps that failed:\n" << run.err;
    const fs::path copy = KeptCopy(example);
    if (Refreshing()) {
        std::ofstream(copy, std::ios::binary) << run.out;
        GTEST_SKIP() << "wrote " << copy.string();
    }
    std::ifstream in(copy, std::ios::binary);
    ASSERT_TRUE(in) << "no kept transcript " << copy.string() << "; scripts/refresh-transcripts makes it";
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string difference = FirstDifference(kept, run.out);
    EXPECT_TRUE(difference.empty()) << "examples/" << example << ".script no longer plays as kept in "
                                    << copy.string() << ", " << difference
                                    << "\n(a change meant to show refreshes the copies: scripts/refresh-transcripts)";
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTranscript, testing::ValuesIn(Examples()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
