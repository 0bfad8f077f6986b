// flightgear_packet_driver.h - what the FlightGear packet reader's fuzz
// target does with one input, kept apart from libFuzzer so that the link's
// tests replay the committed corpus through the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orrin::fuzz {

// One datagram of FlightGear's stream: read against the link's layout, and
// when it is good, mapped onto tokens, every one of which must be a number
// its gauge can show. Answers the rule the input broke, or nothing.
std::optional<std::string> run_flightgear_packet_input(const uint8_t* data, std::size_t size);

}  // namespace orrin::fuzz
