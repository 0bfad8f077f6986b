/*
 * Turns the form's state and the centre of gravity description into what a window draws. A label
 * starts from its table row, and the kind of content it shows decides which parts the form's
 * current values replace. The envelope comes as fractions of the plot, which are clamped and
 * rounded to pixels before the box, dot and edge labels are placed. Both functions only read their
 * arguments and return a fresh view, so a changed form needs a new call.
 */
#include "label_view.h"

#include <algorithm>
#include <cmath>

namespace trimset {
namespace {

// The pixel `fraction` of the way along `length` pixels from `start`; a
// fraction off the plot stands on its edge.
int Along(int start, int length, double fraction) {
    // The negated test also sends a NaN to the start edge, keeping it away from lround, which has
    // no defined result for it.
    if (!(fraction > 0.0)) return start;
    return start + static_cast<int>(std::lround(std::min(fraction, 1.0) * length));
}

}  // namespace

LabelView ViewOf(const layout::Label& label, const TrimsetForm& form) {
    // These defaults stand unless a case below replaces them: table text and colour, visible, no
    // tool tip.
    LabelView view{std::string(label.text), label.colour, true, {}};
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
        case LabelShows::CgLine:
            // Green inside the limits, red and blinking outside them.
            view.text = form.cg().line_text;
            view.colour = form.cg().colour;
            view.tool_tip = form.cg().tool_tip;
            view.visible = form.cg_line_visible();
            break;
        case LabelShows::CgWarning:
            view.text = form.cg().warning_text;
            view.visible = form.cg_warning_visible();
            break;
        case LabelShows::FolderProblem:
            view.text = form.folder_problem();
            view.visible = !view.text.empty();
            break;
    }
    return view;
}

std::optional<EnvelopeView> EnvelopeViewOf(const CgDescription& cg) {
    if (!cg.envelope) return std::nullopt;
    const CgEnvelope& envelope = *cg.envelope;
    const layout::Rect plot = layout::kCgPlotAt;
    const auto x = [&plot](double from_left) { return Along(plot.left, plot.width, from_left); };
    const auto y = [&plot](double from_top) { return Along(plot.top, plot.height, from_top); };

    EnvelopeView view{plot, {}, std::nullopt, cg.colour, {}};
    const PlotBox& box = envelope.limit_box;
    // Width and height are differences of rounded edges, so the far edges land exactly where Along
    // puts them. Edges at 0.253 and 0.511 fall on x 104 and 142, a width of 38; rounding the width
    // by itself would give 37.
    view.limit_box = {x(box.left), y(box.top), x(box.right) - x(box.left),
                      y(box.bottom) - y(box.top)};
    if (envelope.point) {
        const int r = layout::kCgPointRadius;
        // The odd side of 9 pixels puts the loading on the square's middle pixel. A loading off
        // the plot is clamped to its edge, and the square then reaches 4 pixels beyond it.
        view.point = layout::Rect{x(envelope.point->from_left) - r, y(envelope.point->from_top) - r,
                                  2 * r + 1, 2 * r + 1};
    }
    const int weight_left = plot.left - layout::kCgWeightLabelWidth - 4;
    const int half_height = layout::kCgLabelHeight / 2;
    const auto weight_label = [&](const std::string& text, int at_y) {
        return EnvelopeLabel{
            text,
            {weight_left, at_y - half_height, layout::kCgWeightLabelWidth, layout::kCgLabelHeight},
            layout::Align::Right};
    };
    const auto percent_label = [&](const std::string& text, int at_x) {
        return EnvelopeLabel{text,
                             {at_x - layout::kCgPercentLabelWidth / 2, plot.top + plot.height + 2,
                              layout::kCgPercentLabelWidth, layout::kCgLabelHeight},
                             layout::Align::Centre};
    };
    // Needs limit_box already set, so that the labels follow its rounded edges. Heavier is higher
    // on the plot: the maximum weight labels the top edge, the empty weight the bottom.
    view.labels = {
        weight_label(envelope.max_gross_weight_text, view.limit_box.top),
        weight_label(envelope.empty_weight_text, view.limit_box.top + view.limit_box.height),
        percent_label(envelope.forward_limit_text, view.limit_box.left),
        percent_label(envelope.aft_limit_text, view.limit_box.left + view.limit_box.width)};
    return view;
}

}  // namespace trimset
