// After a key event the simulator model answers as it always does, and the
// tokens it changed go to their FlightGear properties: one case per kind of
// event the gauges send, with the exact lines FlightGear's property interface
// receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "link_fields.h"
#include "link_mapper.h"
#include "link_table.h"
#include "panel_host.h"
#include "simulator_model.h"
#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

// FlightGear's c172p in the air near KSFO, as far as these cases need it.
const std::map<std::string_view, double> kAircraft = {
    {"/instrumentation/comm[0]/frequencies/selected-mhz", 118.3},
    {"/instrumentation/comm[0]/frequencies/standby-mhz", 119.3},
    {"/instrumentation/nav[0]/frequencies/selected-mhz", 112.0},
    {"/instrumentation/nav[0]/frequencies/standby-mhz", 108.5},
    {"/instrumentation/nav[0]/radials/selected-deg", 284},
    {"/instrumentation/altimeter/setting-inhg", 29.92},
    {"/instrumentation/heading-indicator/indicated-heading-deg", 280},
    {"/instrumentation/heading-indicator/offset-deg", -2},
    {"/instrumentation/transponder/id-code", 1200},
    {"/instrumentation/adf/frequencies/selected-khz", 200},
    {"/controls/switches/master-bat", 1},
    {"/controls/switches/master-alt", 1},
    {"/controls/switches/magnetos", 3},
    {"/controls/engines/engine[0]/throttle", 0.75},
    {"/controls/flight/elevator-trim", -0.04},
    {"/consumables/fuel/tank[0]/selected", 1},
    {"/consumables/fuel/tank[1]/selected", 1},
    {"/systems/electrical/volts", 28},
    {"/engines/engine[0]/rpm", 2300},
};

class KeyEventWrites : public testing::Test {
   protected:
    void SetUp() override {
        tokens_ = host::TokenStore();
        mapper_ = LinkMapper();
        mapper_.apply(test::fields_with(kAircraft), tokens_, 0.0);
    }

    // The lines sent for one key event.
    std::string send(uint32_t event, uint32_t value = 0) {
        const std::vector<double> before = mapper_.snapshot(tokens_);
        host::apply_key_event(tokens_, {event, value});
        return mapper_.writes(before, tokens_, 1.0);
    }

    host::TokenStore tokens_;
    LinkMapper mapper_;
};

TEST_F(KeyEventWrites, EachCarriedEventSetsItsProperties) {
    struct Case {
        uint32_t event;
        uint32_t value;
        std::string lines;
    };
    const std::string comm = "/instrumentation/comm[0]/frequencies/";
    const std::string nav = "/instrumentation/nav[0]/";
    const Case cases[] = {
        {0x10344, 0, "set " + comm + "selected-mhz 119.3\r\nset " + comm + "standby-mhz 118.3\r\n"},
        {0x10065, 0, "set " + comm + "standby-mhz 120.3\r\n"},
        {0x10383, 0, "set " + comm + "standby-mhz 119.325\r\n"},
        {0x10390, 0,
         "set " + nav + "frequencies/selected-mhz 108.5\r\nset " + nav +
             "frequencies/standby-mhz 112\r\n"},
        {0x1038e, 0, "set " + nav + "frequencies/standby-mhz 108.55\r\n"},
        {0x1007f, 0, "set " + nav + "radials/selected-deg 285\r\n"},
        {0x1015b, 0, "set /instrumentation/altimeter/setting-inhg 29.93\r\n"},
        {0x101fa, 123, "set /autopilot/settings/heading-bug-deg 123\r\n"},
        {0x10155, 0, "set /instrumentation/heading-indicator/offset-deg -1\r\n"},
        {0x10076, 0, "set /instrumentation/transponder/id-code 1201\r\n"},
        {0x10072, 0, "set /instrumentation/adf/frequencies/selected-khz 201\r\n"},
        {0x1039e, 0, "set /instrumentation/adf/frequencies/selected-khz 200.1\r\n"},
        {0x102c1, 0, "set /controls/switches/master-bat 0\r\n"},
        {0x10018, 0, "set /controls/lighting/strobe 1\r\n"},
        {0x10347, 0, "set " + nav + "slaved-to-gps 1\r\n"},
        {0x100de, 0, "set /controls/flight/flaps 0.3333333333\r\n"},
        {0x1004f, 0, "set /controls/flight/elevator-trim -0.036\r\n"},
        {0x1003e, 0,
         "set /controls/engines/current-engine/throttle 0.7812976866\r\n"},  // on the 512 grid
        {0x101a5, 0,
         "set /consumables/fuel/tank[0]/selected 1\r\nset /consumables/fuel/tank[1]/selected "
         "0\r\n"},
        {0x10062, 0, "set /controls/switches/magnetos 2\r\nset /controls/switches/starter 0\r\n"},
        {0x10063, 0, "set /controls/switches/magnetos 3\r\nset /controls/switches/starter 1\r\n"},
        {0x1024c, 3000, "set /autopilot/KAP140/settings/target-alt-ft 3000\r\n"},
        {0x10166, 0, "set /autopilot/KAP140/settings/target-pressure-rate-fpm 100\r\n"},
        {0x1039f, 0, "set /instrumentation/kma20/com1 1\r\n"},
        {0x103ad, 0, "set /instrumentation/marker-beacon/audio-btn 1\r\n"},
        // The model's values that FlightGear has no place for go nowhere.
        {0x1015d, 0, ""},  // the true-airspeed ring
        {0x1030e, 0, ""},  // the attitude indicator's miniature aircraft
        {0x103a1, 0, ""},  // both COMs heard
        {0x10154, 0, ""},  // the checklist
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::simulator_event_name(c.event));
        SetUp();  // each case from the same aircraft
        EXPECT_EQ(send(c.event, c.value), c.lines);
    }
}

