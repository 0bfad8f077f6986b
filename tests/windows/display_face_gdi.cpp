// display_face_gdi FONT TABLE HOST_DRAWINGS - Windows' own text drawing and
// the display face, as the simulator meets them: the font file is registered
// for this process only, the face is asked for by its name with the string
// elements' weight and character set, and must be found as itself, not as a
// substitute. Each display text of TABLE is then drawn with DrawText into a
// 32-bit DIB and compared with the panel host's drawing of the same text in
// the same box (HOST_DRAWINGS/N.raw, written by host_drawings).
//
// Two rasterisers never agree to the pixel (grid fitting moves a stem by a
// pixel, one draws a little bolder): a pixel is ink when its red is above
// half, an ink pixel of one drawing is matched when the other has ink within
// one pixel of it, and the two drawings pass when the unmatched ink pixels of
// both are at most kUnmatchedShare of all their ink pixels and the ink's
// bounding boxes agree within kEdgePixels on every side.
// Every row prints its figures; the program ends 0 only when all pass.
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "display_text_table.h"

namespace {

constexpr double kUnmatchedShare = 0.02;
constexpr int kEdgePixels = 2;
constexpr double kTextHeightPerBox = 0.6;  // the panel host's text size for a box
constexpr COLORREF kAmber = RGB(255, 126, 0);

struct Ink {
    std::vector<bool> lit;
    int width = 0, height = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;

    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && lit[y * width + x];
    }
    // Ink at or next to (x, y).
    bool ink_around(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(x + dx, y + dy)) return true;
        return false;
    }
};

// The ink pixels of a that have no ink of b within one pixel.
int unmatched(const Ink& a, const Ink& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) count += a.at(x, y) && !b.ink_around(x, y);
    return count;
}

