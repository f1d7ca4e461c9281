/*
 * Feeds small CSV texts to AccelTrace and checks the samples, or the error, that come back. Most
 * cases go through parse with the text in memory; one writes a real file and goes through load,
 * then hands the trace to Input as its accelerometer source. Samples are kept in g whatever unit
 * the text used, so the expected vectors are in g too. A result holds either a trace or an error
 * with file, line and reason, and each test asserts ok() before it reads either side.
 */
#include "engine/input/accel_trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::AccelTrace;
using engine::Vec3;

// Multiplying by this turns m/s2 into g: 9.80665 m/s2 becomes 1 g.
constexpr float kMs2 = static_cast<float>(1.0 / engine::kStandardGravity);

// Compares per axis with an absolute tolerance, since unit conversion and interpolation round in
// float and exact equality would be too strict.
void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-6f);
    EXPECT_NEAR(got.y, want.y, 1e-6f);
    EXPECT_NEAR(got.z, want.z, 1e-6f);
}

TEST(AccelTrace, HeadersAndUnits) {
    struct Case {
        std::string header;
        std::string units;  // asked for on the command line
        // Differs from 0.5 only where the header changes its meaning: a time_ms column turns 0.5
        // into 0.0005 s, and with time as the last column the second row's 4 is the time.
        double second_time;
        Vec3 first;  // the first sample "0,1,2,3" in g
    };
    const Vec3 in_g{1, 2, 3};
    const Vec3 from_ms2 = in_g * kMs2;
    // The unit may come from the header, from the argument, or from both if they agree; with
    // neither, values are taken as g. In the "z,y,x,time" case the row 0,1,2,3 reads as z=0, y=1,
    // x=2 at time 3.
    const Case cases[] = {
        {"time,x,y,z", "", 0.5, in_g},
        {"t,ax,ay,az", "", 0.5, in_g},
        {"Time, X, Y, Z", "", 0.5, in_g},
        {"timestamp,accel_x,accel_y,accel_z", "", 0.5, in_g},
        {"time_s,x_g,y_g,z_g", "", 0.5, in_g},
        {"time_s,x_g,y_g,z_g", "g", 0.5, in_g},
        {"time,x (m/s2),y (m/s2),z (m/s2)", "", 0.5, from_ms2},
        {"time [s],x [m/s^2],y [m/s^2],z [m/s^2]", "m/s2", 0.5, from_ms2},
        {"t,x,y,z", "m/s2", 0.5, from_ms2},
        {"time_ms,x,y,z", "", 0.0005, in_g},
        {"time,x_g,y,z", "", 0.5, in_g},         // one axis naming its unit speaks for all
        {"z,y,x,time", "", 4.0, Vec3(2, 1, 0)},  // any column order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header + " / " + c.units);
        // The last field rises from 3 to 4 so that times still increase when the time column comes
        // last; two equal times would be refused.
        auto r = AccelTrace::parse(c.header + "\n0,1,2,3\n0.5,1,2,4\n", "trace.csv", c.units);
        ASSERT_TRUE(r.ok()) << r.error().message();
        const auto& s = r.value().samples();
        ASSERT_EQ(s.size(), 2u);
        expect_near(s[0].g, c.first);
        EXPECT_DOUBLE_EQ(s[1].time, c.second_time);
    }
}

