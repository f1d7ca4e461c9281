/*
 * Computes a reading from the time alone: Magnitude finds the motion that covers the time and
 * evaluates its shape, and sample and ToCsv turn the result into a downward vector or rows of
 * text. The builder calls and the text parser both append through Add, which settles how long
 * jumps and crouches last. ParseGeneratedMotion splits the text at '+', has ReadSegment check each
 * piece and stops at the first error. A negative duration means endless throughout, and nothing
 * after such a motion is reached.
 */
#include "game/input/generated_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/accel_trace.h"
#include "engine/input/input_file.h"

namespace {

// One constant reading held for a while. The seconds of a shape add up to jumpLength (0.2 + 0.3 +
// 0.05 + 0.05 = 0.6) or crouchLength (1.6); change them together, or the repeat cuts the shape
// short or pads it with rest.
struct Piece {
    double seconds;
    double reading;
};

// Push off, fly, land with a short hard knock, settle.
constexpr Piece kJumpShape[] = {{0.2, 2.5}, {0.3, 0.05}, {0.05, 3.0}, {0.05, 1.3}};
// Drop, brake at the bottom, hold, rise, ease off at the top.
constexpr Piece kCrouchShape[] = {{0.3, 0.3}, {0.2, 1.6}, {0.6, 1.0}, {0.3, 1.3}, {0.2, 0.85}};

// A jog's impact peaks at a cadence of 2.5 steps a second, by effort; a quicker step lands
// harder as the cadence to this power.
constexpr double kReferenceCadence = 2.5;
constexpr double kImpactGrowth = 0.65;
constexpr double kLightImpact = 0.8;
constexpr double kSteadyImpact = 1.0;
constexpr double kHardImpact = 1.08;

// The footfall's beat and height wander slowly about their means: two slow waves each, of
// periods that never line up, so no two steps are quite alike.
double BeatWander(double t) {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    // Counted in steps, at most 0.2 either way. Its slope stays below about 0.14 steps a second,
    // so at any quicker cadence the beat only moves forward.
    return 0.12 * std::sin(twoPi * 0.13 * t) + 0.08 * std::sin(twoPi * 0.071 * t + 1.0);
}
double HeightWander(double t) {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    // Stays within 0.93 and 1.07, so it scales the impact and cannot turn it over.
    return 1.0 + 0.04 * std::sin(twoPi * 0.23 * t + 0.5) + 0.03 * std::sin(twoPi * 0.089 * t + 2.0);
}

// One step of a jog at `phase` (0..1): the impact while the foot is down, then the dip while
// the body is in the air, of the same area, so the step averages the mean.
double FootfallReading(double phase, double impact, double mean) {
    constexpr double c = GeneratedMotion::contactShare;
    if (phase < c) return mean + impact * std::sin(std::numbers::pi * phase / c);
    // With a contact share of 0.4 the dip is two thirds as deep as the impact is high. An impact
    // of 1 over a mean of 1.02 peaks at 2.02 and sinks to about 0.35. A dip deeper than the mean
    // is cut at 0, and the step then averages more than the mean.
    const double dip = impact * c / (1.0 - c);
    return std::max(0.0, mean - dip * std::sin(std::numbers::pi * (phase - c) / (1.0 - c)));
}

template <std::size_t N>
double ShapeReading(const Piece (&shape)[N], double t) {
    // Takes off each piece's length until the rest of the time falls inside one. A jump at 0.4 s
    // leaves 0.2 after the first piece and reads 0.05; a time past the last piece reads as rest.
    for (const Piece& p : shape) {
        if (t < p.seconds) return p.reading;
        t -= p.seconds;
    }
    return GeneratedMotion::restingReading;
}

double RepeatedLength(const GeneratedMotion::Segment& s, double shapeLength) {
    // The wait after the last repeat counts too: three jumps every 1.5 s last 4.5 s. An interval
    // shorter than the shape is stretched to the shape's length.
    return s.count * std::max(s.every, shapeLength);
}

}  // namespace

GeneratedMotion& GeneratedMotion::Rest(double seconds) {
    return Add({.kind = Kind::Rest, .duration = seconds});
}

double GeneratedMotion::Impact(Effort effort, double cadence) {
    const double atReference = effort == Effort::Light   ? kLightImpact
                               : effort == Effort::Hard ? kHardImpact
                                                        : kSteadyImpact;
    // A hard jog at 3 steps a second gives 1.08 * (3 / 2.5)^0.65, about 1.22 g over the mean.
    return atReference * std::pow(cadence / kReferenceCadence, kImpactGrowth);
}

GeneratedMotion& GeneratedMotion::Jog(double seconds, double cadence, double strength, double mean) {
    return Add({.kind = Kind::Jog, .duration = seconds, .cadence = cadence, .strength = strength,
                .mean = mean});
}

