// What both windows draw for the centre of gravity, worked out here so that a
// window paints it with no arithmetic of its own: the CG line under the total
// weight (text, tool tip, colour), its warning, and the small weight-over-CG
// envelope with the limit box and the current loading as a point.
//
// The envelope's plot is a rectangle the window chooses; every shape in it is
// given as fractions of that rectangle, measured from its left edge (forward,
// the smaller % MAC) and from its top edge (the heavier weight), so a window
// places a point at left + from_left·width, top + from_top·height.
// Colours are Windows colour values, 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "balance.h"

namespace trimset {

inline constexpr std::uint32_t kCgInsideColour = 0x008000;   // green, as the total under the limit
inline constexpr std::uint32_t kCgOutsideColour = 0x0000FF;  // red, as the total over the limit
inline constexpr std::uint32_t kCgUnknownColour = 0x000040;  // dark red, the window's plain text

struct PlotPoint {
    double from_left = 0.0;
    double from_top = 0.0;
};

struct PlotBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

struct CgEnvelope {
    // What the plot's edges stand for: % MAC from left to right, weight in
    // the form's unit from bottom to top.
    double left_percent_mac = 0.0;
    double right_percent_mac = 0.0;
    double bottom_weight = 0.0;
    double top_weight = 0.0;

    // The limits: forward to aft limit, empty weight to the maximum gross
    // weight (the load manager's limit). The plot leaves a margin around it.
    PlotBox limit_box;
    // The edges' labels: "11 %", "38 %", "1650 lbs", "2450 lbs" (or "748 kgs",
    // "1111 kgs").
    std::string forward_limit_text;
    std::string aft_limit_text;
    std::string empty_weight_text;
    std::string max_gross_weight_text;

    // The current loading, drawn in the CG line's colour; nothing while the
    // CG is not available. A loading beyond the plot's margin stands on the
    // plot's edge.
    std::optional<PlotPoint> point;
};

struct CgDescription {
    // "CG: 27.4 % MAC (limits 11–38 %)", or "CG: not available".
    std::string line_text;
    // Why it is not available, and where the aircraft file gives a maximum
    // gross weight other than the limit, that its figure is not used; empty
    // when there is nothing to say.
    std::string tool_tip;
    // Green inside the limits, red outside, plain text while not available.
    std::uint32_t colour = kCgUnknownColour;
    // Outside a limit the line and its warning blink with the total's flash
    // timer, and the warning names the limit and what to do.
    bool outside_limits = false;
    std::string warning_text;
    // Nothing when the aircraft file's limits and weights give no box to draw.
    std::optional<CgEnvelope> envelope;
};

inline constexpr std::string_view kCgNotAvailableText = "CG: not available";
inline constexpr std::string_view kCgForwardWarning =
    "CG forward of the forward limit: move load aft";
inline constexpr std::string_view kCgAftWarning = "CG aft of the aft limit: move load forward";

// The description of a loading, its weights in pounds or kilograms.
CgDescription DescribeCg(const Balance& balance, bool use_pounds);

// A percentage with one decimal ("27.4"), and a limit with the decimal only
// where it is not zero ("11", "15.5").
std::string PercentText(double percent);
std::string LimitPercentText(double percent);

}  // namespace trimset
