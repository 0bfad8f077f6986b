// The link over real sockets on this machine: a stand-in for FlightGear sends
// packets to the link's UDP port and listens on the property interface's TCP
// port after it, as FlightGear does when scripts/flightgear starts it.
#include "flightgear_link.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>

#include "link_fields.h"
#include "simulator_variables.h"

namespace orrin::flightgear {
namespace {

using Clock = FlightGearLink::Clock;
using namespace std::chrono_literals;

// A socket of the stand-in, closed with the test.
class Socket {
   public:
    explicit Socket(int type) : fd_(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {}
    ~Socket() { close(fd_); }
    int fd() const { return fd_; }

   private:
    int fd_;
};

// Builds a loopback address; port and address go in network byte order, as sockaddr_in requires.
// Port 0 lets the system choose one when binding.
sockaddr_in local(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Two free neighbouring ports: the stream's (UDP) and the property
// interface's (TCP) after it, held by a listening socket.
struct StandIn {
    // Stays 0 when no pair of ports is free, which the fixture's SetUp turns into a failure.
    uint16_t port = 0;
    Socket listener{SOCK_STREAM};
    Socket sender{SOCK_DGRAM};

    StandIn() {
        // Steps by two so the pairs don't overlap: 41700 with 41701, then 41702 with 41703, up to
        // 500 pairs.
        for (uint16_t candidate = 41700; candidate < 42700 && port == 0; candidate += 2) {
            const sockaddr_in tcp = local(static_cast<uint16_t>(candidate + 1));
            // Bound only to learn whether the UDP port is free. It closes at the end of each pass,
            // which leaves the port for the link to bind.
            Socket probe(SOCK_DGRAM);
            const sockaddr_in udp = local(candidate);
            if (bind(probe.fd(), reinterpret_cast<const sockaddr*>(&udp), sizeof udp) != 0)
                continue;
            // Unlike the probe, the listener keeps its port for as long as the object lives. If
            // this bind fails, the same socket is tried again with the next pair.
            if (bind(listener.fd(), reinterpret_cast<const sockaddr*>(&tcp), sizeof tcp) == 0)
                port = candidate;
        }
        // From here the system completes an incoming connection by itself, so the link can connect
        // and write before received() calls accept.
        listen(listener.fd(), 1);
    }

    void send(const std::string& packet) const {
        const sockaddr_in to = local(port);
        sendto(sender.fd(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }

    // What arrives on the property interface within a second.
    std::string received() {
        pollfd waiting{.fd = listener.fd(), .events = POLLIN, .revents = 0};
        // Gives up after a second with an empty string, so a missing connection fails the
        // comparison instead of blocking in accept.
        if (poll(&waiting, 1, 1000) != 1) return "";
        const int connection = accept(listener.fd(), nullptr, nullptr);
        std::string text;
        char buffer[4096];
        pollfd more{.fd = connection, .events = POLLIN, .revents = 0};
        // TCP may deliver the text in pieces, so they are joined until 300 ms pass without data or
        // the other side closes. Waiting for the close alone could hang on a connection that is
        // kept open.
        while (poll(&more, 1, 300) == 1) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(connection);
        return text;
    }
};

class FlightGearLinkTest : public testing::Test {
   protected:
    void SetUp() override {
        ASSERT_NE(stand_in_.port, 0) << "no free ports";
        LinkAddress address;
        // Only the port is set; the host keeps its default, which the waiting text in the first
        // test shows to be the loopback address.
        address.stream_port = stand_in_.port;
        link_ = std::make_unique<FlightGearLink>(host_.tokens(), address);
        link_->answer_key_events(host_);
    }
    // Polls until the packets sent have arrived.
    void arrive(Clock::time_point now) {
        // Tries up to 50 times, 10 ms apart, so about half a second. Running out is not reported
        // here; the caller's checks on counts and tokens fail instead.
        for (int i = 0; i < 50 && !link_->poll(now); ++i) std::this_thread::sleep_for(10ms);
    }

    // Members are destroyed in reverse order, so the link goes first, while the host and the
    // tokens it was given still exist.
    host::PanelHost host_{ORRIN_MODULE_PATH};
    StandIn stand_in_;
    std::unique_ptr<FlightGearLink> link_;
};

TEST_F(FlightGearLinkTest, WaitsUnpoweredThenFollowsTheStreamAndFreezesWhenItStops) {
    // Each later time is computed from t0 and passed in, so the test reaches the lost state
    // without really waiting.
    const Clock::time_point t0 = Clock::now();
    LinkStatus status = link_->status(t0);
    EXPECT_EQ(status.state, LinkState::waiting);
    EXPECT_EQ(state_text(status),
              "waiting for FlightGear on 127.0.0.1:" + std::to_string(stand_in_.port));
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS),
              0.0);  // no power before FlightGear speaks

    stand_in_.send(test::packet_of(
        test::fields_with({{"/systems/electrical/volts", 28.0},
                           {"/instrumentation/airspeed-indicator/indicated-speed-kt", 96.5}})));
    arrive(t0);
    // The packet was taken at t0 and the status is asked 100 ms later, hence the age of 0.1 s
    // below.
    status = link_->status(t0 + 100ms);
    EXPECT_EQ(status.state, LinkState::live);
    EXPECT_EQ(status.counts.good, 1u);
    EXPECT_EQ(status.packets_per_second, 1.0);
    EXPECT_NEAR(status.last_packet_age_s, 0.1, 1e-6);
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS), 28.0);
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 96.5);

