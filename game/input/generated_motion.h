#pragma once
// Accelerometer readings made up from a list of body motions played one after the other:
// standing at rest, jogging in place at a cadence and effort, jumps and crouches. Tests drive
// the body-motion detector with them, and the headless game takes one from the command line
// in place of a recorded trace, written as text:
//
//   jog:cadence=2.5
//   rest:for=2 + jog:cadence=3,effort=hard,for=10 + jump:count=3 + crouch
//
// A jog is one footfall per step: while the foot is down the reading rises in an impact peak
// over the rest, while the body is in the air it sinks below, and over a step it averages a
// little over 1 g. A harder effort lands harder, and so does a quicker cadence at the same
// effort, each step being a shorter contact. No runner keeps a perfect beat: the cadence and
// the impacts wander a little from step to step, the same way in every run.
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
    /// How hard a jog is.
    enum class Effort { Light, Steady, Hard };

    /// One motion of the list. A duration below 0 lasts for ever (only the last motion may).
    struct Segment {
        Kind kind = Kind::Rest;
        double duration = 0.0;
        double cadence = 2.5;   // jog: steps per second, each counted as an up and a down half
        double strength = 1.0;  // jog: the impact peak's height over the mean, in g
        double mean = 1.02;     // jog: the mean reading, in g
        int count = 1;          // jump, crouch: how many
        double every = 0.0;     // jump, crouch: seconds from one start to the next
    };

    // Shapes of one jump and one crouch: (seconds, reading in g) pieces, then rest.
    static constexpr double jumpLength = 0.6;
    static constexpr double crouchLength = 1.6;
    static constexpr double restingReading = 1.0;
    /// The share of each step that the foot is down.
    static constexpr double contactShare = 0.4;
    static constexpr double jogMean = 1.02;

    /// The impact peak of a jog of this effort and cadence, in g over the mean.
    static double Impact(Effort effort, double cadence);

    GeneratedMotion& Rest(double seconds);
    /// A jog whose impacts peak `strength` g over its mean.
    GeneratedMotion& Jog(double seconds, double cadence, double strength, double mean = jogMean);
    GeneratedMotion& Jog(double seconds, double cadence, Effort effort);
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
/// optional "name=value" settings after a ':' separated by ',': rest: for; jog: cadence,
/// effort (light, steady or hard; steady unless said), g (the impact's height in g, in place of
/// an effort), mean, for; jump and crouch: count, every. A rest or jog without `for` lasts for
/// ever and must come last.
GeneratedMotionParse ParseGeneratedMotion(std::string_view text);