GeneratedMotion& GeneratedMotion::Jog(double seconds, double cadence, Effort effort) {
    return Jog(seconds, cadence, Impact(effort, cadence));
}

GeneratedMotion& GeneratedMotion::Jump(int count, double every) {
    return Add({.kind = Kind::Jump, .count = count, .every = every});
}

GeneratedMotion& GeneratedMotion::Crouch(int count, double every) {
    return Add({.kind = Kind::Crouch, .count = count, .every = every});
}

GeneratedMotion& GeneratedMotion::Add(const Segment& segment) {
    Segment s = segment;
    // At least one repeat, and for jumps and crouches the given duration is replaced. The -1 that
    // the parser leaves there therefore never makes them endless.
    s.count = std::max(1, s.count);
    if (s.kind == Kind::Jump) s.duration = RepeatedLength(s, jumpLength);
    if (s.kind == Kind::Crouch) s.duration = RepeatedLength(s, crouchLength);
    segments_.push_back(s);
    return *this;
}

double GeneratedMotion::Magnitude(double time) const {
    double start = 0.0;
    for (const Segment& s : segments_) {
        const bool endless = s.duration < 0.0;
        // A motion ends just before its last instant, so a time exactly on the border belongs to
        // the next one and a motion of length 0 is skipped. After 2 s of rest, time 5 is second 3
        // of the jog that follows.
        if (!endless && time >= start + s.duration) {
            start += s.duration;
            continue;
        }
        const double t = std::max(0.0, time - start);
        switch (s.kind) {
            case Kind::Rest:
                return restingReading;
            case Kind::Jog: {
                // Taking off the wander at 0 makes every jog begin at phase 0, with the foot just
                // touching down.
                const double beats = s.cadence * t + BeatWander(t) - BeatWander(0.0);
                return FootfallReading(beats - std::floor(beats), s.strength * HeightWander(t), s.mean);
            }
            case Kind::Jump:
                // The period must match the one in RepeatedLength, or the last repeat would be cut
                // off. With jumps every 1.5 s, second 1.9 is 0.4 s into the second jump.
                return ShapeReading(kJumpShape, std::fmod(t, std::max(s.every, jumpLength)));
            case Kind::Crouch:
                return ShapeReading(kCrouchShape, std::fmod(t, std::max(s.every, crouchLength)));
        }
    }
    return restingReading;
}

engine::Vec3 GeneratedMotion::sample(double real_time) {
    return {0.0f, -static_cast<float>(Magnitude(real_time)), 0.0f};
}

double GeneratedMotion::Duration() const {
    double total = 0.0;
    for (const Segment& s : segments_) {
        // One endless motion makes the whole list endless; an empty list lasts 0 seconds.
        if (s.duration < 0.0) return -1.0;
        total += s.duration;
    }
    return total;
}

std::string GeneratedMotion::ToCsv(double until, double interval) const {
    std::string csv = "time,x,y,z\n";
    // The small addition saves a last row lost to rounding: 0.3 / 0.1 comes out just under 3 and
    // would be floored to 2. An interval of 0 or less gives the single row at time 0.
    const long count = interval > 0.0 ? std::lround(std::floor(until / interval + 1e-9)) : 0;
    for (long i = 0; i <= count; ++i) {
        // Multiplied rather than summed, so rounding errors do not pile up over a long trace.
        const double t = static_cast<double>(i) * interval;
        csv += engine::number_text(t) + ",0," +
               engine::number_text(-static_cast<float>(Magnitude(t))) + ",0\n";
    }
    return csv;
}

// ---- the text form ----

namespace {

struct Setting {
    std::string_view name;
    double value;
};

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    while (true) {
        // Empty parts are kept, so "a++b" gives three and an empty text gives one, and the caller
        // can report them. The parts are views and live only as long as the text.
        const auto cut = text.find(at);
        parts.push_back(engine::trim_blanks(text.substr(0, cut)));
        if (cut == std::string_view::npos) return parts;
        text.remove_prefix(cut + 1);
    }
}

std::string Quoted(std::string_view text) { return engine::quote_input(text); }

// No motion lasts longer than the longest game (--seconds takes at most this many).
constexpr double longestTime = 1e7;
// Strides per second: far beyond any runner, and a sine of cadence and time stays a number.
constexpr double fastestCadence = 100.0;

