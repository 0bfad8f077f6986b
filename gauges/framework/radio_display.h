// radio_display.h - the texts of the radio stack's and the autopilot's
// displays: amber on black in the display face "U4_Q580_A", which the
// aircraft supplies (in it the letters b to k are the digits 0 to 9 with a
// decimal point).
#pragma once

#include "element_text.h"
#include "gauge_kit.h"
#include "simulator_numbers.h"
#include "text_format.h"

namespace orrin {

inline constexpr const char* kRadioDisplayFont = "U4_Q580_A";
inline constexpr uint32_t kRadioDisplayAmber = rgb(255, 126, 0);
inline constexpr uint32_t kRadioDisplayBlack = rgb(0, 0, 0);
inline constexpr uint32_t kRadioDisplayHighlight = rgb(92, 92, 92);

// Failures that darken the radio stack and the autopilot: the avionics bus
// or the whole electrical system failed.
inline constexpr FailureRecord kRadioStackFailures[] = {{kAvionicsFailure, ORRIN_FAILURE_HIDE, 0},
                                                        {kElectricalFailure, ORRIN_FAILURE_HIDE, 0},
                                                        {0, 0, 0}};

// A unit's backlit button legends over its whole face, in one picture;
// shown decides whether they are lit (hidden without power), from the token
// source where it reads one.
constexpr IconElement radio_backlight(GAUGEHDR* gauge, uint32_t bitmap, UpdateCallback shown,
                                      ElementHeader** children, uint32_t source = 0) {
    return icon_element(gauge,
                        {.bitmap = bitmap,
                         .image_flags = ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE |
                                        ORRIN_IMAGE_OWN_SURFACE | ORRIN_IMAGE_LUMINOUS,
                         .failures = kRadioStackFailures,
                         .children = children},
                        {.source = source, .icon_count = 1, .update = shown});
}

// How a display text is drawn: over the face, bright, on its own surface.
inline constexpr uint32_t kRadioDisplayImageFlags =
    ORRIN_IMAGE_TRANSPARENT | ORRIN_IMAGE_ERASE | ORRIN_IMAGE_BRIGHT | ORRIN_IMAGE_OWN_SURFACE;

// Where a display text lies, lit and dark with the radio stack, and the list
// of what lies on it.
constexpr ElementPlace radio_display_place(Point position, ElementHeader** children = nullptr,
                                           uint32_t image_flags = kRadioDisplayImageFlags) {
    return {.position = position,
            .image_flags = image_flags,
            .failures = kRadioStackFailures,
            .children = children};
}

// The fields in which the display texts differ; the colours and the face
// are the display's.
struct RadioTextSpec {
    uint32_t sources[3] = {0, 0, 0};  // tokens, 0 for none
    int32_t box_width = 0;
    int32_t box_height = 0;
    uint32_t max_chars = 0;
    uint32_t draw_text_flags = ORRIN_DT_CENTER | ORRIN_DT_VCENTER | ORRIN_DT_SINGLELINE;
    UpdateCallback update = nullptr;
};

constexpr StringSpec radio_display_text(const RadioTextSpec& fields) {
    return {.sources = {fields.sources[0], fields.sources[1], fields.sources[2]},
            .box_width = fields.box_width,
            .box_height = fields.box_height,
            .foreground_color = kRadioDisplayAmber,
            .background_color = kRadioDisplayBlack,
            .highlight_color = kRadioDisplayHighlight,
            .font_face = kRadioDisplayFont,
            .font_weight = 400,
            .char_set = 1,
            .draw_text_flags = fields.draw_text_flags,
            .max_chars = fields.max_chars,
            .update = fields.update};
}

}  // namespace orrin
