// The probe that the hostile-value tests stand on sees what it must: a text
// written past its buffer, and the tokens a callback looks up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "module_probe.h"
#include "panel_host.h"

namespace orrin::test {
namespace {

TEST(ModuleProbe, SeesATextWrittenPastItsBufferAndTheTokensLookedUp) {
    // "Careless" writes "OVERRUN" and its end into the buffer of a four-character
    // element, and its lamp callback reads token 1.
    host::PanelHost host(ORRIN_CARELESS_MODULE_PATH);
    ModuleProbe probe(host);
    GAUGEHDR* gauge = host.find_gauge("Careless");
    ASSERT_NE(gauge, nullptr);
    host.update(gauge);
    const std::vector<std::string> expected = {
        "Careless element 3: text written 3 bytes past its buffer of 5",
        "Careless element 3: text longer than its 4 characters"};
    EXPECT_EQ(probe.text_faults(), expected);
    EXPECT_EQ(probe.looked_up(), std::set<uint32_t>{1});
    // What the host shows stays within the element's buffer.
    EXPECT_EQ(host.elements(gauge)[2].text, "OVER");
}

}  // namespace
}  // namespace orrin::test
