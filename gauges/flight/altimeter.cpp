// altimeter.cpp - "Altimeter": the three-pointer altimeter with its
// barometric-setting window and knob. The knob sends the simulator's own
// barometric events, so the gauge keeps no state.
#include "bitmap_list.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "simulator_variables.h"
#include "text_format.h"

namespace orrin {
namespace {

// The one altitude at which the hundreds pointer is sent straight down.
constexpr double kHundredsPointerDownAltitudeFt = 30516.0;
constexpr double kHundredsPointerDownValue = 600.0;

// The window shows hundredths of an inch in four characters.
constexpr uint32_t kBarometricWindowChars = 4;

// Freezes the face, the inner face and the three pointers when either failure is set. The last
// record, all zeros, marks the end.
constexpr FailureRecord kStaticFailures[] = {{kAltimeterFailure, ORRIN_FAILURE_FREEZE, 0},
                                             {kPitotStaticFailure, ORRIN_FAILURE_FREEZE, 0},
                                             {0, 0, 0}};

// Both callbacks are named in initializers that come before their bodies.
double ORRIN_CALL barometric_window_inhg(ElementHeader* element);
double ORRIN_CALL hundreds_pointer_ft(ElementHeader* element);

// Feet to gauge points, all pointers turning about (350, 350).
NeedlePoint ten_thousands_points[] = {{348, 39, 0, 0}, {499, 120, 10000, 0}, {353, 700, 50000, 0}};

// One turn per 10000 feet.
NeedlePoint thousands_points[] = {
    {363, 59, 0, 0},    {620, 357, 2500, 0}, {357, 689, 5000, 0},
    {73, 354, 7500, 0}, {363, 20, 10000, 0},
};

// One turn per 1000 feet: straight up at every thousand, straight down at
// every odd five hundred, from 0 to 14500 feet.
constexpr int kHundredsEntries = 30;
// Half a turn of the hundreds pointer, which is why the entries alternate between just two points.
constexpr double kHundredsStepFt = 500.0;

// A C++ function cannot return a plain array, so the array is wrapped in a struct that
// hundreds_table can return by value.
struct HundredsTable {
    // Kept as a built-in array so that the length of 30 is part of the type handed to table_of.
    NeedlePoint points[kHundredsEntries];
};

// Fills the table from the index instead of listing 30 rows by hand. Being constexpr, it can serve
// both the constinit variable and the compile-time check below.
constexpr HundredsTable hundreds_table() {
    HundredsTable t{};
    for (int i = 0; i < kHundredsEntries; ++i) {
        // Even entries are whole thousands and odd ones the five hundreds: i = 2 gives 1000 feet
        // and points up, i = 3 gives 1500 feet and points down.
        const bool thousand = i % 2 == 0;
        // With the pivot at (350, 350) and y growing downwards, 85 is above it and 651 below.
        // Values rise with the index, so the table is in ascending order.
        t.points[i] = {.x = thousand ? 350 : 355,
                       .y = thousand ? 85 : 651,
                       .value = i * kHundredsStepFt,
                       .host_angle_deg = 0};
    }
    return t;
}

// constinit has the table built at compile time, so it is complete before any code runs. It is
// still an ordinary writable variable, like the hand-written point tables.
constinit HundredsTable hundreds = hundreds_table();
// Calls the function again because the writable variable cannot be read in a constant expression.
// The last index is 29, and 29 * 500 is exactly 14500, so comparing doubles with == is sound here;
// changing the entry count or the step breaks the build until this figure is updated.
static_assert(hundreds_table().points[kHundredsEntries - 1].value == 14500.0);

// Each element's child: face, inner face, ten-thousands pointer, window,
// thousands pointer, hundreds pointer.
extern ElementHeader* face_child[2];
extern ElementHeader* inner_face_child[2];
// The order of the chain puts the barometric window between the ten-thousands and the thousands
// pointer. Each list is declared here and filled after the elements, since parent and child refer
// to each other's neighbours by address.
extern ElementHeader* ten_thousands_child[2];
extern ElementHeader* window_child[2];
extern ElementHeader* thousands_child[2];

constinit StaticElement face = static_element(
    &gauge_altimeter, {.bitmap = kAltimeterFace.number,
                       .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE,
                       .failures = kStaticFailures,
                       .children = face_child});

// The scale bitmap is placed at (55, 46), while the pointers' pivot and table points are given in
// gauge coordinates around (350, 350).
constinit StaticElement inner_face = static_element(
    &gauge_altimeter,
    {.bitmap = kAltimeterScale.number,
     .position = {55, 46},
     .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
     .failures = kStaticFailures,
     .children = inner_face_child});

// There is no callback, so the altitude from the token goes to the table as it is. The pointer
// makes about half a turn over the whole table: near the top at 0 feet, nearly straight down at
// 50000.
constinit NeedleElement ten_thousands_pointer =
    needle_element(&gauge_altimeter,
                   {.bitmap = kAltimeterTenThousandsPointer.number,
                    .position = {350, 350},
                    .offset = {160, 145},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kStaticFailures,
                    .children = ten_thousands_child},
                   {.source = ORRIN_TOKEN_INDICATED_ALTITUDE_FT,
                    .table = table_of(ten_thousands_points),
                    .max_degrees_per_update = 6});

// Draws text instead of a bitmap. The order of the sources matters: the callback reads index 0 as
// inches. The character limit is the same constant that sizes the text written there, so both
// change together.
constinit StringElement barometric_window = string_element(
    &gauge_altimeter,
    {.position = {481, 316},
     .image_flags = ORRIN_IMAGE_ERASE | ORRIN_IMAGE_LUMINOUS,
     .children = window_child},
    // The millibars are refreshed by the host, not read.
    {.sources = {ORRIN_TOKEN_BAROMETRIC_SETTING_INHG, ORRIN_TOKEN_BAROMETRIC_SETTING_MBAR, 0},
     .box_width = 116,
     .box_height = 70,
     .foreground_color = rgb(0xdc, 0xdc, 0xdc),
     .background_color = rgb(0x0a, 0x0a, 0x0a),
     .highlight_color = rgb(0x5c, 0x5c, 0x5c),
     .font_face = "ARIAL NARROW",
     .font_weight = 700,
     .char_set = 1,
     .draw_text_flags = ORRIN_DT_VCENTER | ORRIN_DT_SINGLELINE,
     .max_chars = kBarometricWindowChars,
     .update = barometric_window_inhg});

// Reads the same altitude token as the other two pointers. A limit of 360 degrees is a full turn,
// so this pointer can reach its new angle in one update, unlike the others with 6 and 5 degrees.
constinit NeedleElement thousands_pointer =
    needle_element(&gauge_altimeter,
                   {.bitmap = kAltimeterThousandsPointer.number,
                    .position = {350, 350},
                    .offset = {95, 25},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kStaticFailures,
                    .children = thousands_child},
                   {.source = ORRIN_TOKEN_INDICATED_ALTITUDE_FT,
                    .table = table_of(thousands_points),
                    .max_degrees_per_update = 360});

// At 5 degrees per update, the half turn between two table entries takes at least 36 updates. This
// is the one pointer whose altitude passes through a callback first.
constinit NeedleElement hundreds_pointer =
    needle_element(&gauge_altimeter,
                   {.bitmap = kAltimeterHundredsPointer.number,
                    .position = {350, 350},
                    .offset = {80, 20},
                    .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                   ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                    .failures = kStaticFailures},
                   {.source = ORRIN_TOKEN_INDICATED_ALTITUDE_FT,
                    .table = table_of(hundreds.points),
                    .max_degrees_per_update = 5,
                    .update = hundreds_pointer_ft});

// The chain is closed here, after the elements have been defined. Each list holds one child and a
// null pointer as its end.
ElementHeader* face_child[2] = {&inner_face.header, nullptr};
ElementHeader* inner_face_child[2] = {&ten_thousands_pointer.header, nullptr};
ElementHeader* ten_thousands_child[2] = {&barometric_window.header, nullptr};
ElementHeader* window_child[2] = {&thousands_pointer.header, nullptr};
ElementHeader* thousands_child[2] = {&hundreds_pointer.header, nullptr};

// Names the root alone; the other elements are reached through the child lists.
ElementHeader* altimeter_elements[] = {&face.header, nullptr};

// The knob's box is split at x = 67: left of it a held click lowers the setting, right of it
// raises it. The outer parent has no help text of its own; the two inner ones supply texts for the
// gauge and for the knob.
constexpr MouseArea altimeter_mouse[] = {
    mouse_parent({0, 0, 0, 0}),
    mouse_parent({0, 0, 700, 700}, help::kAltimeter),
    mouse_end_parent(),
    mouse_parent({0, 560, 135, 135}, help::kBarometricKnob),  // barometric knob
    mouse_end_parent(),
    mouse_child_event({0, 560, 67, 135}, ORRIN_CURSOR_DOWN, kHeldLeft, ORRIN_EVENT_BAROMETER_DOWN),
    mouse_child_event({67, 560, 67, 135}, ORRIN_CURSOR_UP, kHeldLeft, ORRIN_EVENT_BAROMETER_UP),
    mouse_end_parent(),
    mouse_end_list(),
};

// The setting in hundredths of an inch, whole and right-aligned in four
// characters (29.92 shows "2992", 9.5 shows " 950"); of a longer text the
// window keeps the first four. Returns the setting in inches.
double ORRIN_CALL barometric_window_inhg(ElementHeader* element) {
    // Has to be a reference, because the text is written into the element itself; a copy would
    // leave the window unchanged.
    StringElement& window = element_as<StringElement>(element);
    const double setting_inhg = window.sources[0].var_value.as_float64;
    // The extra character is for the terminating null. Multiplying 29.92 by 100 in binary floating
    // point may miss 2992 by a tiny amount, and a format without decimals rounds that away.
    format_whole(window.text, kBarometricWindowChars + 1, "%4.0f", setting_inhg * 100.0);
    // The text is already stored at this point; the result stays in inches, 29.92 and not 2992.
    return setting_inhg;
}

double ORRIN_CALL hundreds_pointer_ft(ElementHeader* element) {
    // Read as a double from the element's own source, so the callback depends on no other pointer.
    const double altitude_ft = element_as<NeedleElement>(element).source.var_value.as_float64;
    return altitude_ft == kHundredsPointerDownAltitudeFt ? kHundredsPointerDownValue : altitude_ft;
}

}  // namespace

constinit GAUGEHDR gauge_altimeter =
    gauge_header("Altimeter", 100, altimeter_elements, altimeter_mouse);

}  // namespace orrin
