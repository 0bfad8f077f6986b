// protocol_file.h - our generic-protocol file for FlightGear, written from
// the link table so that the stream and the reader never disagree.
//
// FlightGear looks for a protocol NAME in the Protocol folder of each of its
// data folders: its own, and every folder given with --data. The link's file
// therefore lives in a folder of ours (DIR/Protocol/orrin.xml, no root
// needed) and scripts/flightgear passes --data=DIR.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace orrin::flightgear {

// The protocol's name, as --generic=socket,out,HZ,HOST,PORT,udp,NAME gives it.
inline constexpr std::string_view kProtocolName = "orrin";

// The stream's rate, packets a second (FlightGear sends at most one a frame).
inline constexpr int kStreamHz = 30;

// The file's text: one line a packet, the layout's tag and then every
// property of the link table, separated by commas.
void write_protocol(std::ostream& out);

// Writes DIR/Protocol/orrin.xml (creating the folders); HostError when it cannot.
std::filesystem::path write_protocol_folder(const std::filesystem::path& data_dir);

}  // namespace orrin::flightgear
