// render_support.h - what the render tests share: a QGuiApplication for the
// whole run, a temporary folder, bitmaps drawn into it, and pixel checks.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orrin::test {

// A fresh empty folder under the system's temporary folder, of this test and process.
std::filesystem::path fresh_folder(const std::string& name);

// Writes a solid bitmap (width x height of colour) as <number in hex>.bmp.
void write_bitmap(const std::filesystem::path& folder, uint32_t number, int width, int height,
                  QColor colour);
void write_bitmap(const std::filesystem::path& folder, uint32_t number, const QImage& image);

// The faces of the fixture module's "Needles" gauge (its face, needle and
// knob) and "Mouse" gauge, in plain colours, as the render commands find them.
void write_fixture_bitmaps(const std::filesystem::path& folder);

// What a run of orrin-host printed, and its exit status (-1 when it did not
// exit by itself, for instance killed by a signal).
struct HostRun {
    int status = -1;
    std::string out, err;
};

// Runs orrin-host of this build with args, its output kept in folder; with a
// limit, its address space is held to that many bytes (RLIMIT_AS).
HostRun run_orrin_host(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       std::optional<unsigned long long> address_space_bytes = {});

// The whole file, or an empty string when it cannot be read.
std::string file_text(const std::filesystem::path& file);

// True when the pixel's colour is within a few levels of the colour.
bool near(QRgb pixel, QColor colour, int tolerance = 12);

}  // namespace orrin::test
