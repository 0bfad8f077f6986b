// flight_clock.h - the aircraft's recorded flight on the workbench's clock:
// it plays, pauses and scrubs, and sets the tokens the flight names to their
// values at the time it shows. The tokens belong to whichever panel host runs
// now (a reload brings a new one), so each call that sets them is handed the
// store.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "scenario_player.h"
#include "token_store.h"

namespace orrin::workbench {

class FlightClock {
   public:
    // The first flight of the aircraft's flights/ folder by file name, or
    // nothing when it has none.
    static std::optional<std::filesystem::path> first_flight(const std::filesystem::path& aircraft);

    bool loaded() const { return flight_.has_value(); }
    const std::filesystem::path& file() const { return file_; }
    // Reads a flight (throws host::HostError, keeping the flight before it),
    // paused at its start with every token it names set to its value there.
    void load(const std::filesystem::path& file, host::TokenStore& tokens);

    double time_s() const { return time_s_; }
    double duration_s() const { return flight_ ? flight_->duration_s() : 0.0; }
    // The flight's note at the time shown, empty without one.
    std::string note() const;

    bool playing() const { return playing_; }
    void set_playing(bool playing) { playing_ = playing && loaded(); }

    // Jumps to a time within the flight (a time that is not a number is its
    // start): every token of the flight takes its value there.
    void seek(double time_s, host::TokenStore& tokens);
    // Moves on by dt_s while playing, setting only the tokens the flight
    // changes on the way (what the pilot set by hand stays until the flight
    // changes that token again); stops at the flight's end.
    void advance(double dt_s, host::TokenStore& tokens);

   private:
    std::optional<host::Scenario> flight_;
    std::filesystem::path file_;
    double time_s_ = 0.0;
    bool playing_ = false;
};

}  // namespace orrin::workbench
