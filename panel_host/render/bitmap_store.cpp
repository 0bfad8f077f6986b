/*
 * Decodes numbered bitmaps on first request and keeps three premultiplied forms of each. The
 * public getters all go through entry(), which fills the cache or records the number as missing.
 */
#include "bitmap_store.h"

namespace orrin::render {

std::unique_ptr<BitmapStore> BitmapStore::for_module(const host::GaugeModule& module,
                                                     const std::filesystem::path& folder) {
    return std::make_unique<BitmapStore>(host::BitmapFiles::for_module(module, folder));
}

BitmapStore::Entry* BitmapStore::entry(uint32_t number) {
    if (const auto it = entries_.find(number); it != entries_.end()) return &it->second;
    // A failed number is not tried again, so a missing file costs one read rather than one per
    // frame.
    if (missing_.count(number)) return nullptr;
    QImage image;
    if (const auto file = files_.read(number))
        image.loadFromData(file->data(), static_cast<int>(file->size()), "BMP");
    if (image.isNull()) {
        missing_.insert(number);
        return nullptr;
    }
    Entry e;
    e.opaque = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    e.transparent = image.convertToFormat(QImage::Format_ARGB32);
    e.mask = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* t = reinterpret_cast<QRgb*>(e.transparent.scanLine(y));
        QRgb* m = reinterpret_cast<QRgb*>(e.mask.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the colour bits are compared, so the source's alpha plays no part; 0x010101
            // already counts as visible.
            const bool black = (t[x] & 0xffffff) == 0;
            if (black) t[x] = 0;
            m[x] = black ? 0 : 0xffffffffu;
        }
    }
    e.transparent = e.transparent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Map nodes do not move when others are added, so pointers handed out earlier stay valid; the
    // gauge renderer's caches use those addresses as keys.
    return &entries_.emplace(number, std::move(e)).first->second;
}

const QImage* BitmapStore::opaque(uint32_t number) {
    Entry* e = entry(number);
    return e ? &e->opaque : nullptr;
}

const QImage* BitmapStore::black_transparent(uint32_t number) {
    Entry* e = entry(number);
    return e ? &e->transparent : nullptr;
}

const QImage* BitmapStore::mask(uint32_t number) {
    Entry* e = entry(number);
    return e ? &e->mask : nullptr;
}

}  // namespace orrin::render
