// render_support.h - what the render tests share: a QGuiApplication for the
// whole run, a temporary folder, bitmaps drawn into it, and pixel checks.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>

namespace orrin::test {

// A fresh empty folder under the system's temporary folder, of this test and process.
std::filesystem::path fresh_folder(const std::string& name);

// Writes a solid bitmap (width x height of colour) as <number in hex>.bmp.
void write_bitmap(const std::filesystem::path& folder, uint32_t number, int width, int height,
                  QColor colour);
void write_bitmap(const std::filesystem::path& folder, uint32_t number, const QImage& image);

// True when the pixel's colour is within a few levels of the colour.
bool near(QRgb pixel, QColor colour, int tolerance = 12);

}  // namespace orrin::test
