// The wing's mean aerodynamic chord (MAC) as the simulator works it out from
// the straight-tapered wing of the aircraft file, and where its leading edge
// lies. Positions are in feet, positive forward.
#pragma once

#include <optional>
#include <string>

namespace trimset {

struct WingGeometry {
    double area_sqft = 0.0;
    double span_ft = 0.0;
    double root_chord_ft = 0.0;
    double leading_edge_sweep_deg = 0.0;
    // The apex of the wing's leading edge, from the model's reference point.
    double apex_position_ft = 0.0;
};

struct MeanAerodynamicChord {
    double length_ft = 0.0;
    double leading_edge_position_ft = 0.0;
};

// The chord, or the reason the numbers give none:
//   taper λ = (2S/b − cr)/cr (the tip chord over the root chord),
//   MAC = (2/3)·cr·(1 + λ + λ²)/(1 + λ),
//   its span station y = (b/6)·(1 + 2λ)/(1 + λ),
//   its leading edge = apex − y·tan(sweep).
// Area, span and root chord must be positive, the tip chord not negative and
// the sweep less than 90 degrees either way.
struct ChordOrReason {
    std::optional<MeanAerodynamicChord> chord;
    std::string reason;
};
ChordOrReason WorkOutMeanAerodynamicChord(const WingGeometry& wing);

}  // namespace trimset
