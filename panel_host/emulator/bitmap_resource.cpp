#include "bitmap_resource.h"

#include <cstdint>

#include "little_endian.h"

namespace orrin::host {

namespace {

// The fields of the info header (BITMAPINFOHEADER) that say where the pixels
// start. Later versions of the header keep these and add fields after them.
struct InfoHeader {
    static constexpr std::size_t kSize = 40;
    static constexpr std::size_t kHeaderSizeAt = 0;
    static constexpr std::size_t kBitsPerPixelAt = 14;
    static constexpr std::size_t kCompressionAt = 16;
    static constexpr std::size_t kColoursUsedAt = 32;

    uint32_t header_size = 0;     // bytes of the header itself, 40 or more
    uint16_t bits_per_pixel = 0;  // 1, 4, 8, 16, 24 or 32
    uint32_t compression = 0;
    uint32_t colours_used = 0;  // entries of the colour table; 0: as many as the bits allow
};

// Compression of 16- and 32-bit pixels through three colour masks, which in
// a 40-byte header follow it, before the colour table's place.
constexpr uint32_t kBitfieldsCompression = 3;
constexpr std::size_t kBitfieldsMasksSize = 3 * 4;
constexpr std::size_t kColourEntrySize = 4;  // RGBQUAD
constexpr uint32_t kMostColours = 256;

// The file header (BITMAPFILEHEADER) that the resource lacks.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kPixelsAt = 10;

InfoHeader read_info_header(std::span<const uint8_t> data) {
    InfoHeader header;
    header.header_size = le32(data.data() + InfoHeader::kHeaderSizeAt);
    header.bits_per_pixel = le16(data.data() + InfoHeader::kBitsPerPixelAt);
    header.compression = le32(data.data() + InfoHeader::kCompressionAt);
    header.colours_used = le32(data.data() + InfoHeader::kColoursUsedAt);
    return header;
}

void put_le32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::optional<std::vector<uint8_t>> bmp_file_from_resource(std::span<const uint8_t> resource) {
    if (resource.size() < InfoHeader::kSize) return std::nullopt;
    const InfoHeader info = read_info_header(resource);
    if (info.header_size < InfoHeader::kSize || info.header_size > resource.size())
        return std::nullopt;
    uint32_t colours = info.colours_used;
    if (colours == 0 && info.bits_per_pixel <= 8) colours = 1u << info.bits_per_pixel;
    if (colours > kMostColours) return std::nullopt;
    uint64_t pixels_at = kFileHeaderSize + uint64_t{info.header_size} + kColourEntrySize * colours;
    if (info.header_size == InfoHeader::kSize && info.compression == kBitfieldsCompression)
        pixels_at += kBitfieldsMasksSize;
    const uint64_t file_size = kFileHeaderSize + uint64_t{resource.size()};
    if (pixels_at > file_size || file_size > UINT32_MAX) return std::nullopt;

    std::vector<uint8_t> file(kFileHeaderSize);
    file[0] = 'B';
    file[1] = 'M';
    put_le32(file.data() + kFileSizeAt, static_cast<uint32_t>(file_size));
    put_le32(file.data() + kPixelsAt, static_cast<uint32_t>(pixels_at));
    file.insert(file.end(), resource.begin(), resource.end());
    return file;
}

}  // namespace orrin::host