    // Silence: the values stay, under "link lost"; the stream's return resumes it.
    status = link_->status(t0 + 1500ms);
    // Now 1.5 s after the only packet, the state is lost and the rate has fallen to 0, but the
    // tokens are not cleared.
    EXPECT_EQ(state_text(status), "link lost");
    EXPECT_EQ(status.packets_per_second, 0.0);
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 96.5);
    stand_in_.send(test::packet_of(
        test::fields_with({{"/instrumentation/airspeed-indicator/indicated-speed-kt", 97.0}})));
    arrive(t0 + 2s);
    EXPECT_EQ(link_->status(t0 + 2s).state, LinkState::live);
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_INDICATED_AIRSPEED_KT), 97.0);
}

TEST_F(FlightGearLinkTest, CountsAndDropsBadPackets) {
    const std::string good = test::packet_of(
        test::fields_with({{"/instrumentation/altimeter/indicated-altitude-ft", 3000}}));
    std::string nan_packet = test::packet_of(test::fields_with({}));
    // The text searched for is 9 characters, a comma and a zero field. The replacement keeps the
    // comma, so the packet still has the right number of fields and fails for its value alone.
    nan_packet.replace(nan_packet.find(",0.000000"), 9, ",nan");
    const std::string bad[] = {
        nan_packet,
        good.substr(0, good.rfind(',')) + "\n",  // a field short
        std::string("\x7f\x45\x4c\x46\x02\x01\x00\xff", 8),
        "HELLO FROM ANOTHER PROGRAM\n",
    };
    for (const std::string& packet : bad) stand_in_.send(packet);
    // Sent last, behind the four bad ones, so its altitude also shows that they did not stop the
    // stream.
    stand_in_.send(good);
    arrive(Clock::now());
    const LinkStatus status = link_->status();
    EXPECT_EQ(status.counts.good, 1u);
    EXPECT_EQ(status.counts.not_finite, 1u);
    EXPECT_EQ(status.counts.wrong_count, 1u);
    // The byte string and the line of plain text both count as foreign, hence 2.
    EXPECT_EQ(status.counts.foreign, 2u);
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_INDICATED_ALTITUDE_FT), 3000.0);
}

