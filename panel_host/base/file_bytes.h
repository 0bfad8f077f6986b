// file_bytes.h - a whole file read at once: its size asked first and the
// bytes read in one call, as the module's bitmaps (50 MB of them) and
// Panel.cfg files are. A file that cannot be opened or read is nullopt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrin::host {

std::optional<std::vector<uint8_t>> read_file_bytes(const std::filesystem::path& file);
std::optional<std::string> read_file_text(const std::filesystem::path& file);

}  // namespace orrin::host
