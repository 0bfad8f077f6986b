/*
 * Turns bursts of file system events into one changed() signal. Each event restarts a single-shot
 * timer; when it runs out, settle() renews the watches, waits longer if a file is still fresh, and
 * compares time and size with the stamps kept from last time.
 */
#include "live_reload.h"

#include <chrono>

namespace orrin::workbench {
namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// The stamps are read from the stored paths, so the path members must stay declared before them.
// What is on disk now counts as already known.
LiveReload::LiveReload(std::filesystem::path panel_file, std::filesystem::path module_file,
                       int settle_ms, QObject* parent)
    : QObject(parent),
      panel_file_(std::move(panel_file)),
      module_file_(std::move(module_file)),
      settle_ms_(settle_ms),
      panel_stamp_(stamp(panel_file_)),
      module_stamp_(stamp(module_file_)) {
    settle_timer_.setSingleShot(true);
    connect(&settle_timer_, &QTimer::timeout, this, &LiveReload::settle);
    const auto changed_now = [this] { settle_timer_.start(settle_ms_); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed_now);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed_now);
    watch();
}

std::optional<LiveReload::Stamp> LiveReload::stamp(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    return Stamp{written, size};
}

std::optional<int64_t> LiveReload::written_ms_ago(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    const auto ago = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::filesystem::file_time_type::clock::now() - written);
    // Taken as an age, a time in the future would keep settle() waiting until the clock caught up.
    if (ago.count() < 0) return std::nullopt;
    return ago.count();
}

void LiveReload::watch() {
    // A file renamed over, or deleted and written again, is watched anew; a
    // path already watched is left as it is.
    for (const auto& file : {panel_file_, module_file_}) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec) && !watcher_.files().contains(q(file)))
            watcher_.addPath(q(file));
        const auto folder =
            file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
        // The folder's events are what tell of a missing file's return; settle() then calls this
        // again and watches the file itself.
        if (!watcher_.directories().contains(q(folder))) watcher_.addPath(q(folder));
    }
}

void LiveReload::settle() {
    watch();
    // With a settle time of 250, a file written 100 ms ago starts the timer for another 150 ms.
    // The stamps stay untouched until both files are quiet.
    for (const auto* file : {&panel_file_, &module_file_})
        if (const auto ago_ms = written_ms_ago(*file); ago_ms && *ago_ms < settle_ms_) {
            // Still being written: wait until it has been quiet long enough.
            settle_timer_.start(settle_ms_ - static_cast<int>(*ago_ms));
            return;
        }
    const auto panel_now = stamp(panel_file_);
    const auto module_now = stamp(module_file_);
    // A missing file has no stamp, so its going and its coming back both count as changes.
    const bool module_changed = module_now != module_stamp_;
    const bool panel_changed = panel_now != panel_stamp_;
    // Stored before the signal, so that a slot which leads back here does not find the same
    // difference again.
    panel_stamp_ = panel_now;
    module_stamp_ = module_now;
    if (module_changed || panel_changed) emit changed(module_changed);
}

}  // namespace orrin::workbench
