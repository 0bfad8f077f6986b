// flight_recorder.h - a stream of token values written as a flight file
// (docs/scenario_format.md), so that a flight flown in FlightGear plays in
// the workbench like the sample flights.
//
// Each token becomes a track of keyframes: a switch, a frequency or any
// integer token a step wherever it changes; a smooth value (an airspeed, a
// needle) a chain of ramps that stays within the track's tolerance of every
// sample (a swinging-door line fit, so a steady climb is two lines, not two
// thousand); a compass value a chain of turns.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "token_store.h"

namespace orrin::flightgear {

// How one token is recorded.
enum class TrackShape {
    step,  // holds each value until the next: switches, modes, frequencies
    ramp,  // straight lines between keyframes
    turn,  // as ramp, the shorter way round the compass (degrees, 0 to 360)
};

struct TrackSpec {
    uint32_t token = 0;
    TrackShape shape = TrackShape::step;
    double tolerance = 0.0;  // ramps and turns: the largest error allowed, in the token's unit
    bool hex = false;        // an integer written in hex: a BCD frequency or code
    std::string comment{};   // what the token is, written beside its first keyframe
};

class FlightRecorder {
   public:
    explicit FlightRecorder(std::vector<TrackSpec> tracks);

    // One sample of every track at time_s (seconds from the start, never
    // going back).
    void add(double time_s, const host::TokenStore& tokens);

    // The flight file: the header lines as comments, a note, then every
    // keyframe in time order.
    void write(std::ostream& out, const std::vector<std::string>& header,
               const std::string& note) const;

    std::size_t samples() const { return times_.size(); }
    double duration_s() const { return times_.empty() ? 0.0 : times_.back(); }

   private:
    struct Keyframe {
        double time_s;
        double value;
        bool first;
    };
    struct Track {
        TrackSpec spec;
        bool is_int32 = false;
        std::vector<double> values;  // one per sample
    };
    std::vector<Keyframe> keyframes(const Track& track) const;

    std::vector<Track> tracks_;
    std::vector<double> times_;
};

}  // namespace orrin::flightgear