Ink ink_of(const uint32_t* pixels, int width, int height) {
    Ink ink;
    ink.width = width;
    ink.height = height;
    ink.lit.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool lit = ((pixels[y * width + x] >> 16) & 0xff) > 127;
            ink.lit[y * width + x] = lit;
            if (!lit) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// A memory device context drawing into a top-down 32-bit DIB.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old_bitmap = nullptr;
    uint32_t* pixels = nullptr;
    int width, height;

    Surface(int w, int h) : width(w), height(h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<uint32_t*>(bits);
        old_bitmap = SelectObject(dc, bitmap);
        std::fill(pixels, pixels + static_cast<size_t>(w) * h, 0u);
    }
    ~Surface() {
        SelectObject(dc, old_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// The display face at the given em height in pixels, as a string element asks
// for it: weight 400, character set 1.
HFONT display_face(int pixels) {
    LOGFONTW font{};
    font.lfHeight = -pixels;
    font.lfWeight = 400;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = ANTIALIASED_QUALITY;
    wcscpy(font.lfFaceName, L"U4_Q580_A");
    return CreateFontIndirectW(&font);
}

// Draws text with flags into a fresh surface; false when the face selected is
// not the display face itself.
bool draw(Surface& surface, int font_pixels, const std::string& text, UINT flags,
          std::wstring& face) {
    HFONT font = display_face(font_pixels);
    HGDIOBJ old_font = SelectObject(surface.dc, font);
    wchar_t name[LF_FACESIZE] = L"";
    GetTextFaceW(surface.dc, LF_FACESIZE, name);
    face = name;
    SetTextColor(surface.dc, kAmber);
    SetBkMode(surface.dc, TRANSPARENT);
    RECT box{0, 0, surface.width, surface.height};
    DrawTextA(surface.dc, text.c_str(), -1, &box, flags | DT_NOPREFIX);
    GdiFlush();
    SelectObject(surface.dc, old_font);
    DeleteObject(font);
    return face == L"U4_Q580_A";
}

std::string narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}

bool read_file(const std::wstring& path, std::string& bytes) {
    FILE* f = _wfopen(path.c_str(), L"rb");
    if (f == nullptr) return false;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    fclose(f);
    return true;
}

// "f" is the digit 4 followed by its decimal point, in the same cell: every
// ink pixel of "4" is matched in "f", and what "f" adds lies low and to the
// right of the 4's middle.
bool four_with_point() {
    Surface four(200, 120), f(200, 120);
    std::wstring face;
    draw(four, 80, "4", DT_LEFT | DT_TOP | DT_SINGLELINE, face);
    draw(f, 80, "f", DT_LEFT | DT_TOP | DT_SINGLELINE, face);
    const Ink a = ink_of(four.pixels, 200, 120), b = ink_of(f.pixels, 200, 120);
    int lost = 0, added = 0, added_elsewhere = 0;
    const int middle_x = (a.left + a.right) / 2, low_y = a.top + (a.bottom - a.top) * 3 / 4;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            lost += a.at(x, y) && !b.ink_around(x, y);
            if (b.at(x, y) && !a.ink_around(x, y)) {
                ++added;
                added_elsewhere += x < middle_x || y < low_y;
            }
        }
    std::printf("\"f\" against \"4\": %d ink pixels of the 4 unmatched, %d added, %d of them "
                "outside the lower right\n", lost, added, added_elsewhere);
    return a.count > 0 && lost == 0 && added >= 20 && added_elsewhere == 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: display_face_gdi FONT TABLE HOST_DRAWINGS\n");
        return 2;
    }
    if (AddFontResourceExW(argv[1], FR_PRIVATE, nullptr) == 0) {
        std::fprintf(stderr, "FAIL: the font file %s could not be registered\n",
                     narrow(argv[1]).c_str());
        return 1;
    }
    std::string table;
    if (!read_file(argv[2], table)) {
        std::fprintf(stderr, "FAIL: cannot read the table %s\n", narrow(argv[2]).c_str());
        return 1;
    }
    std::vector<orrin::test::DisplayTextRow> rows;
    try {
        std::istringstream in(table);
        rows = orrin::test::parse_display_texts(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "FAIL: %s\n", e.what());
        return 1;
    }

    bool all_pass = true;
    for (size_t n = 0; n < rows.size(); ++n) {
        const auto& row = rows[n];
        Surface surface(row.width, row.height);
        std::wstring face;
        const int font_pixels = std::max(1, static_cast<int>(row.height * kTextHeightPerBox));
        if (!draw(surface, font_pixels, row.text, row.flags, face)) {
            std::printf("FAIL: Windows chose the face \"%s\" for U4_Q580_A\n", narrow(face).c_str());
            return 1;
        }
        std::string host;
        const std::wstring host_path = std::wstring(argv[3]) + L"\\" + std::to_wstring(n) + L".raw";
        if (!read_file(host_path, host) ||
            host.size() != static_cast<size_t>(row.width) * row.height * 4) {
            std::printf("FAIL: no host drawing of row %zu (%s)\n", n, narrow(host_path).c_str());
            return 1;
        }
        const Ink gdi = ink_of(surface.pixels, row.width, row.height);
        const Ink ours = ink_of(reinterpret_cast<const uint32_t*>(host.data()), row.width, row.height);
        const int all_ink = gdi.count + ours.count;
        const int unmatched_ink = unmatched(gdi, ours) + unmatched(ours, gdi);
        const double share = all_ink ? double(unmatched_ink) / all_ink : 0.0;
        const int edge = std::max({std::abs(gdi.left - ours.left), std::abs(gdi.right - ours.right),
                                   std::abs(gdi.top - ours.top), std::abs(gdi.bottom - ours.bottom)});
        const bool pass = gdi.count > 0 && ours.count > 0 && share <= kUnmatchedShare &&
                          edge <= kEdgePixels;
        std::printf("%s 0x%02x %dx%d \"%s\": ink %d (Windows) %d (host), %.1f%% unmatched, "
                    "edges %d px apart\n",
                    pass ? "ok  " : "FAIL", row.flags, row.width, row.height, row.text.c_str(),
                    gdi.count, ours.count, share * 100, edge);
        all_pass = all_pass && pass;
    }
    if (!four_with_point()) {
        std::printf("FAIL: \"f\" does not draw as 4 with its decimal point\n");
        all_pass = false;
    }
    return all_pass ? 0 : 1;
}
