/*
 * Finds a module's bitmaps by number, as files in a folder or as resources of the module itself,
 * and reads a picture's size from its header. The source is fixed at construction: with module_
 * set every read goes to the module, and folder_ only names its file for messages. for_module
 * picks between the two, and bmp_size works on bytes such as read returns.
 */
#include "bitmap_files.h"

#include <cstdio>

#include "file_bytes.h"

namespace orrin::host {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kCoreHeaderBytes = 12;  // the old OS/2 header: 16-bit sizes

// Starts at the last byte, which is the highest: the bytes 36 04 give 0x0436. The caller makes
// sure that the bytes are there.
uint32_t little_endian(const std::vector<uint8_t>& bytes, std::size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

}  // namespace

BitmapFiles::BitmapFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

BitmapFiles::BitmapFiles(const GaugeModule& module) : folder_(module.file()), module_(&module) {}

BitmapFiles BitmapFiles::for_module(const GaugeModule& module,
                                    const std::filesystem::path& folder) {
    if (!folder.empty()) return BitmapFiles(folder);
    if (module.has_bitmap_resources()) return BitmapFiles(module);
    return BitmapFiles(default_folder(module.file()));
}

std::filesystem::path BitmapFiles::default_folder(const std::filesystem::path& module_file) {
    return module_file.parent_path() / "bitmaps";
}

std::optional<std::vector<uint8_t>> BitmapFiles::read(uint32_t number) const {
    if (module_ != nullptr) return module_->bitmap_file(number);
    char name[16];
    // Lowercase hex without leading zeros: number 26 is 1a.bmp. The longest name, eight digits and
    // the extension, fits the buffer.
    std::snprintf(name, sizeof name, "%x.bmp", static_cast<unsigned>(number));
    return read_file_bytes(folder_ / name);
}

std::string BitmapFiles::source() const {
    return module_ != nullptr ? "the resources of " + folder_.string() : folder_.string();
}

std::optional<std::filesystem::path> BitmapFiles::missing_folder() const {
    std::error_code ec;
    // With an error code is_directory does not throw; a folder that cannot be examined counts as
    // missing.
    if (module_ != nullptr || std::filesystem::is_directory(folder_, ec)) return std::nullopt;
    return folder_;
}

std::string missing_folder_text(const std::filesystem::path& folder) {
    return "no bitmaps folder at " + folder.string() +
           ": a Linux module's bitmaps are looked for in the folder \"bitmaps\" beside it";
}

PixelSize bmp_size(const std::vector<uint8_t>& file) {
    if (file.size() < kFileHeaderBytes + kCoreHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return {};
    const uint32_t header_bytes = little_endian(file, kFileHeaderBytes, 4);
    if (header_bytes == kCoreHeaderBytes)
        return {static_cast<int>(little_endian(file, 18, 2)),
                static_cast<int>(little_endian(file, 20, 2))};
    // A header length between the two known forms is refused, and the file must hold 40 header
    // bytes before bytes 18 to 25 are read as sizes.
    if (header_bytes < 40 || file.size() < kFileHeaderBytes + 40) return {};
    // Signed 32-bit sizes; a negative height is a picture stored top row first.
    const auto width = static_cast<int32_t>(little_endian(file, 18, 4));
    // Held in 64 bits so that the sign can be turned: -480 gives 480, while -2147483648 has no
    // positive int and is refused.
    const auto height = static_cast<int64_t>(static_cast<int32_t>(little_endian(file, 22, 4)));
    if (width <= 0 || height == 0 || height < -INT32_MAX) return {};
    return {width, static_cast<int>(height < 0 ? -height : height)};
}

}  // namespace orrin::host
