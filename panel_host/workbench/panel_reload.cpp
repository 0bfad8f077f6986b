#include "panel_reload.h"

#include <stdexcept>

#include "host_error.h"

namespace orrin::workbench {

PanelReload::PanelReload(std::filesystem::path module_file, std::filesystem::path panel_file)
    : module_file_(std::move(module_file)), panel_file_(std::move(panel_file)) {}

std::unique_ptr<render::PanelConfig> PanelReload::read_panel() const {
    auto config = std::make_unique<render::PanelConfig>();
    try {
        *config = render::read_panel_config(panel_file_);
    } catch (const std::runtime_error& e) {
        throw host::HostError(e.what());
    }
    const std::string file = panel_file_.string();
    if (config->unreadable)
        throw host::HostError(file + " line 1: " + config->problems.front().message);
    if (config->windows.empty()) throw host::HostError(file + " has no [WindowNN] sections");
    if (config->windows.front().width <= 0)
        throw host::HostError(file + ": the main panel [" + config->windows.front().section +
                              "] has no size_mm");
    return config;
}

std::filesystem::path PanelReload::copy_module() { return copies_.copy(module_file_); }

void PanelReload::now_running(const std::filesystem::path& copy) {
    if (!running_.empty() && running_ != copy) ModuleCopies::remove(running_);
    running_ = copy;
}

void PanelReload::discard(const std::filesystem::path& copy) { ModuleCopies::remove(copy); }

std::string PanelReload::naming_module(std::string message,
                                       const std::filesystem::path& copy) const {
    const std::string from = copy.string();
    const std::string to = module_file_.string();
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
    for (const render::PanelProblem& p : layout.problems())
        out.push_back("Panel.cfg line " + std::to_string(p.line) + ": " + p.message);
    return out;
}

}  // namespace orrin::workbench
