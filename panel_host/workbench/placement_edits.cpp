/*
 * Rewrites one gauge line by reading the whole file, checking that the line is still the expected
 * one, and writing the whole file back. Each write leaves its before and after texts in done_,
 * which undo compares with the file and which still_there consults too. Nothing of the file is
 * cached between calls, so edits made elsewhere are noticed at the next one.
 */
#include "placement_edits.h"

#include <QSaveFile>

#include "file_bytes.h"

namespace orrin::workbench {

PlacedLine placed_line(const host::PanelGauge& gauge) {
    return {gauge.line, {gauge.module, gauge.name, {gauge.x, gauge.y, gauge.width, gauge.height}}};
}

PlacementEdits::PlacementEdits(std::filesystem::path panel_file)
    : panel_file_(std::move(panel_file)) {}

std::optional<std::string> PlacementEdits::read(std::string& error) const {
    std::optional<std::string> text = host::read_file_text(panel_file_);
    if (!text) error = "cannot read " + panel_file_.string();
    return text;
}

std::string PlacementEdits::write(const std::string& bytes) const {
    QSaveFile file(QString::fromStdString(panel_file_.string()));
    // The chain stops at the first failure; without a successful commit the QSaveFile drops its
    // temporary file and the panel file keeps its old bytes.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit())
        return "cannot write " + panel_file_.string() + ": " + file.errorString().toStdString();
    return {};
}

bool PlacementEdits::still_there(const std::string& file, const PlacedLine& line) const {
    const auto text = line_of(file, line.number);
    const auto gauge = text ? read_gauge_line(*text) : std::nullopt;
    if (!gauge || gauge->module != line.gauge.module || gauge->name != line.gauge.name)
        return false;
    // A second drag may come before the panel is read again and still carry the old numbers; they
    // are accepted if the file is exactly what the last edit wrote.
    return gauge->numbers == line.gauge.numbers || (!done_.empty() && done_.back().after == file);
}

std::string PlacementEdits::place(const PlacedLine& line, const GaugeNumbers& to) {
    std::string error;
    const auto before = read(error);
    if (!before) return error;
    const std::string where =
        panel_file_.filename().string() + " line " + std::to_string(line.number);
    if (!still_there(*before, line))
        return where +
               " is no longer the gauge line the panel was read with; the gauge was "
               "not moved (the panel is read again once the file is saved)";
    // The dereference relies on still_there having found this line in the same text.
    const auto rewritten = with_gauge_numbers(*line_of(*before, line.number), to);
    if (!rewritten) return where + " cannot take those numbers; the gauge was not moved";
    Edit edit{*before, with_line(*before, line.number, *rewritten)};
    // A drag that ends where it began succeeds without a write or an undo step.
    if (edit.after == edit.before) return {};
    if (error = write(edit.after); !error.empty()) return error;
    done_.push_back(std::move(edit));
    if (done_.size() > kUndoSteps) done_.erase(done_.begin());
    return {};
}

std::string PlacementEdits::undo() {
    if (done_.empty()) return "nothing to undo";
    std::string error;
    const auto now = read(error);
    if (!now) return error;
    // This also catches a change between two moves: undoing the later one brings that change back,
    // which then differs from the earlier move's after text.
    if (*now != done_.back().after) {
        done_.clear();
        return panel_file_.filename().string() +
               " was changed since the gauge was moved; it is left as it is";
    }
    // The step is dropped only after the write succeeds, so a failed undo can be tried again.
    if (error = write(done_.back().before); !error.empty()) return error;
    done_.pop_back();
    return {};
}

std::optional<std::string> PlacementEdits::text(const PlacedLine& line) const {
    std::string error;
    const auto file = read(error);
    if (!file || !still_there(*file, line)) return std::nullopt;
    std::string text(*line_of(*file, line.number));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace orrin::workbench
