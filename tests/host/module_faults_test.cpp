// A 32-bit DLL that goes wrong under the CPU emulator, driven through the
// panel host's API: the fault names the gauge, the element in drawing order
// and the callback, and from then on the host does not call the module again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "panel_host.h"

namespace orrin::test {
namespace {

TEST(ModuleFaults, AFaultStopsTheModuleForGood) {
    if (std::string_view(ORRIN_FAULTING_DLL_PATH).empty()) GTEST_SKIP() << "no Windows builds here";
    host::PanelHost host(ORRIN_FAULTING_DLL_PATH);
    GAUGEHDR* faulty = host.find_gauge("Faulty");
    GAUGEHDR* endless = host.find_gauge("Endless");
    ASSERT_NE(faulty, nullptr);
    ASSERT_NE(endless, nullptr);
    EXPECT_FALSE(host.fault());

    std::string first;
    try {
        host.update(faulty);
        ADD_FAILURE() << "the needle's callback reads unmapped memory";
    } catch (const host::ModuleFault& e) {
        first = e.what();
    }
    EXPECT_EQ(first.find("gauge \"Faulty\", element 2 (needle), update callback: "), 0u) << first;
    ASSERT_TRUE(host.fault());
    EXPECT_EQ(*host.fault(), first);

    // "Endless" would run into the instruction budget; it is not called at
    // all, and neither is the mouse handler: each says the first fault again.
    for (int round = 0; round < 2; ++round) {
        try {
            if (round == 0)
                host.update(endless);
            else
                host.click(faulty, 10, 10, host::MouseButton::left);
            ADD_FAILURE() << "the host called a module that had faulted";
        } catch (const host::ModuleFault& e) {
            EXPECT_EQ(std::string(e.what()), first);
        }
    }
}

}  // namespace
}  // namespace orrin::test
