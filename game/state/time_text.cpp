#include "game/state/time_text.h"

#include <charconv>
#include <cmath>

TimeText::Parts TimeText::Split(float seconds) {
    Parts p;
    if (!std::isfinite(seconds) || seconds <= 0.0f) return p;
    // Milliseconds of the span to the nearest one, so that a stored 1.05 (a float just below it)
    // shows as 1.05; hours are not shown.
    const double ms = std::round(static_cast<double>(seconds) * 1000.0);
    const auto total = static_cast<long long>(std::fmod(ms, 3600.0 * 1000.0));
    p.hundredths = static_cast<int>((total % 1000) / 10);
    p.seconds = static_cast<int>((total / 1000) % 60);
    p.minutes = static_cast<int>((total / 60000) % 60);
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
    const int values[3] = {parts.minutes, parts.seconds, parts.hundredths};
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            format[i + 1] >= '0' && format[i + 1] <= '2') {
            out += Integer(values[format[i + 1] - '0']);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::optional<int> TimeText::ParseInt(std::string_view text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return v;
}

std::optional<float> TimeText::ParseFloat(std::string_view text) {
    float v = 0.0f;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<std::string_view> TimeText::Fields(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}
