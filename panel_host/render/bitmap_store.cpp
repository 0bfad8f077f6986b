#include "bitmap_store.h"

#include <QString>

namespace orrin::render {

BitmapStore::BitmapStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

BitmapStore::BitmapStore(const host::GaugeModule& module)
    : folder_(module.file()), module_(&module) {}

std::unique_ptr<BitmapStore> BitmapStore::for_module(const host::GaugeModule& module,
                                                     const std::filesystem::path& folder) {
    if (!folder.empty()) return std::make_unique<BitmapStore>(folder);
    if (module.has_bitmap_resources()) return std::make_unique<BitmapStore>(module);
    return std::make_unique<BitmapStore>(default_folder(module.file()));
}

std::string BitmapStore::source() const {
    return module_ != nullptr ? "the resources of " + folder_.string() : folder_.string();
}

std::filesystem::path BitmapStore::default_folder(const std::filesystem::path& module_file) {
    return module_file.parent_path() / "bitmaps";
}

BitmapStore::Entry* BitmapStore::entry(uint32_t number) {
    if (const auto it = entries_.find(number); it != entries_.end()) return &it->second;
    if (missing_.count(number)) return nullptr;
    QImage image;
    if (module_ != nullptr) {
        if (const auto file = module_->bitmap_file(number))
            image.loadFromData(file->data(), static_cast<int>(file->size()), "BMP");
    } else {
        const auto path = folder_ / (QString::number(number, 16).toStdString() + ".bmp");
        image.load(QString::fromStdString(path.string()), "BMP");
    }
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
            const bool black = (t[x] & 0xffffff) == 0;
            if (black) t[x] = 0;
            m[x] = black ? 0 : 0xffffffffu;
        }
    }
    e.transparent = e.transparent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
