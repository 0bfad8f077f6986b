// pe_tables.h - the tables of a 32-bit DLL file that a loader walks: its
// exports, its imports and its base relocations, read from the file and
// checked (HostError when one is damaged).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pe_file.h"

namespace orrin::host {

struct PeExport {
    std::string name;
    uint32_t rva = 0;
};

// The exports with a name whose code or data lie in the image (those that
// forward to another DLL are left out).
std::vector<PeExport> pe_exports(const PeFile& file);

struct PeImport {
    std::string dll;       // "KERNEL32.dll", as the file spells it
    std::string function;  // empty for an import by ordinal
    uint16_t ordinal = 0;
    uint32_t slot_rva = 0;  // where the loader writes its address

    // "KERNEL32.dll!GetSystemTimeAsFileTime", or "KERNEL32.dll!#12".
    std::string name() const;
};

std::vector<PeImport> pe_imports(const PeFile& file);

// The RVA of every 32-bit address the base relocations fix.
std::vector<uint32_t> pe_relocations(const PeFile& file);

}  // namespace orrin::host
