// link_mapper.h - the link table at work, without sockets: a packet's values
// become tokens, and after a key event the tokens the simulator model changed
// become "set" lines for FlightGear's property interface.
//
// A token just sent to FlightGear keeps its new value against the stream
// until the stream agrees with it (or kWriteSettleS has passed): packets
// already on their way still carry the old value, and the radio the pilot
// has just swapped must not flick back for a frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "token_store.h"

namespace orrin::flightgear {

class LinkMapper {
   public:
    // How long a written token may wait for the stream to agree.
    static constexpr double kWriteSettleS = 2.0;

    LinkMapper();

    // A good packet's fields (link_layout()) onto the tokens, at time now_s
    // (seconds, any steady clock).
    void apply(std::span<const double> fields, host::TokenStore& tokens, double now_s);

    // The values of every token FlightGear takes back, before a key event.
    std::vector<double> snapshot(const host::TokenStore& tokens) const;

    // The "set PATH VALUE" lines for the tokens that differ from before
    // (a snapshot taken before the key event), each property once; empty
    // when nothing FlightGear takes has changed.
    std::string writes(const std::vector<double>& before, const host::TokenStore& tokens,
                       double now_s);

    // The tokens before the first packet: an aircraft with no power (the
    // buses dead, the masters off), and the values the link keeps for the
    // tokens FlightGear has no counterpart of (the second bearing term 0,
    // the NAV 2 DME's speed -1, no reading).
    static void set_waiting_state(host::TokenStore& tokens);

    // The last packet's fields (empty before the first).
    const std::vector<double>& last_fields() const { return last_fields_; }

   private:
    struct Pending {
        double value;
        double until_s;
    };
    std::vector<double> last_fields_;
    std::unordered_map<uint32_t, Pending> pending_;
};

}  // namespace orrin::flightgear
