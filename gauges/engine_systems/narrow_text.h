// narrow_text.h - the lettering of the annunciator and the clock: bold Arial
// Narrow on black, centred in its box, written from the values of the text's
// own sources.
#pragma once

#include <cstdint>

#include "gauge_kit.h"

namespace orrin {

struct NarrowTextSpec {
    uint32_t sources[3] = {0, 0, 0};  // tokens, 0 for none
    int32_t box_width = 0;
    int32_t box_height = 0;
    uint32_t color = 0;  // COLORREF of the letters
    uint32_t max_chars = 0;
    UpdateCallback update = nullptr;
};

constexpr StringSpec narrow_text(const NarrowTextSpec& fields) {
    return {.sources = {fields.sources[0], fields.sources[1], fields.sources[2]},
            .box_width = fields.box_width,
            .box_height = fields.box_height,
            .foreground_color = fields.color,
            .background_color = rgb(0, 0, 0),
            .highlight_color = rgb(0x5c, 0x5c, 0x5c),
            .font_face = "Arial Narrow",
            .font_weight = 700,
            .char_set = 1,
            .draw_text_flags = ORRIN_DT_CENTER | ORRIN_DT_VCENTER | ORRIN_DT_SINGLELINE,
            .max_chars = fields.max_chars,
            .update = fields.update};
}

// The value of the text's source index (0 to 2), as the host refreshed it.
inline double source_value(const StringElement& text, int index) {
    return text.sources[index].var_value.as_float64;
}

}  // namespace orrin
