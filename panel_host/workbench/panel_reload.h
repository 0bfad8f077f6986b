// panel_reload.h - reading the panel again while the workbench runs: the
// files it reads (the Panel.cfg, and the module through a private copy, so
// that its file may be rebuilt meanwhile while the last copy that loaded well
// stays to go back to), which Panel.cfg can be used at all, and the one rule
// that decides whether a panel read again takes the running one's place.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "module_copies.h"
#include "panel_config.h"
#include "panel_layout.h"

namespace orrin::workbench {

class PanelReload {
   public:
    PanelReload(std::filesystem::path module_file, std::filesystem::path panel_file);

    const std::filesystem::path& module_file() const { return module_file_; }
    const std::filesystem::path& panel_file() const { return panel_file_; }

    // The Panel.cfg, when it can be used at all: it can be read, has
    // windows, and the main panel has a size. Throws host::HostError saying
    // which it lacks.
    std::unique_ptr<host::PanelConfig> read_panel() const;

    // ---- the module -----------------------------------------------------
    // A new private copy of the module's file to load; throws
    // host::HostError naming the module's file.
    std::filesystem::path copy_module();
    // The copy that runs now (empty before the first).
    const std::filesystem::path& running_copy() const { return running_; }
    // The copy now runs; the one that ran before it is removed.
    void now_running(const std::filesystem::path& copy);
    // A copy that did not load well, removed.
    static void discard(const std::filesystem::path& copy);
    // A message about a copy, naming the module's own file instead.
    std::string naming_module(std::string message, const std::filesystem::path& copy) const;

    // ---- whether the new panel is taken ---------------------------------
    // What keeps a panel read again from taking the running one's place,
    // one line each ("Panel.cfg line 12: ..."); empty when it is taken. At
    // start the panel opens with what it can draw; on a reload every line
    // the layout reports keeps the last good panel.
    static std::vector<std::string> refusals(const render::PanelLayout& layout);
    // The message of a reload refused for these reasons.
    static std::string refused(const std::vector<std::string>& reasons);

   private:
    std::filesystem::path module_file_;
    std::filesystem::path panel_file_;
    ModuleCopies copies_;
    std::filesystem::path running_;
};

// Every line the layout reports (unreadable lines, windows without a size,
// gauges left out or misplaced, unknown keys), "Panel.cfg line 12: ...", in
// file order.
std::vector<std::string> panel_problems(const render::PanelLayout& layout);

}  // namespace orrin::workbench