TEST(AccelTrace, MalformedFiles) {
    struct Case {
        std::string text;
        std::string units;
        int line;
        std::string reason;  // a fragment of it
    };
    // Fields are numbered from 1, and a trailing comma opens an empty fifth one. The 1000 limit
    // applies after conversion to g: 9900 m/s2 is about 1009.5 g and is refused, though the
    // message quotes the field as written.
    const Case cases[] = {
        {"", "", 0, "the file is empty"},
        {"# only a note\n\n   \n", "", 0, "the file is empty"},
        {"time,x,y,z\n0,1,2,3\n", "furlongs", 0, "unknown units 'furlongs'"},
        {"0,1,2,3\n1,1,2,3\n", "", 1, "the first line must be a header"},
        {"# recorded in hand\ntime,x,y\n0,1,2\n", "", 2,
         "must name 4 columns (time, x, y, z), found 3"},
        {"time,x,y,w\n", "", 1, "unknown column 'w'"},
        {"time,x,y,z,extra\n", "", 1, "found 5"},
        {"time,x,x,z\n", "", 1, "column 'x' is named twice"},
        {"time,x (furlong),y,z\n", "", 1, "unknown unit 'furlong' in column 'x (furlong)'"},
        {"time (g),x,y,z\n", "", 1, "unknown unit 'g' in column 'time (g)'"},
        {"time,x (g,y,z\n", "", 1, "does not close its unit"},
        {"time,x_g,y (m/s2),z\n", "", 1, "the axis columns disagree on their units"},
        {"time_s,x_g,y_g,z_g\n0,1,2,3\n", "m/s2", 1, "the header says g but m/s2 was asked for"},
        {"time,x,y,z\n# nothing recorded\n", "", 1, "no samples after the header"},
        {"time,x,y,z\n0,1,2\n", "", 2, "expected 4 fields, found 3"},
        {"time,x,y,z\n0,1,2,3,\n", "", 2, "expected 4 fields, found 5"},
        {"time,x,y,z\n\n# warm-up\n0,1,2,3\n1,1,abc,3\n", "", 5,
         "field 3 ('abc') is not a finite number"},
        {"time,x,y,z\n0,1,nan,3\n", "", 2, "field 3 ('nan') is not a finite number"},
        {"time,x,y,z\n0,1,2,inf\n", "", 2, "field 4 ('inf') is not a finite number"},
        {"time,x,y,z\n0,1,1e999,3\n", "", 2, "field 3 ('1e999')"},
        {"time,x,y,z\n0,1,2.5x,3\n", "", 2, "field 3 ('2.5x')"},
        // A reading no phone makes, and one past what the game's numbers hold.
        {"time,x,y,z\n0,1,-1001,3\n", "", 2, "field 3 ('-1001') is beyond any reading (at most 1000 g)"},
        {"time,x,y,z\n0,1,6e80,3\n", "", 2, "field 3 ('6e80') is beyond any reading"},
        {"t,ax (m/s2),ay (m/s2),az (m/s2)\n0,0,9900,0\n", "", 2, "field 3 ('9900') is beyond any reading"},
        {"time,x,y,z\n0,1,,3\n", "", 2, "field 3 ('')"},
        {"time,x,y,z\n0,1,2,3\n0,1,2,3\n", "", 3,
         "time 0 does not come after 0 (times must increase)"},
        {"time,x,y,z\n1,1,2,3\n0.5,1,2,3\n", "", 3, "time 0.5 does not come after 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = AccelTrace::parse(c.text, "walk.csv", c.units);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().file, "walk.csv");
        EXPECT_EQ(r.error().line, c.line);
        EXPECT_NE(r.error().reason.find(c.reason), std::string::npos) << r.error().reason;
    }
}

TEST(AccelTrace, ErrorMessageNamesFileAndLine) {
    EXPECT_EQ((engine::InputFileError{"walk.csv", 3, "time 0 does not come after 0"}.message()),
              "walk.csv:3: time 0 does not come after 0");
    EXPECT_EQ((engine::InputFileError{"walk.csv", 0, "cannot read the file"}.message()),
              "walk.csv: cannot read the file");
}

// The gaps between samples are uneven (1 s, then 2 s), so the weight has to come from the times:
// 2.0 is halfway from 1 to 3 and gives the mean of (1,-3,0) and (0,0,2). Outside the range the
// nearest end holds, and NaN reads as the first sample.
TEST(AccelTrace, InterpolatesAndHoldsTheEnds) {
    auto r = AccelTrace::parse("t,x,y,z\n0,0,-1,0\n1,1,-3,0\n3,0,0,2\n", "trace.csv");
    ASSERT_TRUE(r.ok()) << r.error().message();
    const AccelTrace& trace = r.value();
    EXPECT_EQ(trace.start_time(), 0.0);
    EXPECT_EQ(trace.end_time(), 3.0);
    expect_near(trace.at(-1.0), Vec3(0, -1, 0));
    expect_near(trace.at(0.0), Vec3(0, -1, 0));
    expect_near(trace.at(0.5), Vec3(0.5f, -2, 0));
    expect_near(trace.at(1.0), Vec3(1, -3, 0));
    expect_near(trace.at(2.0), Vec3(0.5f, -1.5f, 1));
    expect_near(trace.at(3.0), Vec3(0, 0, 2));
    expect_near(trace.at(10.0), Vec3(0, 0, 2));
    expect_near(trace.at(std::numeric_limits<double>::quiet_NaN()), Vec3(0, -1, 0));
}

TEST(AccelTrace, LoadsAFileAndFeedsTheAccelerometer) {
    testsupport::TempDir dir;
    const auto path = dir.path() / "jog.csv";
    {
        // Binary mode keeps the \r\n bytes as written on every platform, and the enclosing block
        // closes the stream so that the data is on file before load opens it.
        std::ofstream out(path, std::ios::binary);
        // One file combines a byte order mark, CRLF line ends, a comment line and a comment after
        // the values; load must accept them all.
        out << "\xEF\xBB\xBFtime_s,x (m/s2),y (m/s2),z (m/s2)\r\n"
               "# standing still, then a step\r\n"
               "0,0,-9.80665,0\r\n"
               "1,0,-19.6133,0   # push\r\n";
    }
    auto r = AccelTrace::load(path);
    ASSERT_TRUE(r.ok()) << r.error().message();

    engine::Input input(nullptr);
    input.device().set_accel_source(std::make_shared<AccelTrace>(r.value()));
    // The first argument is the time at which the trace is sampled. At 0.25 it lies a quarter of
    // the way from -1 g to -2 g, hence -1.25.
    input.begin_frame(0.25, 0.02);
    expect_near(input.acceleration(), Vec3(0, -1.25f, 0));

    auto missing = AccelTrace::load(dir.path() / "absent.csv");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().line, 0);
    EXPECT_EQ(missing.error().message(),
              (dir.path() / "absent.csv").string() + ": cannot open the file (No such file or directory)");
}

}  // namespace
