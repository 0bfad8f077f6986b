// check_module_bitmaps MODULE - reads the resource table of a Windows build
// of Orrin.gau (PE32 or PE32+) and checks that it holds every bitmap of the
// list as a resource of type 2 (RT_BITMAP), language 1033, with the listed
// width, height and bits per pixel, uncompressed, and no other bitmap.
// Prints each fault; exit status 0 when there is none, 1 otherwise.
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bitmap_list.h"
#include "file_bytes.h"

namespace {

constexpr uint32_t kBitmapType = 2;
constexpr uint32_t kEnglishUs = 1033;
// The top bit of a resource entry's fields. In the offset field it marks a further directory
// rather than data; in the name field it marks a string name rather than a number.
constexpr uint32_t kSubdirectory = 0x80000000u;

// The whole module file in memory. Reads go by file offset and give an empty optional past the
// end, so the parser can follow offsets from a damaged file.
struct Image {
    std::vector<uint8_t> bytes;

    std::optional<uint32_t> u32(std::size_t at) const {
        // The second test catches an offset so large that adding 4 wraps round to a small number
        // and would pass the first.
        if (at + 4 > bytes.size() || at + 4 < at) return std::nullopt;
        // Put together byte by byte as little-endian, so neither the host's byte order nor the
        // alignment of the offset matters.
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    }
    std::optional<uint16_t> u16(std::size_t at) const {
        if (at + 2 > bytes.size() || at + 2 < at) return std::nullopt;
        return uint16_t(bytes[at] | bytes[at + 1] << 8);
    }
};

struct Section {
    uint32_t virtual_address, virtual_size, raw_size, raw_offset;
};

struct Found {
    uint32_t language = 0;
    int32_t width = 0, height = 0;
    uint16_t bits = 0;
    uint32_t compression = 0;
};

// Walks from the PE headers through the section table to the three resource levels: type, name,
// language. It keeps a reference to the image, which has to outlive it, and read is meant for one
// call because sections_ is only added to.
class ResourceReader {
   public:
    explicit ResourceReader(const Image& image) : image_(image) {}

    bool read(std::multimap<uint32_t, Found>& bitmaps, std::string& error) {
        const auto pe = image_.u32(0x3c);
        // An empty result of the second read is unequal to the signature, so a header offset
        // beyond the file ends here as well.
        if (!pe || image_.u32(*pe) != 0x00004550u) return fail(error, "not a PE file");
        const std::size_t coff = *pe + 4;
        const auto section_count = image_.u16(coff + 2);
        const auto optional_size = image_.u16(coff + 16);
        const std::size_t optional = coff + 20;
        const auto magic = image_.u16(optional);
        if (!section_count || !optional_size || !magic) return fail(error, "truncated headers");
        // The data directories start 112 bytes into a PE32+ optional header and 96 into a PE32
        // one.
        const std::size_t directories = optional + (*magic == 0x20b ? 112 : 96);
        // Entry 2 is the resource directory. Each entry is 8 bytes, so in a PE32+ file its address
        // is at 112 + 16 = 128 in the optional header.
        const auto resource_rva = image_.u32(directories + 2 * 8);
        if (!resource_rva || *resource_rva == 0) return fail(error, "no resource directory");
        for (uint16_t i = 0; i < *section_count; ++i) {
            // The section table begins where the optional header's declared size ends, with 40
            // bytes to a section.
            const std::size_t s = optional + *optional_size + i * 40u;
            const auto va = image_.u32(s + 12), vs = image_.u32(s + 8), rs = image_.u32(s + 16),
                       ro = image_.u32(s + 20);
            if (!va || !vs || !rs || !ro) return fail(error, "truncated section table");
            sections_.push_back({*va, *vs, *rs, *ro});
        }
        // Needs the complete section table, so it can only follow the loop above.
        const auto root = offset_of(*resource_rva);
        if (!root) return fail(error, "resource directory outside every section");
        root_ = *root;
        return walk_types(bitmaps, error);
    }

   private:
    static bool fail(std::string& error, const char* what) {
        error = what;
        return false;
    }

    std::optional<std::size_t> offset_of(uint32_t rva) const {
        for (const Section& s : sections_)
            if (rva >= s.virtual_address &&
                rva - s.virtual_address < std::max(s.virtual_size, s.raw_size))
                return std::size_t(s.raw_offset) + (rva - s.virtual_address);
        return std::nullopt;
    }

