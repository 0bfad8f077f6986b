// The module's own formatter against glibc's snprintf: every conversion the
// gauges use, over values that round differently when a formatter is only
// nearly right (binary halves, decimal "halves" that are not exact, -0.0,
// the largest doubles, NaN and the infinities), and texts cut to the buffer.
#include "text_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace orrin {
namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

// The text and the returned length of both formatters for one argument.
template <typename Value>
void expect_same_as_glibc(const char* format, Value value, std::size_t size = 400) {
    char ours[400];
    char glibc[400];
    std::memset(ours, '#', sizeof ours);
    std::memset(glibc, '#', sizeof glibc);
    const int our_length = format_text(ours, size, format, value);
    const int glibc_length = std::snprintf(glibc, size, format, value);
    EXPECT_EQ(our_length, glibc_length) << format << " of " << value << ", size " << size;
    EXPECT_EQ(std::string(ours, sizeof ours), std::string(glibc, sizeof glibc))
        << format << " of " << value << ", size " << size;
}

#pragma GCC diagnostic pop

constexpr const char* kFixedFormats[] = {"%3.1f",  "%4.1f", "%3.1fE", "%.0f", "%5.0f",
                                         "%04.0f", "%4.0f", "%f",     "%.3f", "%012.2f"};

TEST(TextFormat, FixedNotationMatchesGlibcDigitForDigit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {
        0.0,
        -0.0,
        0.05,
        -0.04,
        0.15,
        0.25,
        0.35,
        0.95,
        9.95,
        99.95,
        12.25,
        12.35,
        -12.25,
        -12.35,
        12.05,
        0.5,
        1.5,
        2.5,
        -2.5,
        912.5,
        344.5,
        13.75,
        28.0,
        29.92,
        2992.0000000000005,
        123456.789,
        4503599627370495.5,
        9007199254740993.0,
        1e22,
        1e23,
        -1e300,
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        2147483648.0,
        -9.223372036854775808e18,
        inf,
        -inf,
        nan,
        -nan,
    };
    for (const char* format : kFixedFormats)
        for (double value : values) expect_same_as_glibc(format, value);
}

// Random bit patterns reach every exponent; random values with few
// decimals sit on and beside the halves the displays round.
TEST(TextFormat, FixedNotationMatchesGlibcOnRandomValues) {
    std::mt19937_64 random(20260101);
    for (int i = 0; i < 4000; ++i) {
        const double any_bits = std::bit_cast<double>(random());
        const double near_half =
            static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000) / 200.0;
        for (const char* format : {"%3.1f", "%5.0f", "%.3f"}) {
            expect_same_as_glibc(format, any_bits);
            expect_same_as_glibc(format, near_half);
        }
    }
}

TEST(TextFormat, WholeNumbersMatchGlibc) {
    for (const char* format : {"%d", "%02d", "%03d", "%3d", "%5d", "%1d", "%3dF"})
        for (int value :
             {0, 1, -1, 7, -7, 45, 359, -99, 99999, -12345, 123456, INT32_MAX, INT32_MIN})
            expect_same_as_glibc(format, value);
    for (const char* format : {"%1u", "%x", "%4x", "%5x"})
        for (unsigned value : {0u, 1u, 9u, 0x1200u, 0x7777u, 0x3440u, 0xdeadbeefu, UINT32_MAX})
            expect_same_as_glibc(format, value);
    const unsigned long long minutes[] = {0, 5, 59, 100, 35791394, UINT64_MAX};
    for (unsigned long long value : minutes) expect_same_as_glibc("ET %02llu:", value);
}

TEST(TextFormat, StringsMatchGlibc) {
    for (const char* format : {"%s", "[%s]", "%%%s%%", "LOW %s FUEL"})
        for (const char* text : {"", "ADF", "------>|<------"}) expect_same_as_glibc(format, text);
    char ours[32];
    char glibc[32];
    for (int count : {-1, 0, 3, 6, 9}) {
        const int our_length =
            format_text(ours, sizeof ours, "%.*s|%.*s> <", count, "------", count, "------");
        const int glibc_length =
            std::snprintf(glibc, sizeof glibc, "%.*s|%.*s> <", count, "------", count, "------");
        EXPECT_EQ(our_length, glibc_length) << count;
        EXPECT_STREQ(ours, glibc) << count;
    }
    EXPECT_EQ(format_text(ours, sizeof ours, "1%1u%1u.%1u%1u%1d", 1u, 8u, 9u, 7u, 5), 7);
    EXPECT_STREQ(ours, "118.975");
}

// The text is cut to size - 1 characters and ended, the returned length is
// the whole text's, and nothing is written past the buffer (nothing at all
// for size 0).
TEST(TextFormat, CutsToTheBufferAndReturnsTheWholeLength) {
    for (std::size_t size : {0u, 1u, 2u, 4u, 5u, 6u}) {
        expect_same_as_glibc("%5.0f", 12345.0, size);
        expect_same_as_glibc("%3.1f", -1e300, size);
        expect_same_as_glibc("%03d", -1, size);
        expect_same_as_glibc("%s", "OIL PRESS", size);
        expect_same_as_glibc("%4.1f", std::numeric_limits<double>::infinity(), size);
    }
    // A string element before the host hands out its buffer: nothing is
    // written, whatever size the element claims.
    EXPECT_EQ(orrin::format_text(nullptr, 8, "%s", "OIL PRESS"), 9);
}

TEST(WholeNumberText, RoundingIsExactAtEveryMagnitude) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.49999999999999994,
                             0.5,
                             -0.5,
                             0.3,
                             -0.3,
                             1.5,
                             2.5,
                             -2.5,
                             4503599627370495.5,
                             4503599627370497.0,
                             1e300,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             inf,
                             -inf};
    for (double value : values)
        EXPECT_EQ(std::bit_cast<uint64_t>(round_half_away(value)),
                  std::bit_cast<uint64_t>(std::round(value)))
            << value;
    EXPECT_TRUE(std::isnan(round_half_away(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace orrin
