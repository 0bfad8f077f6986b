// live_reload.h - watches the aircraft's Panel.cfg and the gauge module for a
// panel builder who edits one or rebuilds the other while the workbench runs.
//
// The files and their folders are watched: an editor that saves by writing a
// new file and renaming it over the old one leaves nothing of the old file
// to watch. A burst of changes (a save in steps, a linker writing the
// module) is answered once, when both files have been quiet for the settle
// time, and only for a file whose time or size did change. Quiet is judged
// by the files' own write times as well as by the watcher's events: a file
// written afresh is not watched until it is there, so its first writes send
// no event. A file ending without a final newline is as good as any other:
// editors write that.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace orrin::workbench {

class LiveReload : public QObject {
    Q_OBJECT
   public:
    static constexpr int kSettleMs = 250;

    LiveReload(std::filesystem::path panel_file, std::filesystem::path module_file,
               int settle_ms = kSettleMs, QObject* parent = nullptr);

   signals:
    // The Panel.cfg or the module changed (module_changed: the module did).
    void changed(bool module_changed);

   private:
    // When a file was last written, and its size; nothing while it is missing.
    struct Stamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stamp(const std::filesystem::path& file);
    // How long ago the file was last written, in milliseconds; nothing while
    // it is missing, or written at a time still to come (a clock set apart).
    static std::optional<int64_t> written_ms_ago(const std::filesystem::path& file);

    void watch();
    void settle();

    std::filesystem::path panel_file_;
    std::filesystem::path module_file_;
    int settle_ms_;
    std::optional<Stamp> panel_stamp_;
    std::optional<Stamp> module_stamp_;
    QFileSystemWatcher watcher_;
    QTimer settle_timer_;
};

}  // namespace orrin::workbench
