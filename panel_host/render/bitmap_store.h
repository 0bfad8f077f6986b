// bitmap_store.h - the module's bitmaps as the renderer draws them: decoded
// once from their BMP files (bitmap_files.h: a folder, by default the
// "bitmaps" folder beside the loaded module, or the bitmap resources of a
// Windows DLL), each kept as it is, with pure black made transparent, and as
// a mask.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "bitmap_files.h"
#include "module_loader.h"

namespace orrin::render {

class BitmapStore {
   public:
    explicit BitmapStore(host::BitmapFiles files) : files_(std::move(files)) {}
    explicit BitmapStore(std::filesystem::path folder) : files_(std::move(folder)) {}

    static std::filesystem::path default_folder(const std::filesystem::path& module_file) {
        return host::BitmapFiles::default_folder(module_file);
    }

    // The bitmaps a module is drawn with: those of folder when one is given,
    // else the module's own resources when it has them, else the folder
    // beside it.
    static std::unique_ptr<BitmapStore> for_module(const host::GaugeModule& module,
                                                   const std::filesystem::path& folder = {});

    // Null when the folder has no readable bitmap of that number.
    const QImage* opaque(uint32_t number);
    const QImage* black_transparent(uint32_t number);
    // Alpha 255 where the mask bitmap is not black, 0 where it is.
    const QImage* mask(uint32_t number);

    // Every number asked for that could not be read.
    const std::set<uint32_t>& missing() const { return missing_; }
    // Where the bitmaps are read from: the folder, or the module file.
    std::string source() const { return files_.source(); }
    const host::BitmapFiles& files() const { return files_; }

   private:
    struct Entry {
        QImage opaque, transparent, mask;
    };
    Entry* entry(uint32_t number);

    host::BitmapFiles files_;
    std::map<uint32_t, Entry> entries_;
    std::set<uint32_t> missing_;
};

}  // namespace orrin::render
