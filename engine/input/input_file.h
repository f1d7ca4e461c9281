#pragma once
// Reading the line-based input files (accelerometer traces, input scripts): errors naming the
// file and line, a loaded-or-failed result, and the shared reading of lines and numbers.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// What is wrong with an input file, and where. Line 0 is the file as a whole.
struct InputFileError {
    std::string file;
    int line = 0;
    std::string reason;

    /// "file:line: reason" ("file: reason" for the file as a whole).
    std::string message() const;
};

/// Either the loaded value or the error that stopped the load.
template <class T>
class LoadResult {
public:
    LoadResult(T value) : v_(std::move(value)) {}
    LoadResult(InputFileError error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    const InputFileError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, InputFileError> v_;
};

/// One line of an input file with its comment and surrounding blanks removed.
struct InputLine {
    int number = 0;  // counted from 1
    std::string_view text;
};

/// The lines that say something: `#` starts a comment (outside double quotes), blank lines
/// are dropped, a Windows line end and a leading byte-order mark are tolerated.
std::vector<InputLine> meaningful_lines(std::string_view text);

/// The whole file, read with every call checked; an error (line 0) when it cannot be opened or
/// read, is not a plain file, or holds more than `max_bytes` ("too large (12.0 MB, at most 8 MB)").
LoadResult<std::string> read_input_file(const std::filesystem::path& path, std::size_t max_bytes);

/// A piece of bad input as an error message shows it: in single quotes, control bytes (terminal
/// escapes among them) and bytes that are not UTF-8 written as \xNN, and cut after about
/// `at_most` characters with "..." (a 10 MB line never reaches the screen whole).
std::string quote_input(std::string_view text, std::size_t at_most = 80);

/// A size in bytes as a short text: "512 bytes", "3.5 KB", "12.0 MB".
std::string size_text(std::uintmax_t bytes);

/// A finite decimal number taking the whole text (no blanks, "nan", "inf" or trailing rest).
std::optional<double> parse_finite_number(std::string_view text);

/// A number as the shortest decimal text that reads back the same ("0.5", "12").
std::string number_text(double value);

/// The text without blanks at either end.
std::string_view trim_blanks(std::string_view text);

}  // namespace engine
