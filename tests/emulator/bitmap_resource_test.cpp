// A bitmap resource becomes the BMP file it was compiled from: the file
// header goes back in front, its pixel offset past the info header, the
// colour table and a 40-byte header's BI_BITFIELDS masks. Data that cannot
// be such a resource is refused rather than read past its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bitmap_resource.h"

namespace {

using orrin::host::bmp_file_from_resource;

void put_u32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t u32_at(const std::vector<uint8_t>& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

// A resource of data_size bytes beginning with an info header that says so.
std::vector<uint8_t> resource(uint32_t header_size, uint16_t bits_per_pixel, uint32_t compression,
                              uint32_t colours_used, std::size_t data_size) {
    std::vector<uint8_t> bytes(data_size);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    if (data_size < 40) return bytes;
    put_u32(bytes, 0, header_size);
    bytes[14] = static_cast<uint8_t>(bits_per_pixel);
    bytes[15] = static_cast<uint8_t>(bits_per_pixel >> 8);
    put_u32(bytes, 16, compression);
    put_u32(bytes, 32, colours_used);
    return bytes;
}

TEST(BitmapResource, FileHeaderPointsPastHeaderColoursAndMasks) {
    struct Case {
        const char* what;
        uint32_t header_size;
        uint16_t bits_per_pixel;
        uint32_t compression;
        uint32_t colours_used;
        uint32_t pixels_at;
    };
    const Case cases[] = {
        {"8-bit, every colour", 40, 8, 0, 0, 14 + 40 + 256 * 4},
        {"4-bit, three colours used", 40, 4, 0, 3, 14 + 40 + 3 * 4},
        {"1-bit", 40, 1, 0, 0, 14 + 40 + 2 * 4},
        {"24-bit, no colour table", 40, 24, 0, 0, 14 + 40},
        {"32-bit with masks after the header", 40, 32, 3, 0, 14 + 40 + 12},
        {"32-bit with masks inside a V4 header", 108, 32, 3, 0, 14 + 108},
        {"16-bit with a colour table", 40, 16, 0, 2, 14 + 40 + 2 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> data =
            resource(c.header_size, c.bits_per_pixel, c.compression, c.colours_used, 2000);
        const auto file = bmp_file_from_resource(data);
        ASSERT_TRUE(file);
        ASSERT_EQ(file->size(), 14 + data.size());
        EXPECT_EQ(std::string(file->begin(), file->begin() + 2), "BM");
        EXPECT_EQ(u32_at(*file, 2), 14 + data.size());
        EXPECT_EQ(u32_at(*file, 6), 0u);
        EXPECT_EQ(u32_at(*file, 10), c.pixels_at);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), file->begin() + 14));
    }
}

TEST(BitmapResource, RefusesDataThatCannotHoldItsPixels) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"empty", {}},
        {"shorter than an info header", resource(40, 24, 0, 0, 39)},
        {"an OS/2 core header", resource(12, 24, 0, 0, 200)},
        {"a header longer than the data", resource(124, 24, 0, 0, 100)},
        {"more than 256 colours", resource(40, 8, 0, 257, 5000)},
        {"ends inside its colour table", resource(40, 8, 0, 0, 40 + 256 * 4 - 1)},
        {"ends inside its masks", resource(40, 32, 3, 0, 40 + 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(bmp_file_from_resource(c.data));
    }
    // A bitmap whose pixels take no bytes still ends where they start.
    EXPECT_TRUE(bmp_file_from_resource(resource(40, 8, 0, 0, 40 + 256 * 4)));
}

}  // namespace
