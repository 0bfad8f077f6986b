// panel_session.h - the workbench without widgets: one panel host with the
// simulator model attached, running an aircraft's Panel.cfg, and the windows
// it shows. The session drives the host (panel updates, clicks and their
// repeats) and stops driving it once the module faults; the rooms beside it
// hold the rest: the flight on its clock (flight_clock.h), what the mouse
// points at and the button held (panel_pointer.h), reading the panel and the
// module again (panel_reload.h) with what the pilot set (pilot_settings.h),
// and the key events the module sent (key_event_log.h).
//
// Screen units are those of the main panel (the first window's size_mm); a
// front end scales the screen to its own pixels and hands points back in
// screen units.
#pragma once

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bitmap_store.h"
#include "flight_clock.h"
#include "key_event_log.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_pointer.h"
#include "panel_reload.h"
#include "panel_renderer.h"
#include "pilot_settings.h"

namespace orrin::workbench {

class PanelSession {
   public:
    // Loads the module and reads AIRCRAFT/Panel/Panel.cfg; when the aircraft
    // has a flights/ folder its first flight (by name) is loaded. The radios
    // start on channels of their bands. Throws host::HostError when the
    // module, the Panel.cfg or its windows cannot be used at all; lesser
    // faults are listed by problems(). The module runs from a private copy,
    // so its file may be rebuilt meanwhile.
    PanelSession(const std::filesystem::path& module_file, const std::filesystem::path& aircraft,
                 const std::filesystem::path& bitmap_folder = {},
                 const host::ModuleOptions& module_options = {});
    ~PanelSession();

    host::PanelHost& host() { return *host_; }
    const host::PanelConfig& config() const { return *config_; }
    const std::filesystem::path& module_file() const { return reload_.module_file(); }
    const std::filesystem::path& panel_file() const { return reload_.panel_file(); }

    // Lines of the Panel.cfg and gauges that could not be used, one per
    // line, "Panel.cfg line 12: ..."; empty when everything was used.
    const std::vector<std::string>& problems() const { return problems_; }

    // ---- reading the panel again ----------------------------------------
    // Reads the Panel.cfg again, and loads the module afresh from its file
    // when module_changed, keeping the tokens, the named variables, the
    // failures, the flight's place and play state, and the windows the pilot
    // opened or closed, by ident for the whole session, also through panels
    // that lose the window and regain it (a window nobody touched follows
    // its Panel.cfg). A panel that PanelReload::refusals() refuses, or a
    // module that does not load, changes nothing the pilot sees: the last
    // good panel stays, and the text returned says what failed. Empty when
    // the new panel is in place. Throws host::HostError only when neither
    // the new module nor the one that ran before will load; the session is
    // then good for nothing but destroying.
    std::string reload(bool module_changed);

    // Sets a failure, and keeps it across module reloads.
    void set_failure(uint32_t key, bool active);

    // ---- the flight -----------------------------------------------------
    const FlightClock& flight() const { return flight_; }
    void load_flight(const std::filesystem::path& file);  // throws host::HostError
    void set_playing(bool playing) { flight_.set_playing(playing); }
    // Jumps to a time: every token of the flight takes its value there.
    void seek(double time_s) { flight_.seek(time_s, host_->tokens()); }

    // One step of the workbench clock: the flight moves on by dt_s while it
    // plays (only the tokens it changes), then every gauge shown gets one
    // panel update. Returns true when the set of shown windows changed.
    bool tick(double dt_s);

    // Runs panel updates of the shown gauges until their needles rest.
    void settle();

    // ---- windows and drawing --------------------------------------------
    QSize screen_size() const { return layout_->screen_size(); }
    bool window_shown(const host::PanelWindow& window) const { return layout_->shown(window); }
    // The Panel.cfg resolved against the module: what is drawn and clicked.
    const render::PanelLayout& layout() const { return *layout_; }
    void render_into(QImage& screen) { renderer_->render_into(screen); }
    // The next frame into the screen drawn last: only what changed.
    void render_changes_into(QImage& screen) { renderer_->render_changes_into(screen); }
    QImage render() { return renderer_->render(); }

    // ---- the mouse ------------------------------------------------------
    // What the screen's points mean to the mouse, for the layout shown now
    // (a reload brings a new one).
    PanelPointer& pointer() { return *pointer_; }
    // A button pressed at a screen point: the click goes through the gauge's
    // mouse list, and is repeated by repeat_due() while held when the area
    // asks for it. Returns what the click reached.
    host::ClickResult press(QPointF screen, host::MouseButton button, int64_t now_ms);
    void release() { pointer_->release(); }
    // Sends the repeats due by now_ms; returns how many were due.
    int repeat_due(int64_t now_ms);

    // ---- what the module did --------------------------------------------
    const KeyEventLog& events() const { return events_; }
    // What went wrong when the module faulted in a callback (named gauge,
    // element and callback). From then on the session stops driving it: no
    // more updates, clicks or repeats; the last picture stays.
    const std::optional<std::string>& fault() const { return host_->fault(); }

   private:
    // Runs drive unless the module has faulted; a fault stops the flight and
    // the held button. False when nothing ran or the module faulted.
    template <typename Drive>
    bool driving(Drive drive);

    void collect_events();
    bool refresh_windows();  // true when the shown set changed

    // A panel host on a copy of the module, with the simulator model and
    // what the pilot set, and its bitmaps.
    void start_host(const std::filesystem::path& copy);
    void stop_host();  // the drawing first, then the host
    // The config and its layout take over; the windows start as the
    // Panel.cfg says, but for those the pilot changed.
    void adopt(std::unique_ptr<host::PanelConfig> config,
               std::unique_ptr<render::PanelLayout> layout);
    std::string reload_module(std::unique_ptr<host::PanelConfig> config);

    std::filesystem::path bitmap_folder_;
    host::ModuleOptions module_options_;
    PanelReload reload_;
    PilotSettings pilot_;

    std::unique_ptr<host::PanelHost> host_;
    std::unique_ptr<render::BitmapStore> bitmaps_;
    std::unique_ptr<host::PanelConfig> config_;
    std::unique_ptr<render::PanelLayout> layout_;
    std::unique_ptr<render::PanelRenderer> renderer_;
    std::unique_ptr<PanelPointer> pointer_;
    std::vector<std::string> problems_;
    std::vector<bool> shown_;  // which windows were shown when last looked

    FlightClock flight_;
    KeyEventLog events_;
};

// The problems as one message for the user, or empty when there are none.
std::string problems_message(const std::vector<std::string>& problems);

// Renders the flight every every_s seconds into DIR/frame_NNNN.png (panel
// updates at updates_per_s between frames). Returns the files written.
std::vector<std::filesystem::path> render_flight_frames(PanelSession& session,
                                                        const std::filesystem::path& folder,
                                                        double every_s,
                                                        double updates_per_s = 18.0);

}  // namespace orrin::workbench
