/*
 * Turns a CSV recording of accelerometer readings into samples in seconds and units of gravity,
 * then answers what the reading was at a given time. Loading reads the text and hands it to the
 * parser, which works out column order and units from the header, then converts and checks each
 * data row. The first problem found ends parsing with an error carrying the file, the line and a
 * reason. A trace that parses has at least one sample and strictly increasing times, and the
 * lookup relies on both without checking again.
 */
#include "engine/input/accel_trace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Unstated means no unit was given; parse then takes the numbers as g.
enum class Units { Unstated, G, MetresPerSecond2 };
// The values index the arrays in parse, and kColumns is their size, so a new column goes before
// it.
enum Column { kTime, kX, kY, kZ, kColumns };

constexpr std::string_view kUnitG = "g";
constexpr std::string_view kUnitMs2 = "m/s2";

// Matches exactly, case included; read_column lowers header text before asking.
std::optional<Units> accel_units(std::string_view text) {
    if (text == kUnitG) return Units::G;
    for (std::string_view s : {kUnitMs2, std::string_view("m/s^2"), std::string_view("ms2"),
                               std::string_view("m/s²"), std::string_view("mps2")})
        if (text == s) return Units::MetresPerSecond2;
    return std::nullopt;
}

// Seconds per unit of the time column.
std::optional<double> time_units(std::string_view text) {
    if (text == "s" || text == "sec" || text == "seconds") return 1.0;
    if (text == "ms") return 0.001;
    return std::nullopt;
}

// Meant for a stated unit only, since Unstated would come out as m/s2.
std::string_view units_name(Units u) {
    return u == Units::G ? kUnitG : kUnitMs2;
}

