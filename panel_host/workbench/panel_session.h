// panel_session.h - everything the workbench does that is not a widget: one
// panel host with the simulator model attached, an aircraft's Panel.cfg, the
// sample flight on a clock that plays, pauses and scrubs, which windows are
// shown and where their gauges sit on the screen, what a point of the screen
// means to the mouse (area, cursor, tool tip), clicks with their repeat while
// held, and the last key events the module sent. It reads the Panel.cfg and
// the module again on request, keeping what the pilot set, and describes each
// gauge's click areas and what lies under the pointer.
//
// Screen units are those of the main panel (the first window's size_mm); a
// front end scales the screen to its own pixels and hands points back in
// screen units.
#pragma once

#include <QImage>
#include <QPointF>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "bitmap_store.h"
#include "flightgear_link.h"
#include "gauge_areas.h"
#include "module_copies.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "scenario_player.h"

namespace orrin::workbench {

// When a click on an area whose flags ask for it is repeated while the
// button stays down: first after kFirstDelayMs, then every kIntervalMs.
class ClickRepeater {
   public:
    static constexpr int64_t kFirstDelayMs = 400;
    static constexpr int64_t kIntervalMs = 100;

    void press(int64_t now_ms, bool repeats);
    void release() { held_ = false; }
    bool held() const { return held_; }

    // How many repeats are due by now_ms (and counts them as done).
    int due(int64_t now_ms);

   private:
    bool held_ = false;
    bool repeats_ = false;
    int64_t next_ms_ = 0;
};

// A screen point over a gauge, in that gauge's pixels.
struct GaugePoint {
    GAUGEHDR* gauge = nullptr;
    int32_t x = 0, y = 0;
};

// What lies under the pointer: the window and gauge, the pointer's place in
// the gauge's pixels and in the window's Panel.cfg units, and the click area
// there (null outside every area; it lasts until the next reload).
struct PointerInfo {
    std::string window;  // "Window01 (Radio Stack)"
    std::string gauge;   // as its Panel.cfg line names it
    GaugePoint point;
    QPointF panel_units;
    const host::AreaDescription* area = nullptr;
};

struct EventRecord {
    double flight_time_s = 0.0;
    host::KeyEvent event;
    std::string text;  // "0x10068 NAV1 standby whole up (1)"
};

class PanelSession {
   public:
    static constexpr std::size_t kRecentEvents = 40;

    // Loads the module and reads AIRCRAFT/Panel/Panel.cfg; when the aircraft
    // has a flights/ folder its first flight (by name) is loaded. The radios
    // start on channels of their bands. Throws host::HostError when the
    // module, the Panel.cfg or its windows cannot be used at all; lesser
    // faults are listed by problems(). The module runs from a private copy
    // (see module_copies.h), so its file may be rebuilt meanwhile.
    PanelSession(const std::filesystem::path& module_file, const std::filesystem::path& aircraft,
                 const std::filesystem::path& bitmap_folder = {},
                 const host::ModuleOptions& module_options = {});
    ~PanelSession();

    host::PanelHost& host() { return *host_; }
    const render::PanelConfig& config() const { return *config_; }
    const std::filesystem::path& module_file() const { return module_file_; }
    const std::filesystem::path& panel_file() const { return panel_file_; }

    // Lines of the Panel.cfg and gauges that could not be used, one per
    // line, "Panel.cfg line 12: ..."; empty when everything was used.
    const std::vector<std::string>& problems() const { return problems_; }

    // ---- reading the panel again ----------------------------------------
    // Reads the Panel.cfg again, and loads the module afresh from its file
    // when module_changed, keeping the tokens, the named variables, the
    // failures, the flight's place and play state, and the windows the pilot
    // opened or closed (a window nobody touched follows its Panel.cfg). A
    // panel that cannot be read or used whole (a line that cannot be read, a
    // gauge the module lacks, a module that does not load) changes nothing
    // the pilot sees: the last good panel stays, and the text returned says
    // what failed. Empty when the new panel is in place. Throws
    // host::HostError only when neither the new module nor the one that ran
    // before will load; the session is then good for nothing but destroying.
    std::string reload(bool module_changed);

    // Sets a failure, and keeps it across module reloads.
    void set_failure(uint32_t key, bool active);

    // ---- FlightGear as the simulator ---------------------------------------
    // From now on FlightGear's stream on address sets the tokens (before each
    // tick) instead of the flight, which is put away, and the model's answers
    // to key events go on to FlightGear. Until the first packet the aircraft
    // is unpowered. HostError when the address cannot be listened on.
    void follow_flightgear(const flightgear::LinkAddress& address);
    const flightgear::FlightGearLink* flightgear() const { return link_.get(); }

    // ---- the flight -----------------------------------------------------
    bool has_flight() const { return flight_.has_value(); }
    const std::filesystem::path& flight_file() const { return flight_file_; }
    void load_flight(const std::filesystem::path& file);  // throws host::HostError
    double flight_time_s() const { return flight_time_s_; }
    double flight_duration_s() const { return flight_ ? flight_->duration_s() : 0.0; }
    std::string flight_note() const;
    bool playing() const { return playing_; }
    void set_playing(bool playing) { playing_ = playing && has_flight(); }
    // Jumps to a time: every token of the flight takes its value there.
    void seek(double time_s);

    // One step of the workbench clock: the flight moves on by dt_s while it
    // plays (only the tokens it changes), then every gauge shown gets one
    // panel update. Returns true when the set of shown windows changed.
    bool tick(double dt_s);

    // Runs panel updates of the shown gauges until their needles rest.
    void settle();

