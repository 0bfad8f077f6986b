// bitmap_files.h - where a module's bitmaps are and the bytes of each, as BMP
// files: a folder of <number in hex>.bmp (the artwork generator's output, by
// default the "bitmaps" folder beside a Linux module), or the bitmap
// resources a Windows DLL carries. The renderer decodes them; the host reads
// a gauge's own size from the header alone, without Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "module_loader.h"
#include "panel_geometry.h"

namespace orrin::host {

class BitmapFiles {
   public:
    explicit BitmapFiles(std::filesystem::path folder);
    // The bitmaps the module carries as resources; the module outlives this.
    explicit BitmapFiles(const GaugeModule& module);

    // The bitmaps a module is drawn with: those of folder when one is given,
    // else the module's own resources when it has them, else the folder
    // beside it.
    static BitmapFiles for_module(const GaugeModule& module,
                                  const std::filesystem::path& folder = {});
    static std::filesystem::path default_folder(const std::filesystem::path& module_file);

    // The BMP file of that number; nothing when there is none.
    std::optional<std::vector<uint8_t>> read(uint32_t number) const;
    // Where the bitmaps are read from: the folder, or the module file.
    std::string source() const;
    // The folder the bitmaps are looked for in, when there is no such folder
    // (a Linux module copied without its bitmaps).
    std::optional<std::filesystem::path> missing_folder() const;

   private:
    std::filesystem::path folder_;         // or the module's file
    const GaugeModule* module_ = nullptr;  // reads resources when set
};

// What to say of a missing bitmaps folder: where the bitmaps were looked for.
std::string missing_folder_text(const std::filesystem::path& folder);

// The width and height a BMP file's header gives; empty when it is no BMP.
PixelSize bmp_size(const std::vector<uint8_t>& file);

}  // namespace orrin::host
