/*
 * Lists a module's gauges with their pixel sizes and ready Panel.cfg lines, as JSON or as a table.
 * gauges_command collects one GaugeRow per gauge, taking sizes from the bitmap folder, and prints
 * the rows before it reports problems. A gauge without a size is still listed, but it turns the
 * exit status into kExitLeftOut and is explained on standard error.
 */
#include "gauges_command.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "bitmap_files.h"
#include "exit_status.h"
#include "json_line.h"
#include "panel_host.h"
#include "panel_placement.h"

namespace orrin::host {

const std::vector<OptionSpec> kGaugesOptions = {
    {"--text"},
    {"--bitmaps", true},
};

const char* const kGaugesUsage =
    "orrin-host gauges [--text] [--bitmaps DIR]\n"
    "  every gauge with its size in pixels, size_x_mm and a Panel.cfg line placing it at\n"
    "  that size, as JSON lines (--text: a table); DIR holds the bitmaps of a Linux module\n"
    "  (by default the folder \"bitmaps\" beside it)\n";

namespace {

// A row whose size is empty also has an empty panel_cfg; both printers test sized() before they
// use either.
struct GaugeRow {
    int index = 0;  // from 1, in the module's order
    std::string name;
    int32_t size_x_mm = 0;
    PixelSize size;  // empty when the background could not be read
    std::string panel_cfg;

    bool sized() const { return !size.empty(); }
};

// "gauge00=Orrin!Airspeed, 0, 0, 700, 700": numbered by the gauge's place in
// the module, so that the lines of every gauge make one window's list.
std::string panel_cfg_line(int index, const std::string& name, PixelSize size) {
    char key[24];
    // Panel.cfg keys count from 0, so index 1 gives gauge00. Two digits are a minimum: index 101
    // gives gauge100.
    std::snprintf(key, sizeof key, "gauge%02d=", index - 1);
    return key + std::string("Orrin!") + name + ", 0, 0, " + std::to_string(size.width) + ", " +
           std::to_string(size.height);
}

std::string json(const GaugeRow& row) {
    JsonLine line;
    line.integer("index", row.index).text("gauge", row.name);
    // Unknown values are written as null, not left out, so the lines all have the same fields.
    if (row.sized())
        line.integer("width", row.size.width).integer("height", row.size.height);
    else
        line.null("width").null("height");
    // Comes from the gauge header and not from a bitmap, so it is printed even when the pixel size
    // is unknown.
    line.integer("size_x_mm", row.size_x_mm);
    if (row.sized())
        line.text("panel_cfg", row.panel_cfg);
    else
        line.null("panel_cfg");
    return line.str();
}

void print_table(const std::vector<GaugeRow>& rows) {
    // Starts at the heading's length, so the column fits the heading even if the names are
    // shorter.
    std::size_t name_width = 5;  // "gauge"
    for (const GaugeRow& row : rows) name_width = std::max(name_width, row.name.size());
    const auto pad = [](std::string text, std::size_t width) {
        // A text longer than its column is left whole: the rest of that line moves right and
        // nothing is cut off.
        if (text.size() < width) text.append(width - text.size(), ' ');
        return text;
    };
    std::cout << pad("#", 4) << pad("gauge", name_width + 2) << pad("pixels", 13)
              << pad("size_x_mm", 11) << "Panel.cfg line\n";
    for (const GaugeRow& row : rows) {
        const std::string pixels = row.sized() ? std::to_string(row.size.width) + " x " +
                                                     std::to_string(row.size.height)
                                               : "?";
        std::cout << pad(std::to_string(row.index), 4) << pad(row.name, name_width + 2)
                  << pad(pixels, 13) << pad(std::to_string(row.size_x_mm), 11)
                  << (row.sized() ? row.panel_cfg : "-") << '\n';
    }
}

}  // namespace

int gauges_command(const ModuleChoice& module, const CommandOptions& options) {
    options.expect_words(0);
    PanelHost host(module.file, module.options);
    // An empty folder name stands for an option that was not given.
    const BitmapFiles files =
        BitmapFiles::for_module(host.module(), options.text("--bitmaps").value_or(""));
    const GaugeSizes sizes = gauge_sizes(files);

    std::vector<GaugeRow> rows;
    for (GAUGEHDR* g : host.gauges()) {
        GaugeRow row;
        // Taken before the row is added, so the first gauge gets 1. Gauges without a size use up a
        // number too: if the second has none, the lines are gauge00, gauge02 and so on.
        row.index = static_cast<int>(rows.size()) + 1;
        row.name = g->name != nullptr ? g->name : "";
        row.size_x_mm = g->size_x_mm;
        row.size = sizes.size_of(g);
        if (row.sized()) row.panel_cfg = panel_cfg_line(row.index, row.name, row.size);
        rows.push_back(std::move(row));
    }

    if (options.flag("--text"))
        print_table(rows);
    else
        for (const GaugeRow& row : rows) std::cout << json(row) << '\n';

    // One gauge without a size is enough to change the exit status, though the rows are already
    // printed.
    const bool left_out =
        std::any_of(rows.begin(), rows.end(), [](const GaugeRow& r) { return !r.sized(); });
    if (!left_out) return kExitDone;
    // Sends the rows out before the messages, so they come first when both streams go to the same
    // terminal.
    std::cout.flush();
    // Without the folder no gauge has a size: one line says where it looked.
    if (sizes.missing_folder) {
        std::cerr << missing_folder_text(*sizes.missing_folder) << '\n';
        return kExitLeftOut;
    }
    // The folder exists here, so the gauges lacking a background are named one by one.
    for (const GaugeRow& row : rows)
        if (!row.sized())
            std::cerr << "gauge \"" << row.name << "\": no background bitmap in " << files.source()
                      << ", so no size\n";
    return kExitLeftOut;
}

}  // namespace orrin::host