    // The entries of the directory at offset (relative to the resource root).
    std::optional<std::vector<std::pair<uint32_t, uint32_t>>> entries(uint32_t offset) const {
        const std::size_t at = root_ + offset;
        // A directory has a 16-byte header, whose last four bytes count the named and the numbered
        // entries. The 8-byte entries follow, named ones first, and are read in one run.
        const auto named = image_.u16(at + 12), ids = image_.u16(at + 14);
        if (!named || !ids) return std::nullopt;
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (unsigned i = 0; i < unsigned(*named) + *ids; ++i) {
            const auto name = image_.u32(at + 16 + i * 8u), data = image_.u32(at + 20 + i * 8u);
            if (!name || !data) return std::nullopt;
            out.emplace_back(*name, *data);
        }
        return out;
    }

    bool walk_types(std::multimap<uint32_t, Found>& bitmaps, std::string& error) const {
        const auto types = entries(0);
        if (!types) return fail(error, "truncated resource directory");
        for (const auto& [type, type_dir] : *types) {
            if (type != kBitmapType || !(type_dir & kSubdirectory)) continue;
            const auto names = entries(type_dir & ~kSubdirectory);
            if (!names) return fail(error, "truncated bitmap directory");
            for (const auto& [name, name_dir] : *names) {
                if (!(name_dir & kSubdirectory))
                    return fail(error, "bitmap without a language directory");
                const auto languages = entries(name_dir & ~kSubdirectory);
                if (!languages) return fail(error, "truncated language directory");
                for (const auto& [language, data_entry] : *languages) {
                    Found found;
                    found.language = language;
                    // Directory offsets count from the resource root, but the address in a data
                    // entry is relative to the loaded image, so it has to go through offset_of.
                    const auto data_rva = image_.u32(root_ + data_entry);
                    const auto data = data_rva ? offset_of(*data_rva) : std::nullopt;
                    if (!data) return fail(error, "bitmap data outside every section");
                    // A bitmap resource starts directly with its info header, without the file
                    // header of a .bmp file: width at 4, height at 8, bits at 14, compression at
                    // 16.
                    const auto width = image_.u32(*data + 4), height = image_.u32(*data + 8);
                    const auto bits = image_.u16(*data + 14);
                    const auto compression = image_.u32(*data + 16);
                    if (!width || !height || !bits || !compression)
                        return fail(error, "truncated bitmap header");
                    found.width = static_cast<int32_t>(*width);
                    found.height = static_cast<int32_t>(*height);
                    found.bits = *bits;
                    found.compression = *compression;
                    // Bitmaps with a string name go under 0xffffffff, which no row uses, so main
                    // reports them as not in the list. A multimap keeps each language of one
                    // number.
                    bitmaps.emplace(name & kSubdirectory ? 0xffffffffu : name, found);
                }
            }
        }
        return true;
    }

    const Image& image_;
    std::vector<Section> sections_;
    std::size_t root_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_module_bitmaps MODULE\n");
        return 1;
    }
    std::optional<std::vector<uint8_t>> file = orrin::host::read_file_bytes(argv[1]);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    Image image{std::move(*file)};
    std::multimap<uint32_t, Found> bitmaps;
    std::string error;
    if (!ResourceReader(image).read(bitmaps, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }

    int faults = 0;
    for (const auto& bitmap : orrin::resources::bitmap_list()) {
        const auto [first, last] = bitmaps.equal_range(bitmap.number);
        if (first == last) {
            std::printf("bitmap 0x%x missing\n", bitmap.number);
            ++faults;
            continue;
        }
        // Checks each language version found, so a second copy in another language is a fault even
        // when the English one is right.
        for (auto it = first; it != last; ++it) {
            const Found& f = it->second;
            if (f.language != kEnglishUs || f.width != bitmap.width || f.height != bitmap.height ||
                f.bits != bitmap.bits_per_pixel || f.compression != 0) {
                std::printf(
                    "bitmap 0x%x: language %u, %d x %d, %u bits, compression %u; expected %u, %d x "
                    "%d, %d bits\n",
                    bitmap.number, f.language, f.width, f.height, f.bits, f.compression, kEnglishUs,
                    bitmap.width, bitmap.height, bitmap.bits_per_pixel);
                ++faults;
            }
        }
    }
    // The opposite direction: bitmaps in the module without a row in the list.
    for (const auto& [number, found] : bitmaps)
        if (orrin::resources::find_bitmap(number) == nullptr) {
            std::printf("bitmap 0x%x is not in the module's list\n", number);
            ++faults;
        }
    std::printf("%zu bitmaps checked, %d faults\n", orrin::resources::bitmap_list().size(), faults);
    return faults == 0 ? 0 : 1;
}
