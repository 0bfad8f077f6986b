// host_drawings TABLE OUT_DIR - draws each display text of the table as the
// panel host draws a string element of the display face (amber on black, in
// its box, with its DrawText flags) and writes the pixels of row N to
// OUT_DIR/N.raw: width x height 32-bit pixels, blue, green, red, unused, rows
// from the top. The Windows side draws the same rows and compares.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include "display_text_table.h"
#include "gauge_renderer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: host_drawings TABLE OUT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const auto rows = orrin::test::read_display_texts(argv[1]);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const auto& row = rows[n];
            StringElement s{};
            s.box_width = row.width;
            s.box_height = row.height;
            s.foreground_color = 0x007eff;  // amber, as a Windows colour value
            s.background_color = 0;
            std::strncpy(s.font_face, "U4_Q580_A", sizeof s.font_face);
            s.font_weight = 400;
            s.char_set = 1;
            s.draw_text_flags = row.flags;
            QImage image(row.width, row.height, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            orrin::render::paint_string(painter, s, row.text);
            painter.end();
            const std::string path = std::string(argv[2]) + "/" + std::to_string(n) + ".raw";
            std::ofstream out(path, std::ios::binary);
            for (int y = 0; y < image.height(); ++y)
                out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
            if (!out) throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "host_drawings: %s\n", e.what());
        return 1;
    }
    return 0;
}
