// The Windows module itself under the emulator: it loads at once, shows the
// two records the panel system looks for, and its bitmaps are the very files
// the artwork generator drew (a BMP file less its 14-byte file header), which
// the host makes whole again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap_resource.h"
#include "emulated_dll.h"

namespace {

using orrin::host::EmulatedDll;

class WindowsModule : public ::testing::Test {
   protected:
    // Without the Windows builds the test says it is skipped; with them a
    // missing module or resource script fails it.
    void SetUp() override {
        if (std::string_view(ORRIN_WIN32_MODULE_PATH).empty()) GTEST_SKIP() << "no Windows builds";
        ASSERT_TRUE(std::filesystem::exists(ORRIN_WIN32_MODULE_PATH)) << ORRIN_WIN32_MODULE_PATH;
        ASSERT_TRUE(std::filesystem::exists(ORRIN_WIN32_BITMAP_RC)) << ORRIN_WIN32_BITMAP_RC;
    }
};

std::vector<uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(WindowsModule, LoadsWithItsRecordsAndEveryBitmapAsItsResource) {
    const EmulatedDll dll(ORRIN_WIN32_MODULE_PATH, {});
    EXPECT_TRUE(dll.export_address("ImportTable"));
    EXPECT_TRUE(dll.export_address("Linkage"));

    // "16712 BITMAP "/path/4148.bmp"" lines, every bitmap of the module.
    std::ifstream rc(ORRIN_WIN32_BITMAP_RC);
    const std::regex line(R"re(^(\d+) BITMAP "([^"]+)")re");
    int bitmaps = 0;
    for (std::string text; std::getline(rc, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        const uint32_t id = static_cast<uint32_t>(std::stoul(m[1]));
        const std::vector<uint8_t> bmp = file_bytes(m[2]);
        ASSERT_GT(bmp.size(), 14u) << m[2];
        const auto resource = dll.resource(2, id, 1033);
        ASSERT_TRUE(resource) << id;
        EXPECT_TRUE(std::equal(resource->begin(), resource->end(), bmp.begin() + 14, bmp.end()))
            << id;
        EXPECT_TRUE(orrin::host::bmp_file_from_resource(*resource) == bmp) << id;
        EXPECT_FALSE(dll.resource(2, id, 1031)) << id;
        ++bitmaps;
    }
    EXPECT_GT(bitmaps, 100);
}

}  // namespace
