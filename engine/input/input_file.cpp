#include "engine/input/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

std::string InputFileError::message() const {
    // A file name that came from input (a trace named in a script) is shown as it is only when
    // it is short and plain.
    constexpr std::size_t longest_plain_name = 200;
    const bool plain = file.size() <= longest_plain_name &&
                       std::all_of(file.begin(), file.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    const std::string shown = plain ? file : quote_input(file, longest_plain_name);
    if (line <= 0) return shown + ": " + reason;
    return shown + ":" + std::to_string(line) + ": " + reason;
}

std::string number_text(double value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string_view trim_blanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::vector<InputLine> meaningful_lines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<InputLine> lines;
    int number = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line = line.substr(0, i);
                break;
            }
        }
        line = trim_blanks(line);
        if (!line.empty()) lines.push_back({number, line});
    }
    return lines;
}

LoadResult<std::string> read_input_file(const std::filesystem::path& path, std::size_t max_bytes) {
    auto fail = [&](std::string reason) { return InputFileError{path.string(), 0, std::move(reason)}; };
    auto os_error = [&](std::string_view what) {
        return fail(std::string(what) + " (" + std::generic_category().message(errno) + ")");
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return os_error("cannot open the file");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return os_error("cannot read the file");
    if (!S_ISREG(info.st_mode)) return fail("not a plain file");
    auto too_large = [&](std::uintmax_t size) {
        return fail("too large (" + size_text(size) + ", at most " + size_text(max_bytes) + ")");
    };
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > max_bytes) return too_large(size);

    // The size may change while we read: read to the end, never past the cap.
    std::string text(static_cast<std::size_t>(size), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == text.size()) {
            if (text.size() > max_bytes) return too_large(text.size());
            text.resize(std::min(max_bytes + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return os_error("cannot read the file");
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > max_bytes) return too_large(filled);
    text.resize(filled);
    return text;
}

std::string size_text(std::uintmax_t bytes) {
    constexpr double kilo = 1024.0, mega = kilo * kilo;
    const auto b = static_cast<double>(bytes);
    if (b >= mega) return fmt::format("{:.1f} MB", b / mega);
    if (b >= kilo) return fmt::format("{:.1f} KB", b / kilo);
    return fmt::format("{} bytes", bytes);
}

namespace {

// The length of the UTF-8 character at the start of `s` that is printable (no C1 control, no
// overlong or surrogate form), or 0.
std::size_t printable_utf8(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u;
    else return 0;
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    constexpr char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    if (code >= 0x80 && code <= 0x9F) return 0;  // C1 controls: a terminal may act on them
    return length;
}

}  // namespace

std::string quote_input(std::string_view text, std::size_t at_most) {
    std::string out = "'";
    std::size_t shown = 0;
    std::size_t i = 0;
    while (i < text.size() && shown < at_most) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? printable_utf8(text.substr(i)) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += fmt::format("\\x{:02X}", c);
            ++i;
        }
        ++shown;
    }
    out += '\'';
    if (i < text.size()) out += "...";
    return out;
}

std::optional<double> parse_finite_number(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace engine
