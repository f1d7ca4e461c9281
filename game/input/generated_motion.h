#pragma once
// Accelerometer readings made up from a list of body motions played one after the other:
// standing at rest, jogging in place at a cadence and strength, jumps and crouches. Tests drive
// the body-motion detector with them, and the headless game takes one from the command line
// in place of a recorded trace, written as text:
//
//   jog:cadence=2.5,g=0.6
//   rest:for=2 + jog:cadence=2.5,g=0.6,for=10 + jump:count=3 + crouch
//
// The phone is held upright and still apart from the motion, so every reading points down
// (0, -m, 0) with m the magnitude in units of gravity; after the last motion the phone rests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/accel_source.h"
#include "engine/math/types.h"

class GeneratedMotion : public engine::AccelSource {
public:
    enum class Kind { Rest, Jog, Jump, Crouch };

    /// One motion of the list. A duration below 0 lasts for ever (only the last motion may).
    struct Segment {
        Kind kind = Kind::Rest;
        double duration = 0.0;
        double cadence = 2.5;  // jog: strides per second, one up and one down half each
        double strength = 0.6;  // jog: how far the reading swings about its mean, in g
        double mean = 1.05;     // jog: the mean reading, in g
        int count = 1;          // jump, crouch: how many
        double every = 0.0;     // jump, crouch: seconds from one start to the next
    };

    // Shapes of one jump and one crouch: (seconds, reading in g) pieces, then rest.
    static constexpr double jumpLength = 0.6;
    static constexpr double crouchLength = 1.6;
    static constexpr double restingReading = 1.0;

    GeneratedMotion& Rest(double seconds);
    GeneratedMotion& Jog(double seconds, double cadence, double strength, double mean = 1.05);
    /// `count` jumps, one every `every` seconds (at least the jump's own length).
    GeneratedMotion& Jump(int count = 1, double every = 1.5);
    GeneratedMotion& Crouch(int count = 1, double every = 2.5);
    GeneratedMotion& Add(const Segment& segment);

    engine::Vec3 sample(double real_time) override;
    /// The magnitude of the reading at `time`, in g.
    double Magnitude(double time) const;
    /// Seconds until the last motion ends (negative when it lasts for ever).
    double Duration() const;
    const std::vector<Segment>& Segments() const { return segments_; }

    /// The readings every `interval` seconds from 0 to `until`, as a trace file ("time,x,y,z").
    std::string ToCsv(double until, double interval) const;

private:
    std::vector<Segment> segments_;
};

/// Either the motion a text describes or why the text describes none.
struct GeneratedMotionParse {
    std::shared_ptr<GeneratedMotion> motion;
    std::string error;
};

/// Reads a motion list: motions joined by '+', each a kind (rest, jog, jump, crouch) with
/// optional "name=value" settings after a ':' separated by ',': rest: for; jog: cadence, g,
/// mean, for; jump and crouch: count, every. A rest or jog without `for` lasts for ever and
/// must come last.
GeneratedMotionParse ParseGeneratedMotion(std::string_view text);
