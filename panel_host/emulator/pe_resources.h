// pe_resources.h - finds a resource of a DLL file by type, id and language.
//
// The resource tree is walked in the file on every lookup, so that a module
// with tens of megabytes of bitmaps loads without reading them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pe_file.h"

namespace orrin::host {

// The raw data of the resource with numeric type, id and language, or
// nothing; HostError when the resource tree of the file is damaged.
std::optional<std::vector<uint8_t>> find_resource(const PeFile& file, uint32_t type, uint32_t id,
                                                  uint16_t language);

}  // namespace orrin::host