// Changes ASCII letters only, so the bytes of a "²" in a unit pass through untouched.
std::string lowercase(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Which column a name means, separators ignored: time, t, timestamp; x, ax, accx, accelx...
std::optional<Column> column_named(std::string_view name) {
    std::string n;
    for (char c : name)
        if (c != '_' && c != '-' && c != ' ' && c != '.') n += c;
    if (n == "time" || n == "t" || n == "timestamp") return kTime;
    // The name must be a prefix plus exactly one letter: "acc_x" arrives here as "accx", which is
    // "acc" and 'x'.
    for (std::string_view prefix : {"", "a", "acc", "accel", "acceleration"}) {
        if (n.size() != prefix.size() + 1 || !n.starts_with(prefix)) continue;
        switch (n.back()) {
            case 'x':
                return kX;
            case 'y':
                return kY;
            case 'z':
                return kZ;
            default:
                break;
        }
    }
    return std::nullopt;
}

struct HeaderColumn {
    Column column = kTime;
    std::string unit;  // as written, lower case; empty when none
};

// "x", "x_g", "x (m/s2)", "x [g]": the column and its unit, or the reason it is not understood.
std::optional<HeaderColumn> read_column(std::string_view field, std::string& reason) {
    const std::string text = lowercase(trim_blanks(field));
    std::string name = text;
    std::string unit;
    // For "x (g)" the bracket is at 2 and the size is 5, so the unit is the 5 - 2 - 2 = 1
    // character after it. Empty brackets count as no unit.
    if (auto open = text.find_first_of("(["); open != std::string::npos) {
        const char close = text[open] == '(' ? ')' : ']';
        if (text.back() != close) {
            reason = "column " + quote_input(trim_blanks(field)) + " does not close its unit";
            return std::nullopt;
        }
        name = std::string(trim_blanks(std::string_view(text).substr(0, open)));
        unit = std::string(
            trim_blanks(std::string_view(text).substr(open + 1, text.size() - open - 2)));
    } else if (auto cut = text.rfind('_'); cut != std::string::npos) {
        std::string suffix = text.substr(cut + 1);
        // Both halves must make sense before the name is cut: "x_g" splits into x and g, while
        // "acc_x" stays whole because "acc" alone names no column.
        if (column_named(text.substr(0, cut)) && (accel_units(suffix) || time_units(suffix))) {
            name = text.substr(0, cut);
            unit = suffix;
        }
    }
    auto column = column_named(name);
    if (!column) {
        reason = "unknown column " + quote_input(trim_blanks(field)) + " (the header names time, x, y and z)";
        return std::nullopt;
    }
    // The unit must suit its column, so "x_ms" is refused here although ms is a unit of time.
    // Callers may therefore dereference the unit lookup for a returned column.
    const bool known_unit = unit.empty() || (*column == kTime ? time_units(unit).has_value()
                                                              : accel_units(unit).has_value());
    if (!known_unit) {
        reason = "unknown unit " + quote_input(unit) + " in column " + quote_input(trim_blanks(field));
        return std::nullopt;
    }
    return HeaderColumn{*column, unit};
}

// Returns at least one field, even for an empty line, and a trailing comma yields a last empty
// field. The views point into the line's text, which must outlive them.
std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        auto comma = line.find(',');
        fields.push_back(trim_blanks(line.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace

LoadResult<AccelTrace> AccelTrace::load(const std::filesystem::path& path, std::string_view units) {
    auto text = read_input_file(path, max_file_bytes);
    if (!text.ok()) return text.error();
    return parse(text.value(), path.string(), units);
}

LoadResult<AccelTrace> AccelTrace::parse(std::string_view text, std::string file,
                                         std::string_view units) {
    auto fail = [&](int line, std::string reason) {
        return InputFileError{file, line, std::move(reason)};
    };
    Units asked = Units::Unstated;
    if (!units.empty()) {
        auto u = accel_units(units);
        if (!u) return fail(0, "unknown units " + quote_input(units) + " (use g or m/s2)");
        asked = *u;
    }
    const auto lines = meaningful_lines(text);
    if (lines.empty())
        return fail(0, "the file is empty (it needs a header naming time, x, y and z)");

    // The header: which field is which column, and the units it states.
    const InputLine& header = lines.front();
    const auto names = split_fields(header.text);
    // A number in the first field means data began without a header, which deserves a clearer
    // message than an unknown column.
    if (parse_finite_number(names.front()))
        return fail(header.number, "the first line must be a header naming time, x, y and z");
    if (names.size() != kColumns)
        return fail(header.number, "the header must name 4 columns (time, x, y, z), found " +
                                       std::to_string(names.size()));
    std::array<std::size_t, kColumns> field_of{};
    std::array<bool, kColumns> seen{};
    double seconds_per_unit = 1.0;
    Units stated = Units::Unstated;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string reason;
        auto col = read_column(names[i], reason);
        if (!col) return fail(header.number, reason);
        // With exactly four fields, each a known column and none repeated, all four columns must
        // be present, so no later check for a missing one is needed.
        if (seen[col->column])
            return fail(header.number, "column " + quote_input(names[i]) + " is named twice");
        seen[col->column] = true;
        field_of[col->column] = i;
        // An axis without a unit takes the one another axis states: "time,x_g,y,z" is all in g.
        if (col->unit.empty()) continue;
        if (col->column == kTime) {
            seconds_per_unit = *time_units(col->unit);
            continue;
        }
        const Units u = *accel_units(col->unit);
        if (stated != Units::Unstated && stated != u)
            return fail(header.number, "the axis columns disagree on their units");
        stated = u;
    }
    if (asked != Units::Unstated && stated != Units::Unstated && asked != stated)
        return fail(header.number, "the header says " + std::string(units_name(stated)) + " but " +
                                       std::string(units_name(asked)) + " was asked for");
    // Units asked for by the caller fill in for a silent header; if both are silent, the factor
    // below is 1 and readings are taken as g.
    const Units used = asked != Units::Unstated ? asked : stated;
    const double g_per_unit = used == Units::MetresPerSecond2 ? 1.0 / kStandardGravity : 1.0;

    std::vector<AccelSample> samples;
    double previous_time = 0.0;  // as written
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const InputLine& line = lines[n];
        const auto fields = split_fields(line.text);
        if (fields.size() != kColumns)
            return fail(line.number, "expected 4 fields, found " + std::to_string(fields.size()));
        std::array<double, kColumns> v{};
        for (int c = 0; c < kColumns; ++c) {
            // For the header "x,time,y,z" field_of is {1, 0, 2, 3}, so the time is read from the
            // second field.
            const std::size_t f = field_of[static_cast<std::size_t>(c)];
            auto value = parse_finite_number(fields[f]);
            if (!value)
                return fail(line.number, "field " + std::to_string(f + 1) + " (" + quote_input(fields[f]) +
                                             ") is not a finite number");
            // The limit applies to the size of the reading after conversion to g, in either
            // direction; time has no such limit.
            if (c != kTime && std::fabs(*value * g_per_unit) > kLargestReading)
                return fail(line.number, "field " + std::to_string(f + 1) + " (" + quote_input(fields[f]) +
                                             ") is beyond any reading (at most " + number_text(kLargestReading) +
                                             " g)");
            v[static_cast<std::size_t>(c)] = *value;
        }
        AccelSample s;
        s.time = v[kTime] * seconds_per_unit;
        s.g = Vec3(static_cast<float>(v[kX] * g_per_unit), static_cast<float>(v[kY] * g_per_unit),
                   static_cast<float>(v[kZ] * g_per_unit));
        // Equal times are refused too: at() divides by the gap between neighbours and searches by
        // order. The comparison is in seconds, while the message shows times as written.
        if (!samples.empty() && !(s.time > samples.back().time))
            return fail(line.number, "time " + number_text(v[kTime]) + " does not come after " +
                                         number_text(previous_time) + " (times must increase)");
        previous_time = v[kTime];
        samples.push_back(s);
    }
    // at() reads the first and last samples unconditionally, so an empty trace must not be built.
    if (samples.empty()) return fail(header.number, "no samples after the header");
    return AccelTrace(std::move(samples));
}

Vec3 AccelTrace::sample(double time) {
    return at(time);
}

// Holds the first reading before the trace starts and the last one after it ends, and blends
// linearly between. With x of 0 at 1.0 s and 1 at 2.0 s, a time of 1.25 gives f = 0.25 and x =
// 0.25.
Vec3 AccelTrace::at(double time) const {
    if (!(time > samples_.front().time)) return samples_.front().g;  // also a time that is NaN
    if (time >= samples_.back().time) return samples_.back().g;
    // The time now lies strictly between the first and last samples, so the search finds neither
    // begin nor end, and both neighbours exist. A single-sample trace has already returned above.
    auto next = std::upper_bound(samples_.begin(), samples_.end(), time,
                                 [](double t, const AccelSample& s) { return t < s.time; });
    auto prev = std::prev(next);
    const double f = (time - prev->time) / (next->time - prev->time);
    return glm::mix(prev->g, next->g, static_cast<float>(f));
}

}  // namespace engine