TEST_F(FlightGearLinkTest, KeyEventGoesToThePropertyInterfaceOfTheStreamsMachine) {
    // The transfer swaps two frequencies, so both must have come in from the stream before the
    // click.
    stand_in_.send(test::packet_of(
        test::fields_with({{"/instrumentation/comm[0]/frequencies/selected-mhz", 118.3},
                           {"/instrumentation/comm[0]/frequencies/standby-mhz", 119.3}})));
    arrive(Clock::now());
    // The COM 1 transfer button of the radio stack, as a click sends it.
    const host::ClickResult click =
        host_.click(host_.find_gauge("KX165A Navcom1"), 220, 220, host::MouseButton::left);
    // Without this event there is nothing to send, so the test stops before waiting on the socket.
    ASSERT_EQ(click.event_id, 0x10344u);
    // The connection opens with the data command, then one set line per frequency with the two
    // values exchanged, each ended by a carriage return and newline.
    EXPECT_EQ(stand_in_.received(),
              "data\r\nset /instrumentation/comm[0]/frequencies/selected-mhz 119.3\r\n"
              "set /instrumentation/comm[0]/frequencies/standby-mhz 118.3\r\n");
    // The two set lines of one click count as a single write.
    EXPECT_EQ(link_->status().writes_sent, 1u);
}

TEST_F(FlightGearLinkTest, TakesPacketsFromTheFirstMachineOnly) {
    // The old link must let go of the UDP port first. Assigning straight to link_ would build the
    // new link while the old one still held it.
    if (link_) link_.reset();
    // Listening on every address of this machine: 127.0.0.1 speaks first,
    // 127.0.0.2 (another machine, as far as the link can tell) is dropped.
    LinkAddress address;
    address.host = "0.0.0.0";
    address.stream_port = stand_in_.port;
    link_ = std::make_unique<FlightGearLink>(host_.tokens(), address);
    stand_in_.send(test::packet_of(
        test::fields_with({{"/instrumentation/altimeter/indicated-altitude-ft", 3000}})));
    // The first sender has to be taken in before the other one speaks, or the order of the two
    // would be open.
    arrive(Clock::now());

    Socket other(SOCK_DGRAM);
    sockaddr_in from = local(0);
    // Linux treats the whole 127 block as loopback, so a second local address can be bound and
    // becomes the sender's address.
    from.sin_addr.s_addr = htonl(0x7f000002);
    ASSERT_EQ(bind(other.fd(), reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
    const std::string intruder = test::packet_of(
        test::fields_with({{"/instrumentation/altimeter/indicated-altitude-ft", 9999}}));
    const sockaddr_in to = local(stand_in_.port);
    sendto(other.fd(), intruder.data(), intruder.size(), 0, reinterpret_cast<const sockaddr*>(&to),
           sizeof to);
    // Waits on the foreign count rather than on arrive, since the packet is expected to be
    // dropped.
    for (int i = 0; i < 50 && link_->status().counts.foreign == 0; ++i) {
        std::this_thread::sleep_for(10ms);
        link_->poll();
    }
    EXPECT_EQ(link_->status().counts.foreign, 1u);
    EXPECT_EQ(host_.tokens().number(ORRIN_TOKEN_INDICATED_ALTITUDE_FT), 3000.0);
}

TEST(FlightGearLinkAddress, ReadsHostAndPort) {
    EXPECT_EQ(parse_link_address("5600")->text(), "127.0.0.1:5600");
    EXPECT_EQ(parse_link_address("192.168.1.20:5500")->text(), "192.168.1.20:5500");
    // The property interface takes the port after the stream's.
    EXPECT_EQ(parse_link_address("0.0.0.0:5500")->property_port(), 5501);
    // 65535 is a valid port but has none after it for the property interface. Host names are
    // refused too, as localhost shows.
    for (const char* bad :
         {"", "0", "65535", "70000", "port", "localhost:5500", "1.2.3:5500", ":5500", "5500x"})
        EXPECT_FALSE(parse_link_address(bad)) << bad;
}

}  // namespace
}  // namespace orrin::flightgear
