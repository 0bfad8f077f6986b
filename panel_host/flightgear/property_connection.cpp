/*
 * Keeps one TCP connection to FlightGear's property interface and sends lines of text over it,
 * connecting on demand. send() opens the socket when there is none, and connect_now() first
 * switches the interface to data mode by calling send() itself. A failure closes the socket and
 * leaves its reason in error_, so the next send() starts afresh.
 */
#include "property_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orrin::flightgear {
namespace {

// How long a connection may take: FlightGear on this machine or the next
// answers at once, and a panel frame must not wait long for one that does not.
constexpr int kConnectTimeoutMs = 500;

// Switches FlightGear's property interface from its prompts to plain data.
constexpr std::string_view kDataMode = "data\r\n";

}  // namespace

PropertyConnection::~PropertyConnection() { disconnect(); }

// Changing the host drops the old connection, so the next send() connects to the new one; the same
// host keeps it open.
void PropertyConnection::set_host(const std::string& host) {
    if (host == host_) return;
    disconnect();
    host_ = host;
}

// Resetting fd_ to -1 makes a second call harmless and tells send() to connect again.
void PropertyConnection::disconnect() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

bool PropertyConnection::connect_now() {
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port_);
    // Only a numeric IPv4 address is accepted; no name is looked up.
    if (inet_pton(AF_INET, host_.c_str(), &remote.sin_addr) != 1) {
        error_ = "not an IPv4 address: " + host_;
        return false;
    }
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    const std::string where = host_ + ":" + std::to_string(port_);
    // On a non-blocking socket EINPROGRESS means the connection is still being made, so only other
    // errors end the attempt here.
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0 &&
        errno != EINPROGRESS) {
        // The message is built before disconnect(), since close() may change errno.
        error_ = "cannot reach FlightGear's property interface on " + where + ": " +
                 std::strerror(errno);
        disconnect();
        return false;
    }
    pollfd pending{.fd = fd_, .events = POLLOUT, .revents = 0};
    int failure = 0;
    socklen_t size = sizeof failure;
    // A socket also turns writable when connecting fails, so SO_ERROR has to be read for the
    // outcome. On a timeout failure stays 0 and the message says "no answer".
    if (poll(&pending, 1, kConnectTimeoutMs) != 1 ||
        getsockopt(fd_, SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0) {
        error_ = "cannot reach FlightGear's property interface on " + where + ": " +
                 (failure != 0 ? std::strerror(failure) : "no answer");
        disconnect();
        return false;
    }
    const int one = 1;
    // Without this, short writes could be held back while earlier data awaits acknowledgement.
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // fd_ is set by now, so this call does not come back into connect_now().
    return send(kDataMode);
}

void PropertyConnection::discard_replies() {
    char reply[1024];
    // Replies are read only to keep them from piling up in the receive buffer; MSG_DONTWAIT ends
    // the loop once none is waiting.
    while (recv(fd_, reply, sizeof reply, MSG_DONTWAIT) > 0) {
    }
}

bool PropertyConnection::send(std::string_view lines) {
    if (fd_ < 0 && !connect_now()) return false;
    discard_replies();
    while (!lines.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the process.
        const ssize_t sent = ::send(fd_, lines.data(), lines.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd full{.fd = fd_, .events = POLLOUT, .revents = 0};
            // A full send buffer gets one bounded wait for room; if that runs out, the connection
            // is given up below.
            if (poll(&full, 1, kConnectTimeoutMs) == 1) continue;
        }
        if (sent <= 0) {
            error_ = "FlightGear's property interface closed the connection";
            disconnect();
            // Part of lines may already have gone out, so false does not mean that nothing was
            // sent.
            return false;
        }
        lines.remove_prefix(static_cast<std::size_t>(sent));
    }
    error_.clear();
    return true;
}

}  // namespace orrin::flightgear
