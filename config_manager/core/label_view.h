// What one label of the window shows now: its text, its colour and whether
// it is visible, from what the label shows and the form's state. Both windows
// draw their labels from this alone.
#pragma once

#include <cstdint>
#include <string>

#include "form_layout.h"
#include "trimset_form.h"

namespace trimset {

struct LabelView {
    std::string text;
    std::uint32_t colour;  // Windows colour value, 0x00BBGGRR
    bool visible;
};

LabelView ViewOf(const layout::Label& label, const TrimsetForm& form);

}  // namespace trimset
