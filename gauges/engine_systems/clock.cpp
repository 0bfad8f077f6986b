// clock.cpp - "Clock": the two-line digital clock. The upper line shows the
// main bus voltage or the outside air temperature; the lower line local
// time, an elapsed-time counter or universal time. The O.A.T./VOLTS button
// steps the upper line, SELECT steps the lower line, CONTROL restarts the
// counter, which runs on the computer's calendar clock in whole seconds.
#include "bitmap_list.h"
#include "calendar_clock.h"
#include "engine_needles.h"
#include "gauge_kit.h"
#include "narrow_text.h"
#include "numeric.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

// What the upper line shows, in the order the O.A.T./VOLTS button steps it.
enum UpperLineMode : int32_t { kShowVolts, kShowFahrenheit, kShowCelsius, kUpperLineModes };
// What the lower line shows, in the order SELECT steps it.
enum LowerLineMode : int32_t {
    kShowLocalTime,
    kShowElapsedTime,
    kShowUniversalTime,
    kLowerLineModes
};

// Shared by every instance of the clock.
int32_t clock_upper_mode = kShowVolts;
int32_t clock_lower_mode = kShowLocalTime;
int64_t clock_timer_start = 0;  // calendar second the counter last started

double ORRIN_CALL time_line(ElementHeader* element);
double ORRIN_CALL upper_line(ElementHeader* element);
int32_t ORRIN_CALL upper_button(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL select_button(const PixelPoint*, uint32_t);
int32_t ORRIN_CALL control_button(const PixelPoint*, uint32_t);

// Electrical or avionics failure: the whole clock.
constexpr FailureRecord clock_failures[] = {
    failure(kElectricalFailure, ORRIN_FAILURE_HIDE),
    failure(kAvionicsFailure, ORRIN_FAILURE_HIDE),
    kEndOfFailures,
};

// ---- element tree: face > display window > lower line > upper line ----

extern ElementHeader* clock_face_children[2];
extern ElementHeader* clock_display_children[2];
extern ElementHeader* clock_lower_line_children[2];

constinit StaticElement clock_face =
    static_element(&gauge_clock, {.bitmap = kClockFace.number,
                                  .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                                  .failures = clock_failures,
                                  .children = clock_face_children});
constinit StaticElement clock_display = static_element(
    &gauge_clock,
    {.bitmap = kClockDisplay.number,
     .position = {53, 144},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = clock_failures,
     .children = clock_display_children});
constinit StringElement clock_lower_line = string_element(
    &gauge_clock,
    {.position = {73, 263},
     .image_flags =
         ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT | ORRIN_IMAGE_OWN_SURFACE,
     .failures = clock_failures,
     .children = clock_lower_line_children},
    narrow_text(
        {.sources = {ORRIN_TOKEN_LOCAL_HOUR, ORRIN_TOKEN_MINUTE, ORRIN_TOKEN_UNIVERSAL_HOUR},
         .box_width = 477,
         .box_height = 161,
         .color = rgb(0, 0, 0),
         .max_chars = 8,
         .update = time_line}));
constinit StringElement clock_upper_line = string_element(
    &gauge_clock,
    {.position = {123, 116},
     .image_flags =
         ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT | ORRIN_IMAGE_OWN_SURFACE,
     .failures = clock_failures},
    narrow_text({.sources = {ORRIN_TOKEN_MAIN_BUS_VOLTS, ORRIN_TOKEN_OUTSIDE_AIR_CELSIUS, 0},
                 .box_width = 357,
                 .box_height = 193,
                 .color = rgb(0, 0, 0),
                 .max_chars = 5,
                 .update = upper_line}));

ElementHeader* clock_face_children[2] = {&clock_display.header, nullptr};
ElementHeader* clock_display_children[2] = {&clock_lower_line.header, nullptr};
ElementHeader* clock_lower_line_children[2] = {&clock_upper_line.header, nullptr};

ElementHeader* clock_elements[] = {&clock_face.header, nullptr};

// ---- mouse list: the three push buttons ----

constexpr MouseArea clock_mouse[] = {
    mouse_parent({0, 0, 0, 0}, help::kClock),
    mouse_child_handler({0, 0, 600, 125}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, upper_button),
    mouse_child_handler({0, 425, 300, 175}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, select_button),
    mouse_child_handler({300, 425, 300, 175}, ORRIN_CURSOR_HAND, ORRIN_MOUSE_LEFT, control_button),
    mouse_end_parent(),
    mouse_end_list(),
};

// ---- callbacks ----

// Minutes and seconds since the counter started, minutes not reduced to
// hours. From 100 minutes on the text is cut to the display's eight
// characters ("ET 123:4"), which still reads the minutes. A calendar clock
// set back behind the start shows 00:00 until it passes the start again.
void write_elapsed_time(StringElement& line) {
    const int64_t now_s = calendar_seconds();
    // Unsigned, the span between any two calendar seconds fits.
    const uint64_t elapsed_s =
        now_s < clock_timer_start
            ? 0
            : static_cast<uint64_t>(now_s) - static_cast<uint64_t>(clock_timer_start);
    format_text(line.text, line.max_chars + 1u, "ET %02llu:%02llu",
                static_cast<unsigned long long>(elapsed_s / 60),
                static_cast<unsigned long long>(elapsed_s % 60));
}

double ORRIN_CALL time_line(ElementHeader* element) {
    auto& line = element_as<StringElement>(element);
    const int32_t minute = truncate_to_int32(source_value(line, 1));
    switch (clock_lower_mode) {
        case kShowLocalTime:
            format_text(line.text, line.max_chars + 1u, "LT %02d:%02d",
                        truncate_to_int32(source_value(line, 0)), minute);
            break;
        case kShowElapsedTime:
            write_elapsed_time(line);
            break;
        case kShowUniversalTime:  // the universal hour with the minute of local time
            format_text(line.text, line.max_chars + 1u, "UT %02d:%02d",
                        truncate_to_int32(source_value(line, 2)), minute);
            break;
    }
    return 0.0;
}

// Returns the bus voltage.
double ORRIN_CALL upper_line(ElementHeader* element) {
    auto& line = element_as<StringElement>(element);
    const double bus_volts = source_value(line, 0);
    const double outside_air_c = source_value(line, 1);
    switch (clock_upper_mode) {
        case kShowVolts:
            format_text(line.text, line.max_chars + 1u, "%3.1fE", bus_volts);
            break;
        case kShowFahrenheit:
            format_text(line.text, line.max_chars + 1u, "%3dF",
                        truncate_to_int32(outside_air_c * 1.8 + 32.0));
            break;
        case kShowCelsius:
            format_text(line.text, line.max_chars + 1u, "%3dC", truncate_to_int32(outside_air_c));
            break;
    }
    return bus_volts;
}

// ---- buttons ----

int32_t ORRIN_CALL upper_button(const PixelPoint*, uint32_t) {
    if (++clock_upper_mode == kUpperLineModes) clock_upper_mode = kShowVolts;
    return kClickTaken;
}

// Entering elapsed time restarts the counter from 00:00.
int32_t ORRIN_CALL select_button(const PixelPoint*, uint32_t) {
    if (++clock_lower_mode == kLowerLineModes)
        clock_lower_mode = kShowLocalTime;
    else if (clock_lower_mode == kShowElapsedTime)
        clock_timer_start = calendar_seconds();
    return kClickTaken;
}

// Restarts the counter in whichever mode the lower line shows.
int32_t ORRIN_CALL control_button(const PixelPoint*, uint32_t) {
    clock_timer_start = calendar_seconds();
    return kClickTaken;
}

}  // namespace

constinit GAUGEHDR gauge_clock = gauge_header("Clock", 70, clock_elements, clock_mouse);

}  // namespace orrin
