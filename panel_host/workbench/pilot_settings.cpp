/*
 * Remembers the pilot's choices by key and plays them into whichever host is passed in. Failures
 * come in one at a time, windows are read from the host's visible state, and keep_values copies
 * tokens and named variables whole, replacing its previous copy. restore_windows and give_to write
 * them back and leave the store unchanged.
 */
#include "pilot_settings.h"

namespace orrin::workbench {

void PilotSettings::set_failure(uint32_t key, bool active) {
    if (active)
        failures_.insert(key);
    else
        failures_.erase(key);
}

void PilotSettings::note_window_changes(const std::vector<host::WindowChange>& changes,
                                        const host::PanelHost& host) {
    for (const host::WindowChange& change : changes)
        windows_[change.ident] = host.window_visible(change.ident);
}

void PilotSettings::note_windows(const host::PanelConfig& config, const host::PanelHost& host) {
    // Entries noted earlier are refreshed and stay even when they match visible= again; the next
    // loop adds windows that differ from it.
    for (auto& [ident, shown] : windows_) shown = host.window_visible(ident);
    for (const host::PanelWindow& w : config.windows)
        if (const auto ident = w.numeric_ident())
            if (host.window_visible(*ident) != w.visible) windows_[*ident] = !w.visible;
}

void PilotSettings::restore_windows(host::PanelHost& host) const {
    for (const auto& [ident, shown] : windows_) host.set_window_visible(ident, shown);
}

std::optional<bool> PilotSettings::window(uint32_t ident) const {
    const auto it = windows_.find(ident);
    if (it == windows_.end()) return std::nullopt;
    return it->second;
}

void PilotSettings::keep_values(host::PanelHost& host) {
    tokens_ = host.tokens();
    named_.clear();
    for (const std::string& name : host.named().names())
        if (const auto value = host.named().value(name)) named_.emplace_back(name, *value);
}

void PilotSettings::give_to(host::PanelHost& host) const {
    for (const uint32_t key : failures_) host.set_failure(key, true);
    // keep_values fills both stores, so without tokens there are no names either.
    if (!tokens_) return;
    host.tokens() = *tokens_;
    for (const auto& [name, value] : named_) host.named().set(name, value);
}

}  // namespace orrin::workbench
