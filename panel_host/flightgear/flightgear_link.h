// flightgear_link.h - FlightGear as the simulator behind a panel host: its
// stream sets the tokens, and the key events the module sends are answered by
// the simulator model as always, after which the tokens that changed go to
// FlightGear's properties.
//
// The link is polled: a front end calls poll() before each panel update (the
// workbench every frame, a host script before each update). Nothing blocks
// but wait_for_stream(). The machine of the first packet read is taken for
// FlightGear's: packets from any other are counted as foreign and dropped,
// and the panel's changes go to that machine's property interface alone.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "link_address.h"
#include "link_mapper.h"
#include "packet_reader.h"
#include "panel_host.h"
#include "property_connection.h"
#include "stream_socket.h"

namespace orrin::flightgear {

enum class LinkState {
    waiting,  // no packet yet: the aircraft stays unpowered
    live,     // packets arriving
    lost,     // none for kLostAfterS: the last values stay until the stream returns
};

struct LinkStatus {
    LinkState state = LinkState::waiting;
    std::string address;            // "127.0.0.1:5500"
    double packets_per_second = 0;  // good packets over the last second
    double last_packet_age_s = -1;  // -1 before the first
    PacketCounts counts;
    uint64_t writes_sent = 0;  // key events whose changes reached FlightGear
    uint64_t writes_failed = 0;
    std::string write_error;  // why the last write failed, or empty
};

// "waiting for FlightGear on 127.0.0.1:5500", "live", "link lost".
std::string state_text(const LinkStatus& status);

class FlightGearLink {
   public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kLostAfterS = 1.0;

    // Binds the stream's port (HostError when it cannot) and sets the tokens
    // to the simulator's start with the aircraft unpowered.
    FlightGearLink(host::TokenStore& tokens, const LinkAddress& address);
    ~FlightGearLink();

    // From now on the stream sets the host's tokens, the host's key events
    // are answered by the simulator model, and what they change is sent to
    // FlightGear. A host that is about to go (a module read again) is let go
    // first, with release_host.
    void answer_key_events(host::PanelHost& host);
    void release_host();
    FlightGearLink(const FlightGearLink&) = delete;
    FlightGearLink& operator=(const FlightGearLink&) = delete;

    // Reads every packet waiting; the newest good one sets the tokens.
    // Returns true when one did.
    bool poll(Clock::time_point now = Clock::now());

    // Waits until a packet has set the tokens or timeout has passed; true
    // when one did.
    bool wait_for_stream(std::chrono::milliseconds timeout);

    LinkStatus status(Clock::time_point now = Clock::now()) const;

    // The socket's descriptor, for a front end that waits on it.
    int descriptor() const { return socket_.descriptor(); }

   private:
    void answer_key_event(const host::KeyEvent& event);
    double seconds(Clock::time_point t) const;

    host::TokenStore* tokens_;
    host::PanelHost* host_ = nullptr;
    LinkAddress address_;
    StreamSocket socket_;
    PropertyConnection properties_;
    LinkMapper mapper_;
    PacketCounts counts_;
    std::vector<double> fields_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_packet_{};
    bool had_packet_ = false;
    std::string peer_;                      // FlightGear's address, from its first packet read
    std::deque<Clock::time_point> recent_;  // good packets of the last second
    uint64_t writes_sent_ = 0;
    uint64_t writes_failed_ = 0;
};

}  // namespace orrin::flightgear
