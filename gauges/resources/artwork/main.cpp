// orrin_artwork OUT_DIR - draws every bitmap of the module and writes it as
// OUT_DIR/<number in hex>.bmp at the listed size and depth, then the resource
// script OUT_DIR/Orrin.rc that puts them all into the Windows module (type 2,
// language 1033), and OUT_DIR/bitmaps.stamp when everything was written.
// Exit status 1 when a scale's needle is not in the module's gauges, a bitmap
// has no drawing or a file cannot be written.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "art_table.h"
#include "bitmap_list.h"
#include "bmp_writer.h"
#include "needle_scales.h"

namespace {

using orrin::artwork::ArtTable;

QString file_name(uint32_t number) { return QString::number(number, 16) + ".bmp"; }

// True when every needle a printed scale is drawn from is in the module.
bool needles_found() {
    const auto& missing = orrin::artwork::missing_needles();
    for (const std::string& message : missing)
        std::fprintf(stderr, "orrin_artwork: %s\n", message.c_str());
    return missing.empty();
}

ArtTable every_drawing() {
    ArtTable art;
    orrin::artwork::add_flight_art(art);
    orrin::artwork::add_engine_art(art);
    orrin::artwork::add_switch_art(art);
    orrin::artwork::add_radio_art(art);
    orrin::artwork::add_window_art(art);
    return art;
}

// Draws one listed bitmap and writes it; false, with a message, when it has
// no drawing, comes out at another size or cannot be written.
bool write_bitmap(const ArtTable& art, const orrin::BitmapSpec& bitmap, const QDir& out) {
    const auto it = art.find(bitmap.number);
    if (it == art.end()) {
        std::fprintf(stderr, "orrin_artwork: no drawing for bitmap 0x%x\n", bitmap.number);
        return false;
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    it->second(image);
    QString error;
    if (image.width() != bitmap.width || image.height() != bitmap.height ||
        !orrin::artwork::write_bmp(image, bitmap.bits_per_pixel,
                                   out.filePath(file_name(bitmap.number)), error)) {
        std::fprintf(stderr, "orrin_artwork: bitmap 0x%x: %s\n", bitmap.number,
                     error.isEmpty() ? "drawn at the wrong size" : qPrintable(error));
        return false;
    }
    return true;
}

// A drawing under a number the module does not list is drawn for nobody;
// it is named, and the run goes on.
void report_unlisted(const ArtTable& art) {
    for (const auto& [number, drawing] : art)
        if (orrin::resources::find_bitmap(number) == nullptr)
            std::fprintf(stderr,
                         "orrin_artwork: drawing for 0x%x, which the module does not list\n",
                         number);
}

bool write_resource_script(const QDir& out) {
    QFile rc(out.filePath("Orrin.rc"));
    if (!rc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "orrin_artwork: cannot write Orrin.rc\n");
        return false;
    }
    QTextStream script(&rc);
    script << "// The bitmaps of Orrin.gau, written by orrin_artwork.\n";
    script << "LANGUAGE 0x09, 0x01  // English (United States), 1033\n";
    for (const auto& bitmap : orrin::resources::bitmap_list())
        script << bitmap.number << " BITMAP \"" << out.absoluteFilePath(file_name(bitmap.number))
               << "\"\n";
    return true;
}

bool write_stamp(const QDir& out) {
    QFile stamp(out.filePath("bitmaps.stamp"));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    stamp.write("ok\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orrin_artwork OUT_DIR\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "orrin_artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    if (!needles_found()) return 1;

    const ArtTable art = every_drawing();
    int failures = 0;
    for (const auto& bitmap : orrin::resources::bitmap_list())
        if (!write_bitmap(art, bitmap, out)) ++failures;
    report_unlisted(art);
    if (failures) return 1;

    return write_resource_script(out) && write_stamp(out) ? 0 : 1;
}
