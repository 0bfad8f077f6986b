/*
 * Loads a whole file into a vector or a string through one shared template, giving nullopt when
 * opening, sizing or reading fails.
 */
#include "file_bytes.h"

#include <fstream>

namespace orrin::host {
namespace {

// Container: a contiguous container of one-byte elements.
template <typename Container>
std::optional<Container> read_whole_file(const std::filesystem::path& file) {
    // Opened at its end, so that tellg gives the size; the seek back to 0 must come before the
    // read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    Container bytes(static_cast<std::size_t>(size), {});
    in.seekg(0);
    // A short read fails as a whole; an empty file reads zero bytes and succeeds.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> read_file_bytes(const std::filesystem::path& file) {
    return read_whole_file<std::vector<uint8_t>>(file);
}

std::optional<std::string> read_file_text(const std::filesystem::path& file) {
    return read_whole_file<std::string>(file);
}

}  // namespace orrin::host
