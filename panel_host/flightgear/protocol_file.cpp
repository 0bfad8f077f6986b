/*
 * Turns the link table's layout into the XML that tells FlightGear what to send, and puts it in
 * the folder FlightGear searches. write_protocol only formats to a stream; write_protocol_folder
 * makes the folder, calls it and reports failures as HostError.
 */
#include "protocol_file.h"

#include <fstream>
#include <string>

#include "host_error.h"
#include "link_table.h"

namespace orrin::flightgear {
void write_protocol(std::ostream& out) {
    const LinkLayout& layout = link_layout();
    out << "<?xml version=\"1.0\"?>\n"
           "<!-- The Orrin panel's link, written by orrin-host from the link's mapping table.\n"
           "     One line a packet: the layout's tag, then each property. -->\n"
           "<PropertyList>\n"
           " <generic>\n"
           "  <output>\n"
           "   <binary_mode>false</binary_mode>\n"
           "   <line_separator>newline</line_separator>\n"
           "   <var_separator>,</var_separator>\n"
        << "   <chunk><name>layout</name><format>" << layout.tag << "</format></chunk>\n";
    // Every value as a decimal number: FlightGear prints its bools and
    // whole numbers that way too when asked for a float.
    for (std::string_view property : layout.properties)
        out << "   <chunk><node>" << property
            << "</node><type>float</type><format>%.6f</format></chunk>\n";
    out << "  </output>\n"
           " </generic>\n"
           "</PropertyList>\n";
}

std::filesystem::path write_protocol_folder(const std::filesystem::path& data_dir) {
    const std::filesystem::path folder = data_dir / "Protocol";
    const std::filesystem::path file = folder / (std::string(kProtocolName) + ".xml");
    std::error_code error;
    // With the error code passed in, a failure here does not throw; it is tested together with the
    // open below, so both give the same HostError. A folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    std::ofstream out(file, std::ios::binary);
    if (error || !out) throw host::HostError("cannot write " + file.string());
    write_protocol(out);
    // Closing flushes the buffer, so a full disk may only show now; the check must come after it.
    out.close();
    if (!out) throw host::HostError("cannot write " + file.string());
    return file;
}

}  // namespace orrin::flightgear