TEST_F(KeyEventWrites, AutopilotModesGoAsOneGroup) {
    const std::string locks = "/autopilot/KAP140/locks/";
    auto group = [&](int engaged, int hdg, int alt, int roll_mode) {
        return "set " + locks + "roll-axis " + std::to_string(engaged) + "\r\nset " + locks +
               "pitch-axis " + std::to_string(engaged) + "\r\nset " + locks + "hdg-hold " +
               std::to_string(hdg) + "\r\nset " + locks + "alt-hold " + std::to_string(alt) +
               "\r\nset " + locks + "pitch-mode " + (alt != 0 ? "2" : "1") + "\r\nset " + locks +
               "roll-mode " + std::to_string(roll_mode) + "\r\n";
    };
    EXPECT_EQ(send(0x10100), group(1, 0, 0, 0));  // on: roll mode, vertical speed
    EXPECT_EQ(send(0x10106), group(1, 1, 0, 1));  // heading from roll
    EXPECT_EQ(send(0x100c1), "");  // NAV: FlightGear's KAP140 takes it from its buttons only
    EXPECT_EQ(send(0x10107), group(1, 1, 1, 1));  // altitude hold
    EXPECT_EQ(send(0x100ff), group(0, 0, 0, 0));  // off drops everything
}

TEST_F(KeyEventWrites, WrittenValueStandsUntilTheStreamAgrees) {
    const auto active = [this] { return tokens_.value(ORRIN_TOKEN_COM1_ACTIVE_BCD).as_int32; };
    ASSERT_EQ(active(), 0x1830);
    send(0x10344);  // COM 1 swap
    ASSERT_EQ(active(), 0x1930);

    // A packet sent before FlightGear took the change must not swap back.
    mapper_.apply(test::fields_with(kAircraft), tokens_, 1.5);
    EXPECT_EQ(active(), 0x1930);
    // FlightGear agrees: from now on the stream rules again.
    auto swapped = kAircraft;
    swapped["/instrumentation/comm[0]/frequencies/selected-mhz"] = 119.3;
    mapper_.apply(test::fields_with(swapped), tokens_, 1.6);
    mapper_.apply(test::fields_with(kAircraft), tokens_, 1.7);
    EXPECT_EQ(active(), 0x1830);

    // A change FlightGear never takes gives way once the wait is over.
    SetUp();
    send(0x10344);
    mapper_.apply(test::fields_with(kAircraft), tokens_, 1.0 + LinkMapper::kWriteSettleS - 0.1);
    EXPECT_EQ(active(), 0x1930);
    mapper_.apply(test::fields_with(kAircraft), tokens_, 1.0 + LinkMapper::kWriteSettleS + 0.1);
    EXPECT_EQ(active(), 0x1830);
}

TEST(LinkTable, EveryTokenTheModelChangesHasARow) {
    for (const host::SimulatorEvent& event : host::simulator_events()) {
        host::TokenStore before;
        host::set_start_state(before);
        host::TokenStore after = before;
        event.apply(after, 100);
        for (uint32_t token = 0; token < 1000; ++token)
            if (after.number(token) != before.number(token)) {
                EXPECT_NE(find_link_row(token), nullptr)
                    << event.name << " changes token " << token;
            }
    }
}

// The link table has a row for every token variable of the ABI's table and
// for nothing else; a row not carried says why.
TEST(LinkTable, OneRowPerTokenVariable) {
    for (const OrrinTokenVariable& variable : kTokenVariables) {
        const auto rows = std::count_if(link_rows().begin(), link_rows().end(),
                                        [&](const LinkRow& r) { return r.token == variable.number; });
        EXPECT_EQ(rows, 1) << variable.label;
    }
    for (const LinkRow& row : link_rows()) {
        EXPECT_NE(find_token_variable(row.token), nullptr) << row.token;
        EXPECT_EQ(row.properties[0].empty(), row.back == Back::not_carried) << row.token;
        if (row.back == Back::not_carried) {
            EXPECT_FALSE(row.note.empty()) << row.token << " says why not";
        }
        for (std::string_view p : row.properties) {
            if (!p.empty()) {
                EXPECT_TRUE(p.starts_with("/")) << p;
            }
        }
    }
}

}  // namespace
}  // namespace orrin::flightgear
