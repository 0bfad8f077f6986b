// placement_edits.h - gauges placed by hand, written into the Panel.cfg: the
// gauge's line gets its new numbers in place (gauge_line.h) and every other
// byte of the file stays. The file is written to a temporary file in its
// folder that is then renamed over it, so that nobody (the live reload
// included) ever reads half of it. Each write can be undone, the last first,
// as long as nobody else changed the file meanwhile.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gauge_line.h"
#include "panel_config.h"

namespace orrin::workbench {

// A gauge line as the running panel read it: its number in the file and
// what it said.
struct PlacedLine {
    int number = 0;
    GaugeLine gauge;
};
PlacedLine placed_line(const host::PanelGauge& gauge);

class PlacementEdits {
   public:
    static constexpr std::size_t kUndoSteps = 100;

    explicit PlacementEdits(std::filesystem::path panel_file);

    // Gives the line the numbers `to`. Empty when written; otherwise what
    // kept it from being written: the file cannot be read or written, or its
    // line is no longer the one the panel read (edited meanwhile, and not
    // read again yet), which is then left as it is.
    std::string place(const PlacedLine& line, const GaugeNumbers& to);

    bool can_undo() const { return !done_.empty(); }
    // Puts the file back as it was before the last place(). Empty when done;
    // otherwise why not. A file changed since by anyone else is left alone,
    // and nothing before that change can be undone any more.
    std::string undo();

    // The line as the file has it now, without its line ending (for the
    // clipboard); nothing when the file no longer has that gauge there.
    std::optional<std::string> text(const PlacedLine& line) const;

   private:
    struct Edit {
        std::string before, after;  // the whole file
    };

    std::optional<std::string> read(std::string& error) const;
    std::string write(const std::string& bytes) const;
    // Whether the file's line is the gauge line the panel read, or the one
    // the last edit wrote there.
    bool still_there(const std::string& file, const PlacedLine& line) const;

    std::filesystem::path panel_file_;
    std::vector<Edit> done_;
};

}  // namespace orrin::workbench
