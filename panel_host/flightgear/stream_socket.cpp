/*
 * Receives the stream's datagrams on one non-blocking IPv4 socket, which the object owns from
 * construction to destruction. A caller may wait for input and then drain it; drain alone returns
 * at once when nothing is queued.
 */
#include "stream_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host_error.h"
#include "packet_reader.h"

namespace orrin::flightgear {

// One byte more than the largest packet: recvfrom cuts longer datagrams to the buffer, so an
// oversized one shows as kMaxPacketBytes + 1 instead of passing for a full packet.
StreamSocket::StreamSocket(const LinkAddress& address) : buffer_(kMaxPacketBytes + 1, '\0') {
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        throw host::HostError(std::string("cannot open a UDP socket: ") + std::strerror(errno));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(address.stream_port);
    if (inet_pton(AF_INET, address.host.c_str(), &local.sin_addr) != 1 ||
        bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // errno is read before close can change it, and the socket is closed by hand because the
        // destructor does not run when the constructor throws.
        const std::string reason = std::strerror(errno);
        close(fd_);
        throw host::HostError("cannot listen for FlightGear on " + address.text() + ": " + reason);
    }
}

StreamSocket::~StreamSocket() { close(fd_); }

int StreamSocket::drain(const std::function<void(std::string_view packet)>& on_packet, int limit) {
    int count = 0;
    while (count < limit) {
        sockaddr_in from{};
        socklen_t from_size = sizeof from;
        const ssize_t size = recvfrom(fd_, buffer_.data(), buffer_.size(), 0,
                                      reinterpret_cast<sockaddr*>(&from), &from_size);
        if (size < 0) {
            if (errno == EINTR) continue;
            break;  // nothing more waiting (or a transient error: try next time)
        }
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &from.sin_addr, text, sizeof text) != nullptr) sender_ = text;
        ++count;
        // The view points into buffer_, which the next recvfrom overwrites, so on_packet must copy
        // what it keeps.
        on_packet(std::string_view(buffer_.data(), static_cast<std::size_t>(size)));
    }
    return count;
}

bool StreamSocket::wait(std::chrono::milliseconds timeout) const {
    pollfd waiting{.fd = fd_, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, static_cast<int>(timeout.count())) > 0;
}

}  // namespace orrin::flightgear
