// panel_session.h - everything the workbench does that is not a widget: one
// panel host with the simulator model attached, an aircraft's Panel.cfg, the
// sample flight on a clock that plays, pauses and scrubs, which windows are
// shown and where their gauges sit on the screen, what a point of the screen
// means to the mouse (area, cursor, tool tip), clicks with their repeat while
// held, and the last key events the module sent.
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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bitmap_store.h"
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

struct EventRecord {
    double flight_time_s = 0.0;
    host::KeyEvent event;
    std::string text;  // "0x10068 NAV1 standby whole up (1)"
};

class PanelSession {
   public:
    static constexpr std::size_t kRecentEvents = 40;

    // Loads the module and reads AIRCRAFT/Panel/Panel.cfg; when the aircraft
    // has a flights/ folder its first flight (by name) is loaded. Throws
    // host::HostError when the module, the Panel.cfg or its windows cannot be
    // used at all; lesser faults are listed by problems().
    PanelSession(const std::filesystem::path& module_file, const std::filesystem::path& aircraft,
                 const std::filesystem::path& bitmap_folder = {},
                 const host::ModuleOptions& module_options = {});
    ~PanelSession();

    host::PanelHost& host() { return *host_; }
    const render::PanelConfig& config() const { return config_; }

    // Lines of the Panel.cfg and gauges that could not be used, one per
    // line, "Panel.cfg line 12: ..."; empty when everything was used.
    const std::vector<std::string>& problems() const { return problems_; }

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
    void collect_events();
    bool refresh_windows();  // true when the shown set changed

    std::unique_ptr<host::PanelHost> host_;
    std::unique_ptr<render::BitmapStore> bitmaps_;
    render::PanelConfig config_;
    std::unique_ptr<render::PanelLayout> layout_;
    std::unique_ptr<render::PanelRenderer> renderer_;
    std::vector<std::string> problems_;
    std::vector<bool> shown_;  // which windows were shown when last looked

    std::optional<host::Scenario> flight_;
    std::filesystem::path flight_file_;
    double flight_time_s_ = 0.0;
    bool playing_ = false;

    ClickRepeater repeater_;
    std::optional<HeldClick> held_;
    std::deque<EventRecord> recent_events_;
    std::size_t event_count_ = 0;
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
