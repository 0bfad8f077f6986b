/*
 * Records FlightGear's stream into a flight file, or writes the link's protocol file, and supplies
 * the address option and state line that other commands share. flightgear_command checks the
 * options and leaves recording to record, which waits for the stream, samples the tokens at a
 * fixed pace and writes the file after the loop ends. The link fills the token store and the
 * recorder reads it. The signal handler just sets a flag, which both loops test, so an interrupted
 * recording is still written out.
 */
#include "flightgear_command.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

#include "exit_status.h"
#include "flight_recorder.h"
#include "link_table.h"
#include "protocol_file.h"

namespace orrin::tools {
namespace {

using namespace std::chrono_literals;
using Clock = flightgear::FlightGearLink::Clock;

constexpr auto kSampleEvery = 100ms;  // ten samples a second into the recorder
constexpr double kShortestRecordingS = 0.1;
// 24 hours are 86400 s, or about 864000 samples at ten a second.
constexpr double kLongestRecordingS = 24 * 3600.0;

// Shared between the signal handler and the loops of record, so it has to be atomic and at
// namespace scope, where a plain handler function can reach it.
std::atomic<bool> interrupted{false};
extern "C" void stop_recording(int) { interrupted = true; }

// Each carried token of the link table as a track of the recording.
std::vector<flightgear::TrackSpec> tracks() {
    std::vector<flightgear::TrackSpec> specs;
    for (const flightgear::LinkRow& row : flightgear::link_rows()) {
        // Tokens the link does not carry would hold no FlightGear data, so they get no track.
        if (row.back == flightgear::Back::not_carried) continue;
        flightgear::TrackSpec spec{.token = row.token};
        // The row's unit text decides the notation: one that ends with "to BCD" has its values
        // marked for hex.
        const bool bcd = row.unit.ends_with("to BCD");
        // A row with resolution 0 keeps the default shape and tolerance of TrackSpec.
        if (row.resolution > 0.0) {
            spec.shape =
                row.hold.wraps ? flightgear::TrackShape::turn : flightgear::TrackShape::ramp;
            // Half a resolution step either way: a resolution of 0.5 gives a tolerance of 0.25.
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
    // gmtime_r fills the local struct, where gmtime would return storage shared by the whole
    // process.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// A [HOST:]PORT option's value; a UsageError naming the option otherwise.
flightgear::LinkAddress address_of(std::string_view option, const std::string& value) {
    const auto address = flightgear::parse_link_address(value);
    if (!address)
        throw host::UsageError(std::string(option) + " takes [HOST:]PORT (HOST a dotted IPv4 "
                               "address, PORT 1 to 65534), not " + value);
    return *address;
}

int record(const flightgear::LinkAddress& address, const std::string& file, double seconds,
           std::ostream& out, std::ostream& err) {
    // Tries the path before the wait, so that a file that cannot be written is reported now and
    // not after a long flight. Append mode creates a missing file but leaves the contents of an
    // existing one alone.
    std::ofstream check(file, std::ios::app);
    if (!check) throw host::HostError("cannot write " + file);
    check.close();

    host::TokenStore tokens;
    flightgear::FlightGearLink link(tokens, address);
    // Cleared before the handlers are installed; the other way round, a Ctrl+C arriving in between
    // would be wiped out.
    interrupted = false;
    std::signal(SIGINT, stop_recording);
    std::signal(SIGTERM, stop_recording);
    err << "orrin-host flightgear: waiting for FlightGear on " << address.text() << '\n';
    // Waits in slices of 250 ms, so a signal is noticed between two slices even if no packet
    // comes.
    while (!interrupted && !link.wait_for_stream(250ms)) {
    }
    if (interrupted) {
        err << "orrin-host flightgear: stopped before FlightGear sent anything; nothing recorded\n";
        return host::kExitLeftOut;
    }
    err << "orrin-host flightgear: recording";
    if (seconds > 0) err << " for " << seconds << " s";
    err << " (Ctrl+C stops)\n";
    flightgear::FlightRecorder recorder(tracks());
    const Clock::time_point start = Clock::now();
    bool lost = false;
    // The due time advances by 100 ms from the start, not from the moment of waking, so one late
    // sample does not shift those after it. After a stall the overdue samples follow without a
    // pause until the loop has caught up.
    for (Clock::time_point next = start; !interrupted; next += kSampleEvery) {
        std::this_thread::sleep_until(next);
        const Clock::time_point now = Clock::now();
        // Polls before sampling, so the recorder sees the tokens as the latest poll left them.
        link.poll(now);
        // Stays set once the stream was lost, so a gap still shows in the exit status when the
        // stream comes back.
        if (link.status(now).state == flightgear::LinkState::lost) lost = true;
        // The sample carries the time actually measured, not the planned one, so a delay does not
        // distort the recording.
        const double t = std::chrono::duration<double>(now - start).count();
        recorder.add(t, tokens);
        // Tested after the sample is added, so the recording reaches at least the length asked
        // for. With seconds at 0 only a signal ends the loop.
        if (seconds > 0 && t >= seconds) break;
    }
    const flightgear::LinkStatus status = link.status();
    // An earlier file at this path keeps its contents up to here, where it is emptied for the new
    // recording.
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
    // Closing flushes the buffer, and a full disk may show only then, so the stream is tested
    // after the close.
    flight.close();
    if (!flight) throw host::HostError("cannot write " + file);
    out << "orrin-host flightgear: " << recorder.duration_s() << " s (" << recorder.samples()
        << " samples of " << status.counts.good << " packets) in " << file << '\n';
    // The file is complete on disk by now; this status tells a script that the stream behind it
    // had faults.
    if (status.counts.bad() > 0 || lost) {
        err << "orrin-host flightgear: " << status.counts.bad() << " bad packets dropped"
            << (lost ? "; the stream stopped for a while, its last values held" : "") << '\n';
        return host::kExitLeftOut;
    }
    return host::kExitDone;
}

}  // namespace

// The last sentence spells out the number of kExitLeftOut, so the two have to change together.
const char* const kFlightGearUsage =
    "usage: orrin-host flightgear [--port [HOST:]PORT] --record FILE [--seconds S]\n"
    "       orrin-host flightgear --protocol DIR\n"
    "  --record  writes FlightGear's stream (on 127.0.0.1:5500 unless --port says otherwise)\n"
    "            as a flight file, from the first packet on, for S seconds or until Ctrl+C\n"
    "  --protocol  writes the link's protocol file DIR/Protocol/orrin.xml, for fgfs --data=DIR\n"
    "  A recording with bad packets dropped or the stream stopping for a while (or nothing\n"
    "  recorded) ends with exit status 3.\n";

const std::vector<host::OptionSpec> kFlightGearOptions = {
    {"--port", true}, {"--record", true}, {"--seconds", true}, {"--protocol", true}};

std::optional<flightgear::LinkAddress> flightgear_address(const host::CommandOptions& options) {
    if (!options.given(kFlightGearOption.name)) return std::nullopt;
    const std::optional<std::string> value = options.text(kFlightGearOption.name);
    // The bare option yields a default LinkAddress; only a written value is parsed and can throw.
    return value ? address_of(kFlightGearOption.name, *value) : flightgear::LinkAddress{};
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

int flightgear_command(const host::ModuleChoice&, const host::CommandOptions& options) {
    options.expect_words(0);
    const std::optional<std::string> protocol_dir = options.text("--protocol");
    const std::optional<std::string> record_file = options.text("--record");
    // Handled first, and refused together with any recording option, so that none of them is
    // silently ignored.
    if (protocol_dir) {
        if (record_file || options.given("--port") || options.given("--seconds"))
            throw host::UsageError("--protocol DIR stands alone");
        std::cout << flightgear::write_protocol_folder(*protocol_dir).string() << '\n';
        return host::kExitDone;
    }
    if (!record_file) throw host::UsageError("flightgear needs --record FILE or --protocol DIR");
    const std::optional<std::string> port = options.text("--port");
    const flightgear::LinkAddress address =
        port ? address_of("--port", *port) : flightgear::LinkAddress{};
    // The accepted range starts at 0.1, which leaves 0.0 free to mean no time limit.
    const double seconds = options.number("--seconds", kShortestRecordingS, kLongestRecordingS)
                               .value_or(0.0);
    return record(address, *record_file, seconds, std::cout, std::cerr);
}

}  // namespace orrin::tools
