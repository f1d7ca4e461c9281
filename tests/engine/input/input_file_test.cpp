#include "engine/input/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(QuoteInput, ShowsBadInputSafely) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Space", "'Space'"},
        {"", "''"},
        {"Mouse X", "'Mouse X'"},
        // Terminal escapes and other control bytes are written out, never sent as they are.
        {"\x1b[31mred\x1b[0m", "'\\x1B[31mred\\x1B[0m'"},
        {"tab\there\r\n", "'tab\\x09here\\x0D\\x0A'"},
        {std::string("nul\0byte", 8), "'nul\\x00byte'"},
        {"del\x7f", "'del\\x7F'"},
        // UTF-8 letters stay; bytes that are no UTF-8, and C1 controls written in UTF-8, do not.
        {"caf\xc3\xa9", "'caf\xc3\xa9'"},
        {"bad\xff\xfe", "'bad\\xFF\\xFE'"},
        {"half\xc3", "'half\\xC3'"},
        {"csi\xc2\x9b" "2J", "'csi\\xC2\\x9B2J'"},
        {"overlong\xc0\xaf", "'overlong\\xC0\\xAF'"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::quote_input(c.text), c.shown) << c.shown;
}

TEST(QuoteInput, CutsALongLineAfterAboutEightyCharacters) {
    const std::string line(10 << 20, 'x');
    const std::string shown = engine::quote_input(line);
    EXPECT_EQ(shown, "'" + std::string(80, 'x') + "'...");

    // A cut never splits a character, and an escaped byte counts as one.
    std::string letters;
    for (int i = 0; i < 100; ++i) letters += "\xc3\xa9";
    std::string want = "'";
    for (int i = 0; i < 80; ++i) want += "\xc3\xa9";
    EXPECT_EQ(engine::quote_input(letters), want + "'...");
    EXPECT_EQ(engine::quote_input(std::string(81, '\x1b'), 80).size(), 1 + 80 * 4 + 1 + 3);
    EXPECT_EQ(engine::quote_input(std::string(80, 'y')), "'" + std::string(80, 'y') + "'");
}

TEST(InputFileError, AFileNameFromInputIsShownSafely) {
    EXPECT_EQ((engine::InputFileError{"run.script", 3, "bad"}).message(), "run.script:3: bad");
    EXPECT_EQ((engine::InputFileError{"trace\x1b[2J.csv", 0, "cannot open"}).message(),
              "'trace\\x1B[2J.csv': cannot open");
    const std::string shown = engine::InputFileError{std::string(5000, 'f'), 1, "bad"}.message();
    EXPECT_LT(shown.size(), 250u);
}

TEST(ReadInputFile, ReadsWholeFilesAndSaysWhyItCannot) {
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "script.txt";
    std::ofstream(file, std::ios::binary) << "0.5 press Space\n1 quit\n";
    auto read = engine::read_input_file(file, 1024);
    ASSERT_TRUE(read.ok()) << read.error().message();
    EXPECT_EQ(read.value(), "0.5 press Space\n1 quit\n");

    // Exactly at the cap is fine; one byte more is not, and says both sizes.
    EXPECT_TRUE(engine::read_input_file(file, 23).ok());
    auto over = engine::read_input_file(file, 22);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().message(), file.string() + ": too large (23 bytes, at most 22 bytes)");

    // A file far larger than the cap is refused from its size, without reading it.
    const fs::path huge = dir.path() / "huge.csv";
    std::ofstream(huge).put('x');
    fs::resize_file(huge, std::uintmax_t{3} << 30);
    auto refused = engine::read_input_file(huge, std::size_t{8} << 20);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().reason, "too large (3072.0 MB, at most 8.0 MB)");

    auto missing = engine::read_input_file(dir.path() / "absent.txt", 1024);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().line, 0);
    EXPECT_EQ(missing.error().reason, "cannot open the file (No such file or directory)");

    auto folder = engine::read_input_file(dir.path(), 1024);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().reason, "not a plain file");
}

}  // namespace
