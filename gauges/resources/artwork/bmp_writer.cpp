/*
 * Turns an image into the bytes of an uncompressed Windows bitmap, 8-bit with a palette or 24-bit,
 * and stores them at a path. The whole file is built in one byte vector: headers, then the colour
 * table if there is one, then the rows from bottom to top. For 8 bits, a palette is first computed
 * from the same image and then looked up for each pixel. Exact black keeps entry 0 to itself, so
 * no other colour can merge with it.
 */
#include "bmp_writer.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace orrin::artwork {
namespace {

// Low byte first, as the bitmap format requires on any host.
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low byte first: 1078 (0x436) goes out as 36 04 00 00.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A palette of at most 256 colours: exact black first, then the most used
// colours of a 5-bit-per-channel histogram, each the mean of its bin.
struct Palette {
    // Entry 0 is black; the rest follow in falling order of pixel count.
    std::vector<QRgb> colours;
    std::vector<uint8_t> bin_index;  // 32768 bins -> palette entry

    // Keeps the top five bits of each channel, red highest: 255, 128, 0 gives 31, 16, 0 and so bin
    // 32256.
    static int bin(QRgb c) {
        return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
    }

    explicit Palette(const QImage& image) : bin_index(32768, 0) {
        struct Sum {
            uint64_t r = 0, g = 0, b = 0, n = 0;
        };
        std::vector<Sum> sums(32768);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Format_RGB32 pixels carry 0xff in the top byte, which must go before the
                // comparison with 0. Black is left out of the histogram because it has its own
                // entry.
                const QRgb c = line[x] & 0xffffff;
                if (c == 0) continue;
                Sum& s = sums[bin(c)];
                s.r += qRed(c);
                s.g += qGreen(c);
                s.b += qBlue(c);
                ++s.n;
            }
        }
        std::vector<int> used;
        for (int i = 0; i < 32768; ++i)
            if (sums[i].n) used.push_back(i);
        std::sort(used.begin(), used.end(), [&](int a, int b) { return sums[a].n > sums[b].n; });
        // With black in front this makes at most 256 entries, so an index fits in a byte.
        if (used.size() > 255) used.resize(255);
        colours.push_back(qRgb(0, 0, 0));
        for (int i : used) {
            const Sum& s = sums[i];
            // The division truncates: one pixel of red 1 and one of blue 1 share bin 0 and average
            // to 0, 0, 0.
            int r = static_cast<int>(s.r / s.n), g = static_cast<int>(s.g / s.n),
                b = static_cast<int>(s.b / s.n);
            if (r == 0 && g == 0 && b == 0) b = 1;  // never the transparent colour
            colours.push_back(qRgb(r, g, b));
        }
        // Every bin maps to its nearest non-black entry.
        for (int i = 0; i < 32768; ++i) {
            // Bins without pixels keep 0. They are not looked up as long as index() is given
            // colours of the image the palette was built from.
            if (!sums[i].n) continue;
            // The centre of the bin stands for all its colours: bin 32256 gives 252, 132, 4.
            const int r = (i >> 10 & 31) * 8 + 4, g = (i >> 5 & 31) * 8 + 4, b = (i & 31) * 8 + 4;
            // Starts past black. A used bin means at least one entry exists beyond entry 0, so 1
            // is a valid index here.
            int best = 1;
            long best_distance = -1;
            for (std::size_t k = 1; k < colours.size(); ++k) {
                const long dr = qRed(colours[k]) - r, dg = qGreen(colours[k]) - g,
                           db = qBlue(colours[k]) - b;
                const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                // The strict comparison leaves a tie with the earlier entry, the one with at least
                // as many pixels.
                if (best_distance < 0 || d < best_distance) {
                    best_distance = d;
                    best = static_cast<int>(k);
                }
            }
            bin_index[i] = static_cast<uint8_t>(best);
        }
    }

    uint8_t index(QRgb c) const {
        c &= 0xffffff;
        return c == 0 ? 0 : bin_index[bin(c)];
    }
};

}  // namespace

// Returns false with the reason in error; on success error is left as it was. The depth is checked
// before the file is opened, so a rejected depth leaves an existing file untouched.
bool write_bmp(const QImage& source, int bits_per_pixel, const QString& path, QString& error) {
    if (bits_per_pixel != 8 && bits_per_pixel != 24) {
        error = "unsupported depth";
        return false;
    }
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes and are
    // stored as 16.
    const int row_bytes = ((width * bits_per_pixel / 8) + 3) & ~3;
    const int palette_entries = bits_per_pixel == 8 ? 256 : 0;
    // File header, info header and four bytes per palette entry: 1078 at 8 bits, 54 at 24.
    const uint32_t pixel_offset = 14 + 40 + palette_entries * 4;
    const uint32_t file_size = pixel_offset + static_cast<uint32_t>(row_bytes) * height;

    std::vector<uint8_t> out;
    out.reserve(file_size);
    out.push_back('B');
    out.push_back('M');
    put32(out, file_size);
    put32(out, 0);
    put32(out, pixel_offset);
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));  // positive: rows bottom-up
    put16(out, 1);
    put16(out, static_cast<uint16_t>(bits_per_pixel));
    put32(out, 0);  // BI_RGB, uncompressed
    put32(out, static_cast<uint32_t>(row_bytes) * height);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, static_cast<uint32_t>(palette_entries));
    put32(out, 0);

    if (bits_per_pixel == 8) {
        const Palette palette(image);
        for (int i = 0; i < 256; ++i) {
            // The header announces 256 entries, so a shorter palette is filled up with black to
            // keep the pixels at pixel_offset.
            const QRgb c = i < static_cast<int>(palette.colours.size()) ? palette.colours[i] : 0;
            out.push_back(static_cast<uint8_t>(qBlue(c)));
            out.push_back(static_cast<uint8_t>(qGreen(c)));
            out.push_back(static_cast<uint8_t>(qRed(c)));
            out.push_back(0);
        }
        for (int y = height - 1; y >= 0; --y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) out.push_back(palette.index(line[x]));
            for (int pad = width; pad < row_bytes; ++pad) out.push_back(0);
        }
    } else {
        for (int y = height - 1; y >= 0; --y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                out.push_back(static_cast<uint8_t>(qBlue(line[x])));
                out.push_back(static_cast<uint8_t>(qGreen(line[x])));
                out.push_back(static_cast<uint8_t>(qRed(line[x])));
            }
            for (int pad = width * 3; pad < row_bytes; ++pad) out.push_back(0);
        }
    }

    QFile file(path);
    // Truncation empties an existing file at once, so a write that fails afterwards does not bring
    // the old contents back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = file.errorString();
        return false;
    }
    // A short write counts as a failure too.
    if (file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) !=
        static_cast<qint64>(out.size())) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace orrin::artwork
