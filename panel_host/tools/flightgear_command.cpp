#include "flightgear_command.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "flight_recorder.h"
#include "link_table.h"
#include "protocol_file.h"

namespace orrin::tools {
namespace {

using namespace std::chrono_literals;
using Clock = flightgear::FlightGearLink::Clock;

constexpr auto kSampleEvery = 100ms;  // ten samples a second into the recorder
constexpr double kLongestRecordingS = 24 * 3600.0;

std::atomic<bool> interrupted{false};
extern "C" void stop_recording(int) { interrupted = true; }

// Each carried token of the link table as a track of the recording.
std::vector<flightgear::TrackSpec> tracks() {
    std::vector<flightgear::TrackSpec> specs;
    for (const flightgear::LinkRow& row : flightgear::link_rows()) {
        if (row.back == flightgear::Back::not_carried) continue;
        flightgear::TrackSpec spec{.token = row.token};
        const bool bcd = row.unit.ends_with("to BCD");
        if (row.resolution > 0.0) {
            spec.shape =
                row.hold.wraps ? flightgear::TrackShape::turn : flightgear::TrackShape::ramp;
            spec.tolerance = row.resolution / 2.0;
        }
        spec.hex = bcd;
        spec.comment = std::string(row.properties[0]);
        specs.push_back(spec);
    }
    return specs;
}

std::string utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

int usage(std::ostream& err, const std::string& message) {
    err << "orrin-host flightgear: " << message << '\n' << kFlightGearUsage;
    return 2;
}

int record(const flightgear::LinkAddress& address, const std::string& file, double seconds,
           std::ostream& out, std::ostream& err) {
    std::ofstream check(file, std::ios::app);
    if (!check) return usage(err, "cannot write " + file);
    check.close();

    host::TokenStore tokens;
    flightgear::FlightGearLink link(tokens, address);
    interrupted = false;
    std::signal(SIGINT, stop_recording);
    std::signal(SIGTERM, stop_recording);
    err << "orrin-host flightgear: waiting for FlightGear on " << address.text() << '\n';
    while (!interrupted && !link.wait_for_stream(250ms)) {
    }
    if (interrupted) {
        err << "orrin-host flightgear: stopped before FlightGear sent anything; nothing recorded\n";
        return 3;
    }
    err << "orrin-host flightgear: recording";
    if (seconds > 0) err << " for " << seconds << " s";
    err << " (Ctrl+C stops)\n";
    flightgear::FlightRecorder recorder(tracks());
    const Clock::time_point start = Clock::now();
    bool lost = false;
    for (Clock::time_point next = start; !interrupted; next += kSampleEvery) {
        std::this_thread::sleep_until(next);
        const Clock::time_point now = Clock::now();
        link.poll(now);
        if (link.status(now).state == flightgear::LinkState::lost) lost = true;
        const double t = std::chrono::duration<double>(now - start).count();
        recorder.add(t, tokens);
        if (seconds > 0 && t >= seconds) break;
    }
    const flightgear::LinkStatus status = link.status();
    std::ofstream flight(file, std::ios::binary | std::ios::trunc);
    recorder.write(flight,
                   {"Recorded from FlightGear's stream on " + address.text() +
                        " by orrin-host flightgear, " + utc_now() + ".",
                    "Token values in the gauges' units, as the link table "
                    "(panel_host/flightgear/link_table.cpp)",
                    "makes them of FlightGear's properties; the comment of a token's first line "
                    "names its property.",
                    "Format: docs/scenario_format.md."},
                   "Recorded from FlightGear");
    flight.close();
    if (!flight) return usage(err, "cannot write " + file);
    out << "orrin-host flightgear: " << recorder.duration_s() << " s (" << recorder.samples()
        << " samples of " << status.counts.good << " packets) in " << file << '\n';
    if (status.counts.bad() > 0 || lost) {
        err << "orrin-host flightgear: " << status.counts.bad() << " bad packets dropped"
            << (lost ? "; the stream stopped for a while, its last values held" : "") << '\n';
        return 3;
    }
    return 0;
}

}  // namespace

const char* const kFlightGearUsage =
    "usage: orrin-host flightgear [--port [HOST:]PORT] --record FILE [--seconds S]\n"
    "       orrin-host flightgear --protocol DIR\n"
    "  --record  writes FlightGear's stream (on 127.0.0.1:5500 unless --port says otherwise)\n"
    "            as a flight file, from the first packet on, for S seconds or until Ctrl+C\n"
    "  --protocol  writes the link's protocol file DIR/Protocol/orrin.xml, for fgfs --data=DIR\n"
    "  exit status: 0 done, 2 bad usage or a file that cannot be written, 3 done with bad\n"
    "  packets dropped or the stream stopping for a while (or nothing recorded)\n";

std::optional<flightgear::LinkAddress> flightgear_option_address(const std::string& value) {
    if (value.empty()) return flightgear::LinkAddress{};
    return flightgear::parse_link_address(value);
}

host::JsonLine link_state_line(const flightgear::LinkStatus& status) {
    host::JsonLine line;
    line.text("link", flightgear::state_text(status));
    line.number("packets_per_second", status.packets_per_second);
    line.number("last_packet_age_s", status.last_packet_age_s);
    line.integer("good_packets", static_cast<int64_t>(status.counts.good));
    line.integer("bad_packets", static_cast<int64_t>(status.counts.bad()));
    line.integer("writes_sent", static_cast<int64_t>(status.writes_sent));
    line.integer("writes_failed", static_cast<int64_t>(status.writes_failed));
    return line;
}

int flightgear_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    flightgear::LinkAddress address;
    std::string record_file, protocol_dir;
    double seconds = 0.0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--port" && arg != "--record" && arg != "--seconds" && arg != "--protocol")
            return usage(err, "unknown option " + arg);
        if (i + 1 >= args.size()) return usage(err, "missing value after " + arg);
        const std::string& value = args[++i];
        if (arg == "--port") {
            const auto parsed = flightgear::parse_link_address(value);
            if (!parsed) return usage(err, "--port takes [HOST:]PORT, not " + value);
            address = *parsed;
        } else if (arg == "--record") {
            record_file = value;
        } else if (arg == "--protocol") {
            protocol_dir = value;
        } else {
            char* end = nullptr;
            seconds = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' ||
                !(seconds > 0.0 && seconds <= kLongestRecordingS))
                return usage(err, "--seconds takes a number of seconds above 0, not " + value);
        }
    }
    if (!protocol_dir.empty()) {
        if (!record_file.empty()) return usage(err, "--protocol and --record are two commands");
        out << flightgear::write_protocol_folder(protocol_dir).string() << '\n';
        return 0;
    }
    if (record_file.empty()) return usage(err, "flightgear needs --record FILE or --protocol DIR");
    return record(address, record_file, seconds, out, err);
}

}  // namespace orrin::tools
