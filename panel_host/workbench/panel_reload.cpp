/*
 * Keeps the two files a panel comes from and the module copy that now runs. The session asks for a
 * usable Panel.cfg and a fresh copy, then reports the copy with now_running() once it works or
 * discard() when it does not. A reload is refused when the layout made from the new files has
 * findings.
 */
#include "panel_reload.h"

#include "host_error.h"

namespace orrin::workbench {

PanelReload::PanelReload(std::filesystem::path module_file, std::filesystem::path panel_file)
    : module_file_(std::move(module_file)), panel_file_(std::move(panel_file)) {}

// The Panel.cfg, when it can be used at all: it has no error (it is
// readable text, has windows, and the main panel has a size).
std::unique_ptr<host::PanelConfig> PanelReload::read_panel() const {
    auto config = std::make_unique<host::PanelConfig>(host::read_panel_config(panel_file_));
    for (const host::PanelFinding& f : config->findings)
        if (f.kind == host::FindingKind::error)
            throw host::HostError(host::finding_text(panel_file_.string(), f));
    return config;
}

std::filesystem::path PanelReload::copy_module() { return copies_.copy(module_file_); }

void PanelReload::now_running(const std::filesystem::path& copy) {
    // Without the second test, reporting the same copy twice would delete the file that is
    // running.
    if (!running_.empty() && running_ != copy) ModuleCopies::remove(running_);
    running_ = copy;
}

void PanelReload::discard(const std::filesystem::path& copy) { ModuleCopies::remove(copy); }

std::string PanelReload::naming_module(std::string message,
                                       const std::filesystem::path& copy) const {
    const std::string from = copy.string();
    const std::string to = module_file_.string();
    // An empty path would match everywhere and the loop would not end. The search resumes after
    // the inserted name, so a module path that itself contains the copy's path is not replaced
    // again.
    for (std::size_t at = message.find(from); !from.empty() && at != std::string::npos;
         at = message.find(from, at + to.size()))
        message.replace(at, from.size(), to);
    return message;
}

std::vector<std::string> PanelReload::refusals(const render::PanelLayout& layout) {
    return panel_problems(layout);
}

std::string PanelReload::refused(const std::vector<std::string>& reasons) {
    std::string text = "The panel was not reloaded; the last good panel stays:\n";
    for (const std::string& r : reasons) text += "  " + r + "\n";
    return text;
}

std::vector<std::string> panel_problems(const render::PanelLayout& layout) {
    std::vector<std::string> out;
    for (const host::PanelFinding& f : layout.findings())
        out.push_back(host::finding_text("Panel.cfg", f));
    return out;
}

}  // namespace orrin::workbench
