// The sample flights: each reads without error, and the circuit flight, played
// into the panel, shows what its phases are about on the real gauges.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_fixture.h"
#include "scenario_player.h"

namespace orrin::host {
namespace {

const std::filesystem::path kFlights = ORRIN_SAMPLE_FLIGHTS_DIR;

TEST(SampleFlights, EveryFlightReads) {
    int flights = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFlights)) {
        if (entry.path().extension() != ".flight") continue;
        ++flights;
        const Scenario s = Scenario::load(entry.path());
        EXPECT_GT(s.duration_s(), 60.0) << entry.path();
        EXPECT_FALSE(s.notes().empty()) << entry.path();
    }
    EXPECT_GE(flights, 1);
}

class CircuitFlight : public test::HostTest {
   protected:
    void SetUp() override {
        HostTest::SetUp();
        flight_ = Scenario::load(kFlights / "circuit_ils27.flight");
    }

    // The text of a string element after playing the flight to time_s.
    std::string text_at(double time_s, const char* gauge_name, int index) {
        flight_.apply(time_s, host().tokens());
        update_and_show(gauge_name);
        return element(gauge_name, index).text.value_or("?");
    }

    Scenario flight_;
};

TEST_F(CircuitFlight, TheAutopilotShowsEachPhase) {
    constexpr int kLateral = 5, kArmed = 6, kVertical = 10;
    struct Phase {
        double time_s;
        const char* lateral;
        const char* armed;
        const char* vertical;
    };
    for (const Phase p : {
             Phase{175, "ROL", "", "---"},     // engaged in roll
             Phase{200, "HDG", "", "---"},     // turning to north on the bug
             Phase{250, "HDG", "NAV", "---"},  // the radial armed
             Phase{300, "NAV", "", "---"},     // on the 030 radial
             Phase{400, "NAV", "", "ALT"},     // level at 3000 ft
             Phase{500, "HDG", "APR", "ALT"},  // vectors, approach armed
             Phase{560, "APR", "GS", "ALT"},   // localizer flown, glide slope armed
             Phase{700, "APR", "", "GS"},      // on the glide slope
             Phase{900, "", "", "---"},        // hand-flown landing
         }) {
        EXPECT_EQ(text_at(p.time_s, "KAP140 Autopilot", kLateral), p.lateral) << p.time_s;
        EXPECT_EQ(text_at(p.time_s, "KAP140 Autopilot", kArmed), p.armed) << p.time_s;
        EXPECT_EQ(text_at(p.time_s, "KAP140 Autopilot", kVertical), p.vertical) << p.time_s;
    }
    EXPECT_EQ(text_at(20, "KAP140 Autopilot", kVertical), "---");  // battery on, autopilot off
}

TEST_F(CircuitFlight, MarkersPassInOrderWhileTheDmeCountsDown) {
    constexpr int kMarkerLamps = 12;
    constexpr int kDmeDistance = 10;
    int last_marker = 0;
    std::string markers;
    double last_distance_nm = 1e9;
    for (double t = 590; t <= 898; t += 2) {
        flight_.apply(t, host().tokens());
        update_and_show("KMA28 Audio Panel");
        const int marker = element("KMA28 Audio Panel", kMarkerLamps).icon.value_or(-1);
        if (marker != last_marker && marker != 0) markers += std::to_string(marker);
        last_marker = marker;
        update_and_show("KN62A DME");
        const double distance_nm = std::stod(element("KN62A DME", kDmeDistance).text.value());
        EXPECT_LE(distance_nm, last_distance_nm) << t;
        last_distance_nm = distance_nm;
    }
    EXPECT_EQ(markers, "123");  // outer, middle, inner
    EXPECT_LT(last_distance_nm, 1.0);
}

TEST_F(CircuitFlight, TheClearanceSquawkReachesTheTransponder) {
    constexpr int kCode = 4;
    EXPECT_EQ(text_at(30, "KT76C Transponder", kCode), "");  // avionics still off
    EXPECT_EQ(text_at(100, "KT76C Transponder", kCode), "4521");
    EXPECT_EQ(text_at(948, "KT76C Transponder", kCode), "1200");
}

}  // namespace
}  // namespace orrin::host
