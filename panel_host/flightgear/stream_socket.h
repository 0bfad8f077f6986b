// stream_socket.h - the UDP socket FlightGear's stream arrives on. It never
// blocks unless asked to wait, so a panel frame or a script line can read
// whatever has arrived and go on.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "link_address.h"

namespace orrin::flightgear {

class StreamSocket {
   public:
    // Binds the address's stream port; HostError when it cannot (a port in
    // use, an address not of this machine).
    explicit StreamSocket(const LinkAddress& address);
    ~StreamSocket();
    StreamSocket(const StreamSocket&) = delete;
    StreamSocket& operator=(const StreamSocket&) = delete;

    // Hands each datagram waiting to on_packet, oldest first, and returns
    // how many there were. Reads at most limit, so a flood cannot hold the
    // caller for ever.
    int drain(const std::function<void(std::string_view packet)>& on_packet, int limit = 256);

    // Waits until a datagram is waiting or timeout has passed; true when one is.
    bool wait(std::chrono::milliseconds timeout) const;

    // The IPv4 address the last datagram came from ("127.0.0.1"), or empty.
    const std::string& sender() const { return sender_; }

    int descriptor() const { return fd_; }

   private:
    int fd_ = -1;
    std::string sender_;
    std::string buffer_;
};

}  // namespace orrin::flightgear
