/*
 * Finds one resource by walking three levels of directories: type, then id, then language. Each
 * lookup yields the offset, counted from the start of the tree, at which the next level is read.
 * The last level leads to a data entry, whose address is an RVA in the image instead. An absent
 * entry gives nothing, while a malformed tree refuses the file.
 */
#include "pe_resources.h"

#include "little_endian.h"

namespace orrin::host {

namespace {

constexpr uint32_t kDirectoryHeaderSize = 16;
constexpr uint32_t kEntrySize = 8;
constexpr uint32_t kDataEntrySize = 16;
constexpr uint32_t kHighBit = 0x80000000u;

struct Tree {
    const PeFile& file;
    PeDataDirectory where;

    // Reads size bytes at offset from the start of the tree, inside it.
    void read(uint32_t offset, void* out, uint32_t size) const {
        // Testing offset first keeps the subtraction from wrapping. In a tree of 100 bytes, 8
        // bytes at offset 96 are refused, since 8 > 4.
        if (offset > where.size || size > where.size - offset)
            file.refuse("damaged resource directory");
        file.read_image(where.rva + offset, out, size);
    }

    // The entry for numeric id in the directory at offset: its OffsetToData
    // field, or nothing.
    std::optional<uint32_t> find(uint32_t offset, uint32_t id) const {
        uint8_t header[kDirectoryHeaderSize];
        read(offset, header, sizeof header);
        const uint32_t named = le16(header + 12);
        const uint32_t numbered = le16(header + 14);
        // Both counts are 16 bits wide, so the product stays below 2^20. Named entries come first
        // and are skipped: with 2 named and 3 numbered, 40 bytes are read and entries 2 to 4
        // searched.
        std::vector<uint8_t> entries((named + numbered) * kEntrySize);
        read(offset + kDirectoryHeaderSize, entries.data(), static_cast<uint32_t>(entries.size()));
        for (uint32_t i = named; i < named + numbered; ++i) {
            const uint8_t* e = entries.data() + i * kEntrySize;
            const uint32_t name = le32(e);
            if (name == id) return le32(e + 4);
        }
        return std::nullopt;
    }

    std::optional<uint32_t> subdirectory(uint32_t offset, uint32_t id) const {
        const std::optional<uint32_t> entry = find(offset, id);
        if (!entry) return std::nullopt;
        if ((*entry & kHighBit) == 0) file.refuse("damaged resource directory");
        return *entry & ~kHighBit;
    }
};

}  // namespace

std::optional<std::vector<uint8_t>> find_resource(const PeFile& file, uint32_t type, uint32_t id,
                                                  uint16_t language) {
    const Tree tree{file, file.directory(PeDirectory::resources)};
    // Names are text and ids are below 0x10000: a larger number matches nothing.
    if (tree.where.size == 0 || type > 0xFFFF || id > 0xFFFF) return std::nullopt;
    const std::optional<uint32_t> names = tree.subdirectory(0, type);
    if (!names) return std::nullopt;
    const std::optional<uint32_t> languages = tree.subdirectory(*names, id);
    if (!languages) return std::nullopt;
    const std::optional<uint32_t> data = tree.find(*languages, language);
    if (!data) return std::nullopt;
    // The third level must end in a data entry, so the high bit, which marks a further directory,
    // means damage here.
    if ((*data & kHighBit) != 0) file.refuse("damaged resource directory");
    uint8_t entry[kDataEntrySize];
    tree.read(*data, entry, sizeof entry);
    const uint32_t rva = le32(entry);
    const uint32_t size = le32(entry + 4);
    // Checked before the buffer is made, so a damaged size cannot ask for more than the image
    // holds.
    if (rva > file.image_size() || size > file.image_size() - rva)
        file.refuse("resource data lies outside the image");
    std::vector<uint8_t> bytes(size);
    file.read_image(rva, bytes.data(), size);
    return bytes;
}

}  // namespace orrin::host
