// A recorded stream becomes a flight file that the scenario player reads
// back within each track's tolerance, with far fewer keyframes than samples.
#include "flight_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "scenario_player.h"
#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

// Feeds two minutes of made-up flight to a FlightRecorder, writes it as text, parses that with
// host::Scenario and compares each sample with what the scenario plays at the same moment. The
// four tracks cover a ramp, a turn, a hex step and a plain step.
TEST(FlightRecorder, PlaysBackWithinTolerance) {
    FlightRecorder recorder({
        {.token = ORRIN_TOKEN_INDICATED_ALTITUDE_FT,
         .shape = TrackShape::ramp,
         .tolerance = 5.0,
         .comment = "altitude"},
        {.token = ORRIN_TOKEN_HEADING_INDICATOR_DEG,
         .shape = TrackShape::turn,
         .tolerance = 0.5,
         .comment = "heading"},
        {.token = ORRIN_TOKEN_NAV1_ACTIVE_BCD,
         .shape = TrackShape::step,
         .hex = true,
         .comment = "NAV 1"},
        {.token = ORRIN_TOKEN_LANDING_LIGHT_SWITCH, .shape = TrackShape::step, .comment = ""},
    });
    host::TokenStore tokens;
    std::vector<std::pair<double, host::TokenStore>> samples;
    for (int i = 0; i <= 1200; ++i) {  // two minutes at 10 Hz
        // Recording starts at 100 s but playback is compared from 0, so the file's times must
        // count from the first sample.
        const double t = 100.0 + i * 0.1;
        const double s = i * 0.1;
        // The sine swings 20 ft about the steady descent, so one straight line from start to end
        // could not stay within 5 ft.
        tokens.set_float64(74, 3000.0 - 8.0 * s + 20.0 * std::sin(s / 7.0));
        // Reaches 360 at 40 s and restarts from 0, so the turn track has to cross north without
        // sweeping back through south.
        tokens.set_float64(84, std::fmod(300.0 + 1.5 * s, 360.0));  // through north
        tokens.set_int32(24, s < 60 ? 0x1090 : 0x1170);
        tokens.set_float64(14, s >= 30 && s < 90 ? 1.0 : 0.0);
        recorder.add(t, tokens);
        samples.emplace_back(s, tokens);
    }
    std::ostringstream file;
    recorder.write(file, {"A test flight"}, "Recorded");
    const std::string text = file.str();
    EXPECT_TRUE(text.starts_with("# A test flight\n"));
    // There are 1201 samples, so a file under 200 lines shows that most were left out.
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 200) << text;

    std::istringstream in(text);
    const host::Scenario flight = host::Scenario::parse(in, "recorded.flight");
    EXPECT_EQ(flight.note_at(0.0), "Recorded");
    for (const auto& [s, expected] : samples) {
        // A fresh store for each sample keeps a value played earlier from hiding one that is
        // missing now.
        host::TokenStore played;
        flight.apply(s, played);
        SCOPED_TRACE(s);
        EXPECT_NEAR(played.number(ORRIN_TOKEN_INDICATED_ALTITUDE_FT),
                    expected.number(ORRIN_TOKEN_INDICATED_ALTITUDE_FT), 5.0 + 1e-6);
        double heading_error = std::fabs(played.number(ORRIN_TOKEN_HEADING_INDICATOR_DEG) -
                                         expected.number(ORRIN_TOKEN_HEADING_INDICATOR_DEG));
        // Takes the shorter way round: 359.9 against 0.1 differs by 359.8, which becomes 0.2.
        heading_error = std::min(heading_error, 360.0 - heading_error);
        EXPECT_LE(heading_error, 0.5 + 1e-3);
        EXPECT_EQ(played.value(ORRIN_TOKEN_NAV1_ACTIVE_BCD).as_int32,
                  expected.value(ORRIN_TOKEN_NAV1_ACTIVE_BCD).as_int32);
        // The hex track must come back as an integer, not as a float of equal value.
        EXPECT_TRUE(played.is_int32(ORRIN_TOKEN_NAV1_ACTIVE_BCD));
        EXPECT_EQ(played.number(ORRIN_TOKEN_LANDING_LIGHT_SWITCH),
                  expected.number(ORRIN_TOKEN_LANDING_LIGHT_SWITCH));
    }
}

// Nothing is added before write, so the track has no samples and must leave no track in the file,
// while the file still has to parse.
TEST(FlightRecorder, EmptyRecordingIsAFileWithANoteOnly) {
    FlightRecorder recorder({{.token = ORRIN_TOKEN_INDICATED_AIRSPEED_KT,
                              .shape = TrackShape::ramp,
                              .tolerance = 1.0,
                              .comment = "airspeed"}});
    std::ostringstream file;
    recorder.write(file, {}, "Nothing arrived");
    std::istringstream in(file.str());
    EXPECT_EQ(host::Scenario::parse(in, "empty.flight").tracks().size(), 0u);
}

}  // namespace
}  // namespace orrin::flightgear
