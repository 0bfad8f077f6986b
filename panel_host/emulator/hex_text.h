// hex_text.h - numbers of the file and of the guest's address space as they
// appear in messages: "0x1A2B" for offsets and fields, "0x00401A2B" for
// addresses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace orrin::host {

inline std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

inline std::string hex8(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

}  // namespace orrin::host
