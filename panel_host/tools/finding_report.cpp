/*
 * Prints findings in the order given and tells the caller whether any of them counts.
 */
#include "finding_report.h"

namespace orrin::host {

bool report_findings(const std::filesystem::path& cfg, const std::vector<PanelFinding>& findings,
                     std::optional<std::size_t> only_window, std::ostream& err) {
    bool counts = false;
    for (const PanelFinding& f : findings) {
        // Only a warning can become a note: a finding of another kind, or one tied to no window,
        // counts even when a single window is drawn.
        const bool note =
            only_window && f.window && *f.window != *only_window && f.kind == FindingKind::warning;
        err << "orrin-host: " << (note ? "note: " : "") << finding_text(cfg.string(), f) << '\n';
        counts = counts || !note;
    }
    return counts;
}

}  // namespace orrin::host
