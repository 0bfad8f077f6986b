/*
 * Keeps a position in a recorded flight and writes the flight's values into the token store it is
 * given. load starts a flight paused at 0, seek applies the full state at a time, and advance
 * applies only the changes along a step.
 */
#include "flight_clock.h"

#include <algorithm>
#include <vector>

namespace orrin::workbench {

std::optional<std::filesystem::path> FlightClock::first_flight(
    const std::filesystem::path& aircraft) {
    std::error_code ec;
    std::vector<std::filesystem::path> flights;
    // With ec, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(aircraft / "flights", ec))
        if (entry.path().extension() == ".flight") flights.push_back(entry.path());
    if (flights.empty()) return std::nullopt;
    return *std::min_element(flights.begin(), flights.end());
}

void FlightClock::load(const std::filesystem::path& file, host::TokenStore& tokens) {
    // Must come first: if it throws, the old flight, file and position are still intact.
    flight_ = host::Scenario::load(file);
    file_ = file;
    playing_ = false;
    seek(0.0, tokens);
}

std::string FlightClock::note() const {
    return flight_ ? std::string(flight_->note_at(time_s_)) : std::string();
}

void FlightClock::seek(double time_s, host::TokenStore& tokens) {
    if (!flight_) return;
    // In a 90 s flight -5 gives 0 and 120 gives 90; NaN fails the comparison and gives 0.
    time_s_ = time_s >= 0.0 ? std::min(time_s, flight_->duration_s()) : 0.0;
    flight_->apply(time_s_, tokens);
}

void FlightClock::advance(double dt_s, host::TokenStore& tokens) {
    if (!playing_ || !flight_) return;
    const double to_s = std::min(time_s_ + dt_s, flight_->duration_s());
    // Needs the old time_s_ as the start of the step, so the position moves afterwards.
    flight_->apply_changes(time_s_, to_s, tokens);
    time_s_ = to_s;
    if (to_s >= flight_->duration_s()) playing_ = false;
}

}  // namespace orrin::workbench
