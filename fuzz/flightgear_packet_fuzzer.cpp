// libFuzzer target: one datagram of FlightGear's stream through the link's
// packet reader and mapping table. A broken rule stops the run like a crash.
#include <cstdio>
#include <cstdlib>

#include "flightgear_packet_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (const auto broken = orrin::fuzz::run_flightgear_packet_input(data, size)) {
        std::fprintf(stderr, "flightgear_packet: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
