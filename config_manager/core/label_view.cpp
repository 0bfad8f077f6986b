#include "label_view.h"

namespace trimset {

LabelView ViewOf(const layout::Label& label, const TrimsetForm& form) {
    LabelView view{std::string(label.text), label.colour, true};
    switch (label.shows) {
        case LabelShows::FixedText:
            break;
        case LabelShows::Unit:
            view.text = form.unit_text();
            break;
        case LabelShows::EmptyWeight:
            view.text = form.empty_weight_text();
            break;
        case LabelShows::FuelWeight:
            view.text = form.fuel_weight_text();
            break;
        case LabelShows::TotalWeight:
            // Red and blinking over the limit, green and steady under it.
            view.text = form.total_weight_text();
            view.colour = form.total_over_limit() ? layout::kRed : layout::kGreen;
            view.visible = form.total_visible();
            break;
        case LabelShows::OverWeightMessage:
            view.visible = form.warning_visible();
            break;
    }
    return view;
}

}  // namespace trimset
