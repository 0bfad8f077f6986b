// bitmap_resource.h - a bitmap resource of a Windows DLL as the BMP file it
// was compiled from.
//
// The resource compiler stores a bitmap as its BMP file less the 14-byte file
// header: the info header, the colour table and the pixels. Putting a file
// header back in front, with the file's size and where its pixels start,
// gives a file that any BMP reader takes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orrin::host {

// The resource type of bitmaps (RT_BITMAP).
constexpr uint32_t kBitmapResourceType = 2;

// The BMP file of a bitmap resource's data; nothing when the data does not
// begin with an info header of at least 40 bytes, names more than 256
// colours, ends before its pixels would start, or is too large for a BMP
// file's 32-bit size.
std::optional<std::vector<uint8_t>> bmp_file_from_resource(std::span<const uint8_t> resource);

}  // namespace orrin::host