// Reads one motion; returns the reason when it is not one.
std::string ReadSegment(std::string_view text, GeneratedMotion::Segment& out, bool& endless) {
    const auto colon = text.find(':');
    const std::string_view kind = engine::trim_blanks(text.substr(0, colon));
    using Kind = GeneratedMotion::Kind;
    struct KindName {
        std::string_view name;
        Kind kind;
        std::vector<std::string_view> settings;
    };
    // The settings listed here decide what a kind accepts, so "jump:for=2" is refused although
    // 'for' is handled below. A new setting needs both a name here and a branch below; with the
    // name alone it would be read and dropped.
    static const KindName kinds[] = {
        {"rest", Kind::Rest, {"for"}},
        {"jog", Kind::Jog, {"cadence", "effort", "g", "mean", "for"}},
        {"jump", Kind::Jump, {"count", "every"}},
        {"crouch", Kind::Crouch, {"count", "every"}},
    };
    const KindName* found = nullptr;
    for (const KindName& k : kinds)
        if (k.name == kind) found = &k;
    if (!found) {
        if (kind.empty()) return "a motion is missing (rest, jog, jump or crouch)";
        return "unknown motion " + Quoted(kind) + " (rest, jog, jump or crouch)";
    }
    // The duration stays -1 unless 'for' is given. The intervals repeat the defaults of Jump and
    // Crouch.
    out = {.kind = found->kind,
           .duration = -1.0,
           .every = found->kind == Kind::Crouch ? 2.5 : 1.5};
    GeneratedMotion::Effort effort = GeneratedMotion::Effort::Steady;
    bool impactGiven = false;
    if (colon != std::string_view::npos) {
        for (std::string_view piece : Split(text.substr(colon + 1), ',')) {
            const auto eq = piece.find('=');
            if (eq == std::string_view::npos)
                return "the setting " + Quoted(piece) + " of " + Quoted(kind) + " wants name=value";
            const std::string_view name = engine::trim_blanks(piece.substr(0, eq));
            const std::string_view number = engine::trim_blanks(piece.substr(eq + 1));
            if (std::find(found->settings.begin(), found->settings.end(), name) ==
                found->settings.end())
                return Quoted(kind) + " has no setting " + Quoted(name);
            if (name == "effort") {
                if (number == "light") effort = GeneratedMotion::Effort::Light;
                else if (number == "steady") effort = GeneratedMotion::Effort::Steady;
                else if (number == "hard") effort = GeneratedMotion::Effort::Hard;
                else return "the effort of 'jog' is light, steady or hard, not " + Quoted(number);
                continue;
            }
            const auto value = engine::parse_finite_number(number);
            // The number has to be finite: a NaN makes both comparisons of a range test such as
            // the one for 'for' false and would pass it.
            if (!value) return "the " + std::string(name) + " of " + Quoted(kind) + " is no number: " +
                               Quoted(number);
            const double v = *value;
            if (name == "for") {
                if (v < 0.0 || v > longestTime)
                    return "the 'for' of " + Quoted(kind) + " must be from 0 to " + std::to_string(static_cast<long>(longestTime));
                out.duration = v;
            } else if (name == "cadence") {
                if (v <= 0.0 || v > fastestCadence)
                    return "the cadence of 'jog' must be above 0 and at most " + engine::number_text(fastestCadence);
                out.cadence = v;
            } else if (name == "g") {
                if (v < 0.0 || v > engine::kLargestReading)
                    return "the g of 'jog' must be from 0 to " + engine::number_text(engine::kLargestReading);
                out.strength = v;
                impactGiven = true;
            } else if (name == "mean") {
                if (std::fabs(v) > engine::kLargestReading)
                    return "the mean of 'jog' must be from -" + engine::number_text(engine::kLargestReading) + " to " +
                           engine::number_text(engine::kLargestReading);
                out.mean = v;
            } else if (name == "count") {
                // The upper bound also keeps the cast to int in range.
                if (v < 1.0 || v != std::floor(v) || v > 100000.0)
                    return "the count of " + Quoted(kind) + " must be a whole number from 1";
                out.count = static_cast<int>(v);
            } else if (name == "every") {
                if (v <= 0.0 || v > longestTime)
                    return "the 'every' of " + Quoted(kind) + " must be above 0 and at most " +
                           std::to_string(static_cast<long>(longestTime));
                out.every = v;
            }
        }
    }
    // Waits until all settings are read, since the cadence may follow the effort. A given g wins
    // over an effort in either order.
    if (out.kind == Kind::Jog && !impactGiven) out.strength = GeneratedMotion::Impact(effort, out.cadence);
    endless = (out.kind == Kind::Rest || out.kind == Kind::Jog) && out.duration < 0.0;
    return {};
}

}  // namespace

GeneratedMotionParse ParseGeneratedMotion(std::string_view text) {
    auto motion = std::make_shared<GeneratedMotion>();
    // The cut comes before any number is read, so a plus sign inside one, as in "for=1e+3", also
    // ends the motion there.
    const std::vector<std::string_view> pieces = Split(text, '+');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        GeneratedMotion::Segment segment;
        bool endless = false;
        if (std::string reason = ReadSegment(pieces[i], segment, endless); !reason.empty())
            return {nullptr, reason};
        if (endless && i + 1 < pieces.size())
            return {nullptr, "only the last motion may go on without 'for' (motion " +
                                 std::to_string(i + 1) + ")"};
        motion->Add(segment);
    }
    return {motion, {}};
}
