/*
 * Turns a finished Balance into the texts, colours and plot fractions a window paints. DescribeCg
 * asks Envelope for the plot first and then settles the CG line. The two are judged separately, so
 * the limit box can appear while the CG is not available, but then without its point.
 */
#include "cg_description.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "number_text.h"

namespace trimset {
namespace {

// The plot shows this share of the limit box's size on each side of it.
constexpr double kPlotMargin = 0.2;

std::string FixedText(double value, int decimals) {
    // The first call only measures; the buffer needs one more character for the terminating null.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    std::string result(text.data());
    // A value that rounds to zero from below is shown as zero.
    if (result.find_first_not_of("-0.") == std::string::npos && result.front() == '-')
        result.erase(0, 1);
    return result;
}

// How far along the axis from `start` to `end` the value lies, kept on the plot.
double Along(double value, double start, double end) {
    // Also works when `start` is the larger, as on the weight axis, since both differences then
    // change sign. The two must differ, which Envelope makes sure of before calling.
    return std::clamp((value - start) / (end - start), 0.0, 1.0);
}

// Takes pounds whatever the unit shown; a weight already converted would be divided twice.
std::string WeightText(double weight_lbs, bool use_pounds) {
    return use_pounds ? WholeNumberText(weight_lbs) + " lbs"
                      : WholeNumberText(weight_lbs / kPoundsPerKilogram) + " kgs";
}

std::optional<CgEnvelope> Envelope(const Balance& balance, bool use_pounds) {
    if (!balance.cg_forward_limit_percent || !balance.cg_aft_limit_percent ||
        !balance.weights_read)
        return std::nullopt;
    const double forward = *balance.cg_forward_limit_percent;
    const double aft = *balance.cg_aft_limit_percent;
    const double unit_lbs = use_pounds ? 1.0 : kPoundsPerKilogram;
    const double low = balance.empty_weight_lbs / unit_lbs;
    const double high = balance.max_gross_weight_lbs / unit_lbs;
    // Written as negated comparisons so that a NaN is refused too. The strict order also keeps
    // both axes from having zero length.
    if (!(forward < aft) || !(0.0 < low && low < high) || !std::isfinite(aft - forward) ||
        !std::isfinite(high - low))
        return std::nullopt;

    CgEnvelope envelope;
    // Limits of 11 and 38 % give a margin of 5.4, so the plot runs from 5.6 to 43.4 %.
    envelope.left_percent_mac = forward - kPlotMargin * (aft - forward);
    envelope.right_percent_mac = aft + kPlotMargin * (aft - forward);
    envelope.bottom_weight = low - kPlotMargin * (high - low);
    envelope.top_weight = high + kPlotMargin * (high - low);
    // The margins widen the spans by 1.4, which can overflow even where the limits' own difference
    // did not.
    if (!std::isfinite(envelope.right_percent_mac - envelope.left_percent_mac) ||
        !std::isfinite(envelope.top_weight - envelope.bottom_weight))
        return std::nullopt;

    const auto x = [&](double percent) {
        return Along(percent, envelope.left_percent_mac, envelope.right_percent_mac);
    };
    // The top weight is the start, so heavier means nearer 0: with 1650 and 2450 lbs the plot
    // spans 1490 to 2610, and 2450 lies at 160 / 1120, about 0.14 from the top.
    const auto y = [&](double weight) {
        return Along(weight, envelope.top_weight, envelope.bottom_weight);
    };
    envelope.limit_box = {x(forward), y(high), x(aft), y(low)};
    envelope.forward_limit_text = LimitPercentText(forward) + " %";
    envelope.aft_limit_text = LimitPercentText(aft) + " %";
    envelope.empty_weight_text = WeightText(balance.empty_weight_lbs, use_pounds);
    envelope.max_gross_weight_text = WeightText(balance.max_gross_weight_lbs, use_pounds);
    if (balance.cg_percent_mac)
        envelope.point = PlotPoint{x(*balance.cg_percent_mac), y(balance.total_lbs / unit_lbs)};
    return envelope;
}

}  // namespace

std::string PercentText(double percent) { return FixedText(percent, 1); }

std::string LimitPercentText(double percent) {
    std::string text = FixedText(percent, 1);
    // Rounding comes first, so 11.04 also becomes "11".
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

CgDescription DescribeCg(const Balance& balance, bool use_pounds) {
    CgDescription description;
    description.envelope = Envelope(balance, use_pounds);
    description.tool_tip = balance.limit_note;
    if (!balance.cg_available()) {
        description.line_text = kCgNotAvailableText;
        // Replaces the tool tip set above: the reason leads and the limit note, if there is one,
        // follows on its own line.
        description.tool_tip = balance.unavailable_reason +
                                (balance.limit_note.empty() ? "" : "\n" + balance.limit_note);
        // The colour and outside_limits keep their defaults here, so the line neither turns red
        // nor blinks.
        if (description.envelope) description.envelope->point.reset();
        return description;
    }
    description.line_text = "CG: " + PercentText(*balance.cg_percent_mac) + " % MAC (limits " +
                            LimitPercentText(*balance.cg_forward_limit_percent) + "\u2013" +
                            LimitPercentText(*balance.cg_aft_limit_percent) + " %)";
    description.outside_limits = balance.cg_verdict != CgVerdict::WithinLimits;
    description.colour = description.outside_limits ? kCgOutsideColour : kCgInsideColour;
    if (balance.cg_verdict == CgVerdict::ForwardOfLimit)
        description.warning_text = kCgForwardWarning;
    if (balance.cg_verdict == CgVerdict::AftOfLimit) description.warning_text = kCgAftWarning;
    return description;
}

}  // namespace trimset