    // ---- windows and drawing --------------------------------------------
    QSize screen_size() const;
    bool window_shown(const render::PanelWindow& window) const;
    // The Panel.cfg resolved against the module: what is drawn and clicked.
    const render::PanelLayout& layout() const { return *layout_; }
    void render_into(QImage& screen) { renderer_->render_into(screen); }
    // The next frame into the screen drawn last: only what changed.
    void render_changes_into(QImage& screen) { renderer_->render_changes_into(screen); }
    QImage render() { return renderer_->render(); }

    // ---- the mouse ------------------------------------------------------
    // The topmost gauge under a screen point, in its pixels.
    std::optional<GaugePoint> gauge_at(QPointF screen) const;
    // A gauge pixel of a placed gauge back on the screen (for tests and
    // front ends that point at a known area).
    std::optional<QPointF> screen_point(GAUGEHDR* gauge, QPointF gauge_pixel) const;

    // The cursor number of the area under the point (for the left or right
    // button), or nothing outside every area.
    std::optional<int32_t> cursor_at(QPointF screen);
    // The tool tip of the innermost help group under the point: its text,
    // or "Help id N" when it has only a help id.
    std::optional<std::string> tooltip_at(QPointF screen);

    // The click areas of a gauge, described once per loaded module.
    const std::vector<host::AreaDescription>& areas(GAUGEHDR* gauge);
    // The window, gauge and area under a screen point, or nothing outside
    // every gauge shown.
    std::optional<PointerInfo> pointer_at(QPointF screen);

    // A button pressed at a screen point: the click goes through the gauge's
    // mouse list, and is repeated by repeat_due() while held when the area
    // asks for it. Returns what the click reached.
    host::ClickResult press(QPointF screen, host::MouseButton button, int64_t now_ms);
    void release() { repeater_.release(); }
    // Sends the repeats due by now_ms; returns how many were sent.
    int repeat_due(int64_t now_ms);

    // ---- what the module did --------------------------------------------
    const std::deque<EventRecord>& recent_events() const { return recent_events_; }
    // What went wrong when the module faulted in a callback (named gauge,
    // element and callback). From then on the session stops driving it: no
    // more updates, clicks or repeats; the last picture stays.
    const std::optional<std::string>& fault() const { return host_->fault(); }
    std::size_t event_count() const { return event_count_; }  // since the session began

   private:
    // A button held down on an area: where, the area the press reached (its
    // repeats go there without looking it up again) and which button.
    struct HeldClick {
        GaugePoint point;
        const host::ClickArea* area = nullptr;
        host::MouseButton button = host::MouseButton::left;
    };

    // Runs drive unless the module has faulted; a fault stops the flight and
    // the held button. False when nothing ran or the module faulted.
    template <typename Drive>
    bool driving(Drive drive);
    // What a module reload carries from the old host to the new one.
    struct Carried {
        host::TokenStore tokens;
        std::vector<std::pair<std::string, int32_t>> named;
        std::map<uint32_t, bool> pilot_windows;  // ident: shown, where it differs from Panel.cfg
    };

    void collect_events();
    bool refresh_windows();  // true when the shown set changed
    // The topmost gauge shown under a screen point.
    std::optional<render::GaugeOnScreen> on_screen_at(QPointF screen) const;

    // The windows whose state differs from what the Panel.cfg says.
    std::map<uint32_t, bool> pilot_windows() const;
    Carried carry() const;
    // A panel host on a copy of the module, with the simulator model and
    // the carried state (none on the first load), and its bitmaps.
    void start_host(const std::filesystem::path& copy, const Carried* carried);
    void stop_host();  // the drawing first, then the host
    // The config and its layout take over; the windows start as the
    // Panel.cfg says, but for those the pilot changed.
    void adopt(std::unique_ptr<render::PanelConfig> config,
               std::unique_ptr<render::PanelLayout> layout,
               const std::map<uint32_t, bool>& pilot_windows);
    std::string reload_module(std::unique_ptr<render::PanelConfig> config);

    std::filesystem::path module_file_;
    std::filesystem::path panel_file_;
    std::filesystem::path bitmap_folder_;
    host::ModuleOptions module_options_;
    ModuleCopies copies_;
    std::filesystem::path loaded_copy_;  // the copy the host runs
    std::set<uint32_t> failures_;

    std::unique_ptr<host::PanelHost> host_;
    std::unique_ptr<render::BitmapStore> bitmaps_;
    std::unique_ptr<render::PanelConfig> config_;
    std::unique_ptr<render::PanelLayout> layout_;
    std::unique_ptr<render::PanelRenderer> renderer_;
    std::vector<std::string> problems_;
    std::vector<bool> shown_;  // which windows were shown when last looked

    std::unique_ptr<flightgear::FlightGearLink> link_;
    std::optional<host::Scenario> flight_;
    std::filesystem::path flight_file_;
    double flight_time_s_ = 0.0;
    bool playing_ = false;

    ClickRepeater repeater_;
    std::optional<HeldClick> held_;
    std::deque<EventRecord> recent_events_;
    std::size_t event_count_ = 0;
    std::unordered_map<const GAUGEHDR*, std::vector<host::AreaDescription>> areas_;
};

// The status line's text for what lies under the pointer: "Window01 (Radio
// Stack) | KX165A Navcom1 | area 4: COM1 standby whole up | gauge 340, 190 |
// Panel.cfg 512.0, 88.5".
std::string pointer_text(const PointerInfo& info);

// The problems as one message for the user, or empty when there are none.
std::string problems_message(const std::vector<std::string>& problems);

// Renders the flight every every_s seconds into DIR/frame_NNNN.png (panel
// updates at updates_per_s between frames). Returns the files written.
std::vector<std::filesystem::path> render_flight_frames(PanelSession& session,
                                                        const std::filesystem::path& folder,
                                                        double every_s,
                                                        double updates_per_s = 18.0);

}  // namespace orrin::workbench
