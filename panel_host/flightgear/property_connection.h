// property_connection.h - FlightGear's property interface (its --telnet
// server) as the link writes to it: a TCP connection on which each change is
// one "set PATH VALUE" line. The connection is made when the first change is
// sent and made again after it breaks; what could not be delivered is
// counted, never retried later with a stale value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orrin::flightgear {

class PropertyConnection {
   public:
    PropertyConnection(std::string host, uint16_t port) : host_(std::move(host)), port_(port) {}
    ~PropertyConnection();
    PropertyConnection(const PropertyConnection&) = delete;
    PropertyConnection& operator=(const PropertyConnection&) = delete;

    // The machine FlightGear runs on, once its stream has said so.
    void set_host(const std::string& host);

    // Sends "set PATH VALUE" lines, one per change; false (and the reason in
    // error()) when FlightGear could not be reached.
    bool send(std::string_view lines);

    const std::string& error() const { return error_; }
    bool connected() const { return fd_ >= 0; }

   private:
    bool connect_now();
    void disconnect();
    void discard_replies();

    std::string host_;
    uint16_t port_;
    int fd_ = -1;
    std::string error_;
};

}  // namespace orrin::flightgear
