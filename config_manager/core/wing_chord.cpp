/*
 * Rules out unusable wing numbers one by one, each with its reason, then derives the taper and
 * from it the chord's length and leading edge.
 */
#include "wing_chord.h"

#include <cmath>
#include <numbers>

namespace trimset {

ChordOrReason WorkOutMeanAerodynamicChord(const WingGeometry& wing) {
    // The tests are negated so that NaN, which fails these comparisons, is refused too.
    if (!(wing.area_sqft > 0.0)) return {std::nullopt, "the wing area is not positive"};
    if (!(wing.span_ft > 0.0)) return {std::nullopt, "the wing span is not positive"};
    if (!(wing.root_chord_ft > 0.0)) return {std::nullopt, "the wing's root chord is not positive"};
    if (!(std::fabs(wing.leading_edge_sweep_deg) < 90.0))
        return {std::nullopt, "the wing's sweep is not less than 90 degrees"};

    // An area of 160, a span of 32 and a root chord of 6 give a tip chord of 2 * 160 / 32 - 6 = 4.
    const double tip_chord_ft = 2.0 * wing.area_sqft / wing.span_ft - wing.root_chord_ft;
    if (!(tip_chord_ft >= 0.0))
        return {std::nullopt, "the wing's area, span and root chord give no tip chord"};
    const double taper = tip_chord_ft / wing.root_chord_ft;
    const double length_ft =
        2.0 / 3.0 * wing.root_chord_ft * (1.0 + taper + taper * taper) / (1.0 + taper);
    const double span_station_ft = wing.span_ft / 6.0 * (1.0 + 2.0 * taper) / (1.0 + taper);
    const double sweep_rad = wing.leading_edge_sweep_deg * std::numbers::pi / 180.0;
    const double leading_edge_ft = wing.apex_position_ft - span_station_ft * std::tan(sweep_rad);
    // The apex position has no check of its own; one that is not finite is caught here.
    if (!std::isfinite(length_ft) || !(length_ft > 0.0) || !std::isfinite(leading_edge_ft))
        return {std::nullopt, "the wing's numbers give no finite mean aerodynamic chord"};
    return {MeanAerodynamicChord{length_ft, leading_edge_ft}, ""};
}

}  // namespace trimset
