#include "game/state/time_text.h"

#include <charconv>
#include <cmath>

TimeText::Parts TimeText::Split(float seconds) {
    Parts p;
    if (!std::isfinite(seconds) || seconds <= 0.0f) return p;
    // Whole milliseconds of the span, as a time span of that many seconds holds them.
    const double ms = std::floor(static_cast<double>(seconds) * 1000.0);
    const long long total = static_cast<long long>(std::fmod(ms, 3600.0 * 1000.0));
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
