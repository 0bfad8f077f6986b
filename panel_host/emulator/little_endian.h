// little_endian.h - the 16- and 32-bit fields of a Windows file or of the
// 32-bit guest's memory, which store the low byte first.
#pragma once

#include <cstdint>

namespace orrin::host {

inline uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

inline uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace orrin::host
