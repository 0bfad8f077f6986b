// What one label of the window shows now: its text, its colour, its tool tip
// and whether it is visible, from what the label shows and the form's state;
// and the weight-over-CG envelope in the window's pixels. Both windows draw
// their labels and the envelope from this alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cg_description.h"
#include "form_layout.h"
#include "trimset_form.h"

namespace trimset {

struct LabelView {
    std::string text;
    std::uint32_t colour;  // Windows colour value, 0x00BBGGRR
    bool visible;
    std::string tool_tip;  // empty: none
};

LabelView ViewOf(const layout::Label& label, const TrimsetForm& form);

// The envelope's shapes in window pixels (96 dpi), placed in the table's plot
// rectangle: the plot, the limit box, the loading's dot (its bounding square,
// in the CG line's colour) and the four edge labels.
struct EnvelopeLabel {
    std::string text;
    layout::Rect at;
    layout::Align align;
};
struct EnvelopeView {
    layout::Rect plot;
    layout::Rect limit_box;
    std::optional<layout::Rect> point;
    std::uint32_t point_colour;
    std::array<EnvelopeLabel, 4> labels;
};

// Nothing when the description has no envelope to draw.
std::optional<EnvelopeView> EnvelopeViewOf(const CgDescription& cg);

}  // namespace trimset
