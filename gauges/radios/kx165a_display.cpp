#include "kx165a_display.h"

#include "numeric.h"
#include "text_format.h"

namespace orrin::kx165a {
namespace {

// The bearing field reads "LOC" below 112.000 MHz; the annunciator and the
// deviation bar take everything up to 111.950 MHz as a localizer.
constexpr int32_t kBearingFrequenciesFromKhz = 112000;
constexpr int32_t kLocalizerBandTopKhz = 111950;

constexpr double kFullCircleDeg = 360.0;
constexpr double kReciprocalDeg = 180.0;

constexpr int32_t kDeviationPerBarStep = 22;
constexpr int32_t kBarSteps = 6;  // dashes on each side of the centre gap
constexpr char kDashes[] = "------";
static_assert(sizeof(kDashes) - 1 == kBarSteps);

constexpr char kCentredBar[] = "------>|<------";
constexpr char kFlaggedBar[] = "  FLAG   ------";

uint32_t bcd_digit(uint32_t bcd, int place) { return (bcd >> (4 * place)) & 0xfu; }

bool is_25_khz_channel(uint32_t last_digit) { return last_digit == 2 || last_digit == 7; }

bool on_localizer(int32_t nav_khz) { return nav_khz <= kLocalizerBandTopKhz; }

// Into the range above 0 up to 360; a bearing of exactly 360 stays 360. The
// whole turns come off as a remainder, so a huge or infinite value cannot
// keep the panel busy subtracting one turn after another.
double wrap_bearing_deg(double bearing_deg) {
    if (!(bearing_deg > kFullCircleDeg)) return bearing_deg;
    const double wrapped = fmod_exact(bearing_deg, kFullCircleDeg);
    return wrapped == 0.0 ? kFullCircleDeg : wrapped;
}

}  // namespace

int32_t frequency_khz(uint32_t bcd) {
    const uint32_t d0 = bcd_digit(bcd, 0);
    const uint32_t khz = 100000 + 10000 * bcd_digit(bcd, 3) + 1000 * bcd_digit(bcd, 2) +
                         100 * bcd_digit(bcd, 1) + 10 * d0 + (is_25_khz_channel(d0) ? 5 : 0);
    return static_cast<int32_t>(khz);
}

void write_frequency_text(uint32_t bcd, char (&text)[kFrequencyTextSize]) {
    constexpr int kDigitWithPoint = 2;           // the character before the decimal point
    constexpr char kDigitWithPointShift = 0x32;  // "0" to "9" become "b" to "k"
    const uint32_t d0 = bcd_digit(bcd, 0);
    format_text(text, sizeof text, "1%1u%1u%1u%1u%1d", bcd_digit(bcd, 3), bcd_digit(bcd, 2),
                bcd_digit(bcd, 1), d0, is_25_khz_channel(d0) ? 5 : 0);
    text[kDigitWithPoint] = static_cast<char>(text[kDigitWithPoint] + kDigitWithPointShift);
}

void write_bearing_text(char* text, std::size_t size, NavDisplayMode mode, int32_t nav_khz,
                        int32_t to_from, double bearing_deg) {
    if (nav_khz < kBearingFrequenciesFromKhz) {
        format_text(text, size, "LOC");
        return;
    }
    if (to_from == kNoSignal) {
        format_text(text, size, "---");
        return;
    }
    double shown_deg = wrap_bearing_deg(bearing_deg);
    if (mode == kRadialMode) {
        shown_deg += kReciprocalDeg;
        if (shown_deg > kFullCircleDeg) shown_deg -= kFullCircleDeg;
    }
    format_text(text, size, "%03d", static_cast<int>(truncate_to_int32(shown_deg)));
}

const char* annunciation(NavDisplayMode mode, int32_t nav_khz) {
    switch (mode) {
        case kBearingMode:
            return on_localizer(nav_khz) ? "" : "TO";
        case kRadialMode:
            return on_localizer(nav_khz) ? "BC" : "FR";
        default:
            return "";
    }
}

void write_deviation_bar(char* text, std::size_t size, NavDisplayMode mode, int32_t nav_khz,
                         int32_t to_from, double course_deviation) {
    if (mode == kFrequencyMode || !on_localizer(nav_khz)) {
        format_text(text, size, "%s", "");
        return;
    }
    if (to_from == kNoSignal) {
        format_text(text, size, "%s", kFlaggedBar);
        return;
    }
    int32_t steps = truncate_to_int32(course_deviation) / kDeviationPerBarStep;
    if (mode == kRadialMode) steps = -steps;
    if (steps > kBarSteps) steps = kBarSteps;
    if (steps < -kBarSteps) steps = -kBarSteps;
    if (steps == 0)
        format_text(text, size, "%s", kCentredBar);
    else if (steps > 0)
        format_text(text, size, "------> <%.*s|%.*s", static_cast<int>(steps - 1), kDashes,
                    static_cast<int>(kBarSteps - steps), kDashes);
    else
        format_text(text, size, "%.*s|%.*s> <------", static_cast<int>(kBarSteps + steps), kDashes,
                    static_cast<int>(-steps - 1), kDashes);
}

}  // namespace orrin::kx165a
