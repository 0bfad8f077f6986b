// flightgear_bench - the link to FlightGear, without FlightGear:
//   ReadAndMap      one packet of the committed capture read and mapped onto
//                   the tokens (goal: at most 20 us)
//   PacketToPanel   a packet sent to the workbench's session on this machine
//                   until the panel update that shows it is drawn: the
//                   session's tick (the stream read, every shown gauge
//                   updated) and the changed parts of the screen redrawn.
//                   The workbench runs that step as soon as a packet
//                   arrives, so this is the packet's way to the screen
//                   (goal: at most one workbench frame, 50 ms)
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "link_mapper.h"
#include "link_table.h"
#include "packet_reader.h"
#include "panel_session.h"
#include "ratio_report.h"
#include "workbench_window.h"

namespace {

using namespace orrin;

std::string capture_packet() {
    std::ifstream in(ORRIN_FLIGHTGEAR_CAPTURE, std::ios::binary);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last + "\n";
}

void ReadAndMap(benchmark::State& state) {
    const std::string packet = capture_packet();
    std::vector<double> fields(flightgear::link_layout().properties.size());
    host::TokenStore tokens;
    flightgear::LinkMapper mapper;
    double now = 0.0;
    for (auto _ : state) {
        if (flightgear::read_packet(packet, flightgear::link_layout().tag, fields) !=
            flightgear::PacketVerdict::good)
            state.SkipWithError("the capture's packet is not read");
        mapper.apply(fields, tokens, now += 0.03);
        benchmark::DoNotOptimize(tokens.number(61));
    }
}

// The sample aircraft's panel following a link on this machine, and a socket
// that sends it packets as FlightGear would.
struct Workbench {
    static constexpr uint16_t kPort = 45500;
    workbench::PanelSession session{ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT};
    int sender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    QImage screen;
    std::string packet = capture_packet();
    std::size_t airspeed_at = packet.find(",97.032516,");

    Workbench() {
        flightgear::LinkAddress address;
        address.stream_port = kPort;
        session.follow_flightgear(address);
        to.sin_family = AF_INET;
        to.sin_port = htons(kPort);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        screen = session.render();
    }
    ~Workbench() { close(sender); }

    // One packet, the airspeed moved, to the screen.
    bool send_and_show(int frame) {
        std::string p = packet;
        p.replace(airspeed_at, 11, "," + std::to_string(80 + frame % 40) + ".5,");
        sendto(sender, p.data(), p.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        session.tick(workbench::WorkbenchWindow::kUpdateIntervalMs / 1000.0);
        session.render_changes_into(screen);
        return session.host().tokens().number(61) == 80 + frame % 40 + 0.5;
    }
};

void PacketToPanel(benchmark::State& state) {
    static Workbench bench;
    int frame = 0;
    for (auto _ : state)
        if (!bench.send_and_show(++frame))
            state.SkipWithError("the packet did not reach the panel");
}

BENCHMARK(ReadAndMap)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(PacketToPanel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double read_us = reporter.median_s("ReadAndMap") * 1e6;
    const double frame_ms = workbench::WorkbenchWindow::kUpdateIntervalMs;
    const double panel_ms = reporter.median_s("PacketToPanel") * 1e3;
    std::printf("\nGoals (medians of the same run):\n");
    if (read_us >= 0)
        std::printf("  one packet read and mapped                %10.2f us  goal <= 20 us  %s\n",
                    read_us, read_us <= 20.0 ? "met" : "MISSED");
    if (panel_ms >= 0)
        std::printf(
            "  a packet's arrival to the panel drawn     %10.2f ms  goal <= %.0f ms (one frame)  "
            "%s\n",
            panel_ms, frame_ms, panel_ms <= frame_ms ? "met" : "MISSED");
    return 0;
}
