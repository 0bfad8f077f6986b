#include "flight_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "link_units.h"

namespace orrin::flightgear {
namespace {

constexpr double kFullCircleDeg = 360.0;
// A turn keyframe must lie less than half a circle from the one before, or
// the player would take the other way round.
constexpr double kLongestTurnDeg = 170.0;
// Samples closer than this are one sample: keyframe times are written to
// the millisecond.
constexpr double kShortestStepS = 0.001;

// The difference a - b brought into -180 .. 180.
double around(double a, double b) {
    double d = std::fmod(a - b, kFullCircleDeg);
    if (d > 180.0) d -= kFullCircleDeg;
    if (d < -180.0) d += kFullCircleDeg;
    return d;
}

// A number as short as it can be written: "3000", "29.92", "-0.125".
std::string number_text(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

FlightRecorder::FlightRecorder(std::vector<TrackSpec> tracks) {
    for (TrackSpec& spec : tracks)
        tracks_.push_back(Track{.spec = std::move(spec), .is_int32 = false, .values = {}});
}

void FlightRecorder::add(double time_s, const host::TokenStore& tokens) {
    if (!times_.empty() && time_s < times_.back() + kShortestStepS) return;
    times_.push_back(time_s);
    for (Track& track : tracks_) {
        track.is_int32 = tokens.is_int32(track.spec.token);
        track.values.push_back(tokens.number(track.spec.token));
    }
}

// A step track changes where its samples change. A ramp or turn track is
// fitted by a swinging door: from the last keyframe, the slopes that keep
// every later sample within the tolerance narrow to a range; when a sample
// leaves no slope open, the line is closed at the sample before, on the
// middle slope of the range, and the next line starts there.
std::vector<FlightRecorder::Keyframe> FlightRecorder::keyframes(const Track& track) const {
    const std::vector<double>& v = track.values;
    std::vector<Keyframe> out;
    if (v.empty()) return out;
    out.push_back({times_[0], v[0], true});
    if (track.spec.shape == TrackShape::step) {
        for (std::size_t i = 1; i < v.size(); ++i)
            if (v[i] != v[i - 1]) out.push_back({times_[i], v[i], false});
        return out;
    }

    const bool turns = track.spec.shape == TrackShape::turn;
    std::vector<double> u(v.size());  // turns unwound, so that 359 to 1 is 2 degrees
    u[0] = v[0];
    for (std::size_t i = 1; i < v.size(); ++i)
        u[i] = turns ? u[i - 1] + around(v[i], v[i - 1]) : v[i];

    const double tolerance = std::max(track.spec.tolerance, 1e-9);
    double anchor_t = times_[0], anchor_u = u[0];
    std::size_t last = 0;  // the last sample the open line covers
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    auto close_line = [&] {
        const double slope = (low + high) / 2.0;
        anchor_u += slope * (times_[last] - anchor_t);
        anchor_t = times_[last];
        out.push_back({anchor_t, anchor_u, false});
    };
    for (std::size_t i = 1; i < u.size(); ++i) {
        double dt = times_[i] - anchor_t;
        double new_low = std::max(low, (u[i] - tolerance - anchor_u) / dt);
        double new_high = std::min(high, (u[i] + tolerance - anchor_u) / dt);
        const bool too_far = turns && std::fabs(u[i] - anchor_u) >= kLongestTurnDeg;
        if ((new_low > new_high || too_far) && times_[last] > anchor_t) {
            close_line();
            dt = times_[i] - anchor_t;
            new_low = (u[i] - tolerance - anchor_u) / dt;
            new_high = (u[i] + tolerance - anchor_u) / dt;
        }
        low = new_low;
        high = new_high;
        last = i;
    }
    if (times_[last] > anchor_t) close_line();
    if (turns)
        for (Keyframe& k : out)
            k.value =
                std::fmod(std::fmod(k.value, kFullCircleDeg) + kFullCircleDeg, kFullCircleDeg);
    return out;
}

void FlightRecorder::write(std::ostream& out, const std::vector<std::string>& header,
                           const std::string& note) const {
    for (const std::string& line : header) out << "# " << line << '\n';
    out << '\n';
    const double start = times_.empty() ? 0.0 : times_.front();
    struct Line {
        double time_s;
        std::size_t order;
        std::string text;
    };
    std::vector<Line> lines;
    lines.push_back({0.0, 0, "note " + note});
    for (const Track& track : tracks_) {
        const std::string id = std::to_string(track.spec.token);
        for (const Keyframe& k : keyframes(track)) {
            std::string text;
            if (track.is_int32) {
                char value[16];
                const int32_t n = held_int32(k.value);
                if (track.spec.hex)
                    std::snprintf(value, sizeof value, "0x%04x", static_cast<uint32_t>(n));
                else
                    std::snprintf(value, sizeof value, "%d", n);
                text = "token-int " + id + " " + value;
            } else {
                const char* verb = k.first || track.spec.shape == TrackShape::step ? "token"
                                   : track.spec.shape == TrackShape::turn          ? "turn"
                                                                                   : "ramp";
                text = std::string(verb) + " " + id + " " + number_text(k.value, 4);
            }
            if (k.first && !track.spec.comment.empty()) text += "  # " + track.spec.comment;
            lines.push_back({k.time_s - start, lines.size(), std::move(text)});
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.time_s < b.time_s; });
    for (const Line& line : lines)
        out << "at " << number_text(line.time_s, 3) << ' ' << line.text << '\n';
}

}  // namespace orrin::flightgear
