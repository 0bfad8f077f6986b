/*
 * Turns three tables of a DLL image into plain lists: named exports, import slots and the
 * addresses to relocate. Each function finds its table through the data directory and reads it
 * through PeFile, so RVAs are resolved as in the loaded image but before any relocation. The
 * functions share no state and can be called in any order. Counts, indexes and block lengths from
 * the file are checked before they steer a loop or index a list.
 */
#include "pe_tables.h"

#include "little_endian.h"

namespace orrin::host {

namespace {

constexpr uint32_t kExportDirectorySize = 40;
constexpr uint32_t kImportDescriptorSize = 20;
constexpr uint32_t kImportByOrdinal = 0x80000000u;
constexpr uint32_t kMostEntries = 0x10000;
constexpr uint16_t kRelocationPadding = 0;
constexpr uint16_t kRelocationHighLow = 3;

}  // namespace

std::string PeImport::name() const {
    return dll + "!" + (function.empty() ? "#" + std::to_string(ordinal) : function);
}

std::vector<PeExport> pe_exports(const PeFile& file) {
    std::vector<PeExport> exports;
    const PeDataDirectory d = file.directory(PeDirectory::exports);
    if (d.size < kExportDirectorySize) return exports;
    uint8_t header[kExportDirectorySize];
    file.read_image(d.rva, header, sizeof header);
    const uint32_t function_count = le32(header + 20);
    const uint32_t name_count = le32(header + 24);
    // The cap bounds the lists made below and keeps the byte counts within 32 bits: uncapped, a
    // count of 0x40000001 times 4 would wrap to 4 and leave most of the list unread.
    if (function_count > kMostEntries || name_count > kMostEntries)
        file.refuse("damaged export table");
    std::vector<uint32_t> function_rvas(function_count);
    std::vector<uint32_t> name_rvas(name_count);
    std::vector<uint16_t> name_ordinals(name_count);
    file.read_image(le32(header + 28), function_rvas.data(), function_count * 4);
    file.read_image(le32(header + 32), name_rvas.data(), name_count * 4);
    file.read_image(le32(header + 36), name_ordinals.data(), name_count * 2);
    for (uint32_t i = 0; i < name_count; ++i) {
        // The ordinal table holds plain indexes into function_rvas, parallel to the names: name i
        // belongs to function name_ordinals[i]. Two names may share one function, and each then
        // gets its own export.
        if (name_ordinals[i] >= function_count) file.refuse("damaged export table");
        const uint32_t rva = function_rvas[name_ordinals[i]];
        // Zero is an unused slot; an address inside the export table
        // forwards to another DLL.
        if (rva == 0 || rva >= file.image_size() || (rva >= d.rva && rva - d.rva < d.size))
            continue;
        exports.push_back({file.read_image_string(name_rvas[i], 256), rva});
    }
    return exports;
}

std::vector<PeImport> pe_imports(const PeFile& file) {
    std::vector<PeImport> imports;
    const PeDataDirectory d = file.directory(PeDirectory::imports);
    if (d.size == 0) return imports;
    // The directory's size only tells whether there are imports. The walk ends at a descriptor
    // whose name and address table are both zero, or with a HostError once it leaves the image.
    for (uint32_t descriptor = d.rva;; descriptor += kImportDescriptorSize) {
        uint8_t fields[kImportDescriptorSize];
        file.read_image(descriptor, fields, sizeof fields);
        const uint32_t name_rva = le32(fields + 12);
        const uint32_t address_table = le32(fields + 16);
        // The lookup table names the imports; old linkers leave it out and
        // name them in the address table alone.
        const uint32_t lookup = le32(fields) != 0 ? le32(fields) : address_table;
        if (name_rva == 0 && address_table == 0) break;
        const std::string dll = file.read_image_string(name_rva, 256);
        for (uint32_t i = 0;; ++i) {
            if (i >= kMostEntries) file.refuse("damaged import table of " + dll);
            const uint32_t entry = file.read_image_u32(lookup + 4 * i);
            if (entry == 0) break;
            // The slot is in the address table even when the names come from the lookup table, as
            // both run in step: table 0x2000 and i = 3 give 0x200C. The sum is 64 bits wide so
            // that a large table address cannot wrap past the check.
            const uint64_t slot = uint64_t{address_table} + 4 * i;
            if (slot + 4 > file.image_size()) file.refuse("damaged import table of " + dll);
            PeImport import{dll, "", 0, static_cast<uint32_t>(slot)};
            // With the high bit set, the low 16 bits are the ordinal: 0x8000000C is ordinal 12,
            // shown as "#12". Otherwise the entry is the RVA of a two-byte hint followed by the
            // name.
            if ((entry & kImportByOrdinal) != 0)
                import.ordinal = static_cast<uint16_t>(entry);
            else
                import.function = file.read_image_string(entry + 2, 256);  // after the hint
            imports.push_back(std::move(import));
        }
    }
    return imports;
}

std::vector<uint32_t> pe_relocations(const PeFile& file) {
    std::vector<uint32_t> rvas;
    const PeDataDirectory d = file.directory(PeDirectory::base_relocations);
    std::vector<uint8_t> table(d.size);
    file.read_image(d.rva, table.data(), table.size());
    uint32_t offset = 0;
    while (d.size - offset >= 8) {
        const uint32_t page = le32(table.data() + offset);
        const uint32_t block = le32(table.data() + offset + 4);
        // A block counts its own 8-byte header, so a smaller length is damage, and a length of 0
        // would loop forever. The upper limit keeps offset within d.size, so the unsigned
        // subtraction in the loop condition cannot wrap.
        if (block < 8 || block > d.size - offset) file.refuse("damaged base relocations");
        for (uint32_t at = offset + 8; at + 2 <= offset + block; at += 2) {
            const auto entry = le16(table.data() + at);
            // The top 4 bits are the type and the low 12 the place in the page: 0x3010 on page
            // 0x1000 is type 3 at RVA 0x1010.
            const uint16_t type = entry >> 12;
            if (type == kRelocationPadding) continue;
            if (type != kRelocationHighLow)
                file.refuse("base relocation of type " + std::to_string(type) +
                            " is not supported");
            const uint64_t rva = uint64_t{page} + (entry & 0xFFFu);
            if (rva + 4 > file.image_size()) file.refuse("base relocation outside the image");
            rvas.push_back(static_cast<uint32_t>(rva));
        }
        offset += block;
    }
    return rvas;
}

}  // namespace orrin::host
