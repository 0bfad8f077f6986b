// pilot_settings.h - what the pilot set that outlives a panel host: the
// failures, the pop-ups opened or closed by hand (kept by ident for the whole
// session), and the tokens and named variables of a host that goes so that
// the next one (a module loaded afresh) starts where it stopped.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "panel_config.h"
#include "panel_host.h"

namespace orrin::workbench {

class PilotSettings {
   public:
    void set_failure(uint32_t key, bool active);

    // Notes which windows the pilot opened or closed: each window a gauge
    // opened, closed or toggled (the host's window changes), and each window
    // of the Panel.cfg the host runs whose state differs from what the file
    // says. Once noted, a window keeps the state the pilot gave it, by
    // ident, for the whole session: through panels read later that lose the
    // window and panels that have it again.
    void note_window_changes(const std::vector<host::WindowChange>& changes,
                             const host::PanelHost& host);
    void note_windows(const host::PanelConfig& config, const host::PanelHost& host);
    // The windows noted take the state the pilot gave them (after the
    // Panel.cfg's own visible= has been applied).
    void restore_windows(host::PanelHost& host) const;
    // The state the pilot gave a window, nothing while it follows its
    // Panel.cfg.
    std::optional<bool> window(uint32_t ident) const;

    // Keeps the tokens and named variables of a host about to go.
    void keep_values(host::PanelHost& host);
    // A new host takes the failures, and the tokens and named variables kept.
    void give_to(host::PanelHost& host) const;

   private:
    std::set<uint32_t> failures_;
    std::map<uint32_t, bool> windows_;  // ident: shown
    std::optional<host::TokenStore> tokens_;
    std::vector<std::pair<std::string, int32_t>> named_;
};

}  // namespace orrin::workbench
