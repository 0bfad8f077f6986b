// The pe_module fuzz target's inputs, replayed through its driver: the
// committed seeds and regressions, the Windows module itself, and that module
// cut short or damaged. Each either loads and runs every gauge once, or is
// refused with a HostError; nothing else may come out.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_inputs.h"
#include "pe_module_driver.h"

namespace {

using orrin::fuzz::bytes_of;
using orrin::fuzz::run_pe_module_input;

// The Windows module's bytes; empty without the Windows builds. Where they
// are, a module that is missing fails the test.
std::vector<uint8_t> windows_module() {
    if (std::string_view(ORRIN_WIN32_MODULE_PATH).empty()) return {};
    EXPECT_TRUE(std::filesystem::exists(ORRIN_WIN32_MODULE_PATH)) << ORRIN_WIN32_MODULE_PATH;
    return bytes_of(ORRIN_WIN32_MODULE_PATH);
}

TEST(PeModuleFuzzReplay, CommittedInputsLoadOrAreRefused) {
    const auto files = orrin::fuzz::committed_inputs(ORRIN_FUZZ_DIR, "pe_module");
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> data = bytes_of(file);
        run_pe_module_input(data.data(), data.size());
    }
}

TEST(PeModuleFuzzReplay, WindowsModuleRunsEveryGaugeWithinTheBudget) {
    const std::vector<uint8_t> module = windows_module();
    if (module.empty()) GTEST_SKIP() << "no Windows builds";
    EXPECT_EQ(run_pe_module_input(module.data(), module.size()), std::nullopt);
}

// Where a damaged module must be refused, and why; the cut lengths fall in
// the DOS header, the PE headers, the section table and the sections.
TEST(PeModuleFuzzReplay, WindowsModuleCutShortIsRefused) {
    const std::vector<uint8_t> module = windows_module();
    if (module.empty()) GTEST_SKIP() << "no Windows builds";
    struct Cut {
        std::size_t length;
        const char* message;
    };
    const Cut cuts[] = {
        {0, "too short for an MZ header"},
        {1, "too short for an MZ header"},
        {0x40, "truncated headers"},
        {0x100, "truncated headers"},
        {0x400, "lies outside the file"},
        {module.size() / 2, "lies outside the file"},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.length);
        const std::optional<std::string> refusal = run_pe_module_input(module.data(), cut.length);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find(cut.message), std::string::npos) << *refusal;
    }
}

// Each of the first 16 pages of the module, one at a time, overwritten with
// 0xFF or zeros: the headers, the code and the start of its records.
TEST(PeModuleFuzzReplay, WindowsModuleWithADamagedPageLoadsOrIsRefused) {
    const std::vector<uint8_t> module = windows_module();
    if (module.empty()) GTEST_SKIP() << "no Windows builds";
    constexpr std::size_t kPage = 0x1000;
    const std::size_t limit = std::min<std::size_t>(module.size(), 16 * kPage);
    for (std::size_t at = 0; at < limit; at += kPage) {
        for (uint8_t fill : {uint8_t{0xFF}, uint8_t{0x00}}) {
            SCOPED_TRACE(testing::Message() << "page at " << at << ", fill " << int{fill});
            std::vector<uint8_t> damaged = module;
            std::memset(damaged.data() + at, fill, std::min(kPage, damaged.size() - at));
            run_pe_module_input(damaged.data(), damaged.size());
        }
    }
}

}  // namespace
