// The module's two exports and its gauge table, as a host finds them.
#include <gtest/gtest.h>

#include <set>

#include "host_fixture.h"
#include "host_panel.h"

namespace orrin::test {
namespace {

// The expected values are written out by hand here and not read from the module, so a change in
// the module's table shows up as a failure.
struct TableRow {
    const char* name;
    uint32_t size_x_mm;
    // Compared with the bitmap number of the gauge's single top-level element. It does not
    // identify a gauge: the eight "Window Close" rows share 0x4013.
    uint32_t background;
};

// The gauge table in order: name, width and background bitmap.
constexpr TableRow kTable[] = {
    {"Panel Manager", 30, 0x4148},       {"Panel Manager2", 30, 0x4604},
    {"Panel Manager Switch", 30, 0x4509}, {"Radio Popup", 60, 0x4509},
    {"Attitude Indicator", 100, 0x3000}, {"Altimeter", 100, 0x1e00},
    {"Airspeed", 100, 0x1600},           {"Vertical Speed", 100, 0x1a00},
    {"Turn Coordinator", 100, 0x1000},   {"RPM Indicator", 100, 0x1400},
    {"Heading Indicator", 100, 0x1c00},  {"EGT - Fuel Flow Indicator", 70, 0x2200},
    {"Vacuum-Amps", 70, 0x2400},         {"Icon Panel", 70, 0x4200},
    {"Fuel Gauge", 70, 0x2c00},          {"Clock", 70, 0x2e00},
    {"Oil Temp-Pressure", 70, 0x2f00},   {"Pitch Trim", 70, 0x4210},
    {"Annunciator", 70, 0x2f08},         {"Annunciator Switch", 50, 0x2f10},
    {"Master Switch", 50, 0x4000},       {"Avionics Switch", 50, 0x3931},
    {"NAV1-GPS Switch", 50, 0x4202},     {"Compass", 75, 0x901},
    {"Compass Toggle", 75, 0x4017},      {"Window Close 10", 30, 0x4013},
    {"Window Close 20", 30, 0x4013},     {"Window Close 30", 30, 0x4013},
    {"Window Close 50", 30, 0x4013},     {"Window Close 60", 30, 0x4013},
    {"Window Close 70", 30, 0x4013},     {"Window Close 80", 30, 0x4013},
    {"Window Close 90", 30, 0x4013},     {"Window Toggle 20", 30, 0x4019},
    {"Window Toggle 30", 30, 0x4018},    {"Window Toggle 40", 30, 0x401a},
    {"Window Toggle 0-28", 30, 0x4017},  {"Starter", 50, 0x28},
    {"Fuel Pump Switch", 50, 0x4071},    {"Beacon Switch", 50, 0x4071},
    {"Landing Light Switch", 50, 0x4034}, {"Taxi Light Switch", 50, 0x4034},
    {"Nav Switch", 50, 0x4071},          {"Strobe Switch", 50, 0x4071},
    {"Pitot Heat Switch", 50, 0x4071},   {"Fuel Selector", 150, 0x4040},
    {"ADF", 300, 0x4700},                {"KX165A Navcom1", 300, 0x4106},
    {"KX165A Navcom2", 300, 0x4106},     {"KT76C Transponder", 300, 0x4120},
    {"KMA28 Audio Panel", 300, 0x4500},  {"Audio Panel", 300, 0x4505},
    {"KAP140 Autopilot", 300, 0x4140},   {"KN62A DME", 300, 0x5060},
    {"KR87 ADF", 300, 0x4600},           {"Flaps Control", 70, 0x4220},
    {"Mixture Control", 100, 0x4400},    {"Throttle Control", 100, 0x4402},
    {"VOR1", 100, 0x2580},               {"VOR2", 100, 0x2600},
};
// Ties the rows to the literal 60 that the tests below use for the closing null and the set sizes.
// When a gauge is added or removed, all of them must change together.
static_assert(std::size(kTable) == 60);

using ModuleTable = HostTest;

TEST_F(ModuleTable, ExportsCarryTheirFixedValues) {
    const MODULE_LINKAGE& linkage = host().module().linkage();
    EXPECT_EQ(linkage.module_id, 0x13u);
    EXPECT_EQ(linkage.flags, 0u);
    EXPECT_EQ(linkage.priority, 0u);
    EXPECT_EQ(linkage.version, 0x0800u);
    // ASSERT and not EXPECT, because both pointers are called just below and a null one would
    // crash the run.
    ASSERT_NE(linkage.module_init, nullptr);
    ASSERT_NE(linkage.module_deinit, nullptr);
    linkage.module_init();  // does nothing, may be called at any time
    linkage.module_deinit();

    // The table holds one id and pointer pair for the panels, then a pair of zeros that ends it.
    const MODULE_IMPORT& import = host().module().import_table();
    EXPECT_EQ(import.panels_id, 0x0fu);
    EXPECT_NE(import.panels, nullptr) << "the host writes its table into word 2";
    EXPECT_EQ(import.end_id, 0u);
    EXPECT_EQ(import.end_ptr, nullptr);
}

TEST_F(ModuleTable, ListsSixtyGaugesInOrderThenNull) {
    const MODULE_LINKAGE& linkage = host().module().linkage();
    // Row i is compared with entry i, so a gauge inserted in the middle makes the rows after it
    // fail as well. That keeps the order fixed along with the contents.
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        const GAUGEHDR* g = linkage.gauges[i];
        // The message counts from 1 and uses no name, since a null entry has none to give.
        ASSERT_NE(g, nullptr) << "gauge " << i + 1;
        EXPECT_STREQ(g->name, kTable[i].name);
        EXPECT_EQ(g->header_version, 800u) << g->name;
        EXPECT_EQ(g->size_x_mm, kTable[i].size_x_mm) << g->name;
        // The list and its first entry must both exist before the lines below read through them.
        // The null in second place ends the list.
        ASSERT_NE(g->element_list, nullptr) << g->name;
        ASSERT_NE(g->element_list[0], nullptr) << g->name;
        EXPECT_EQ(g->element_list[1], nullptr) << g->name << " has one top-level element";
        EXPECT_EQ(g->element_list[0]->bitmap, kTable[i].background) << g->name;
        // The element points back to the header that owns it, which would not hold if two gauges
        // shared one element.
        EXPECT_EQ(g->element_list[0]->gauge, g) << g->name;
        EXPECT_NE(g->mouse_areas, nullptr) << g->name;
    }
    // Index 60 is one past the last gauge, where the list must end with null.
    EXPECT_EQ(linkage.gauges[60], nullptr);
}

TEST_F(ModuleTable, GaugesSharingABackgroundHaveTheirOwnRecords) {
    // Sets of addresses drop duplicates, so a size of 60 shows that no two gauges share a header,
    // a background element or a mouse list, even where the bitmap number is the same.
    std::set<const void*> headers, backgrounds, mouse_lists;
    for (GAUGEHDR* g : host().gauges()) {
        headers.insert(g);
        backgrounds.insert(g->element_list[0]);
        mouse_lists.insert(g->mouse_areas);
    }
    EXPECT_EQ(headers.size(), 60u);
    EXPECT_EQ(backgrounds.size(), 60u);
    EXPECT_EQ(mouse_lists.size(), 60u);
    EXPECT_NE(gauge("Window Close 10"), gauge("Window Close 90"));
    // An unknown name is answered with null, not with a near match.
    EXPECT_EQ(host().find_gauge("No Such Gauge"), nullptr);
}

TEST_F(ModuleTable, EveryMouseListOpensWithTheWholeGaugeAndEndsProperly) {
    for (GAUGEHDR* g : host().gauges()) {
        const MouseArea* m = g->mouse_areas;
        EXPECT_EQ(m[0].kind, ORRIN_MOUSE_PARENT) << g->name;
        // The four values joined by OR are 0 only if each of them is 0; a rectangle of zeros
        // stands for the whole gauge.
        EXPECT_EQ(m[0].x | m[0].y | m[0].width | m[0].height, 0) << g->name;
        // Counts the entries before the end mark. The limit of 1000 stops the scan if a list lacks
        // that mark, and the assertion after it then names the gauge.
        std::size_t n = 0;
        while (m[n].kind != ORRIN_MOUSE_END_OF_LIST && n < 1000) ++n;
        ASSERT_LT(n, 1000u) << g->name;
        // m[n] is the end of the list, so the entry just before it must close the parent opened at
        // index 0.
        EXPECT_EQ(m[n - 1].kind, ORRIN_MOUSE_END_OF_PARENT) << g->name;
    }
}

// Whichever header the host takes a routine from, the routine hands the host
// the first element of "Panel Manager" and passes its result back unchanged.
TEST_F(ModuleTable, GaugeRoutinesAlwaysPassThePanelManagerElement) {
    // Every call below is expected to carry this element, even those made through the headers of
    // other gauges.
    ElementHeader* panel_manager = gauge("Panel Manager")->element_list[0];
    for (const char* name : {"Airspeed", "VOR2", "Panel Manager", "KX165A Navcom1"}) {
        GAUGEHDR* g = gauge(name);
        // A braced list is evaluated from left to right, so the calls are recorded in exactly this
        // order. The 7 and 9 are arbitrary arguments that must turn up again in the record.
        const int32_t results[] = {g->query(),   g->install(7), g->initialize(), g->update(),
                                   g->generate(9), g->draw(),   g->kill()};
        const auto& calls = host().routine_calls();
        // Guards the unsigned subtractions below, which would wrap round with fewer than seven
        // records.
        ASSERT_GE(calls.size(), 7u);
        // The names as the host records them; the call made through draw is listed as "plot".
        const char* operations[] = {"query",    "install", "initialize", "update",
                                    "generate", "plot",    "kill"};
        for (std::size_t i = 0; i < 7; ++i) {
            // The record keeps growing from one gauge to the next, so the seven newest calls are
            // counted back from its end.
            const host::RoutineCall& call = calls[calls.size() - 7 + i];
            EXPECT_EQ(call.operation, operations[i]) << name;
            EXPECT_EQ(call.element, panel_manager) << name << " " << operations[i];
            EXPECT_EQ(call.result, results[i]) << name << " " << operations[i];
        }
        // Install is second of the seven and so sixth from the end; generate is fifth and so third
        // from the end.
        EXPECT_EQ(calls[calls.size() - 6].value, 7u);
        EXPECT_EQ(calls[calls.size() - 3].value, 9u);
    }
}

}  // namespace
}  // namespace orrin::test
