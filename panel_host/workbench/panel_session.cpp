#include "panel_session.h"

#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "simulator_model.h"

namespace orrin::workbench {
namespace {

std::string event_text(const host::KeyEvent& event) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%05x", static_cast<unsigned>(event.id));
    std::string text = id;
    if (const host::SimulatorEvent* known = host::find_simulator_event(event.id))
        text += " " + std::string(known->name);
    else
        text += " (not answered)";
    return text + " (" + std::to_string(static_cast<int32_t>(event.value)) + ")";
}

std::optional<std::filesystem::path> first_flight(const std::filesystem::path& aircraft) {
    std::error_code ec;
    std::vector<std::filesystem::path> flights;
    for (const auto& entry : std::filesystem::directory_iterator(aircraft / "flights", ec))
        if (entry.path().extension() == ".flight") flights.push_back(entry.path());
    if (flights.empty()) return std::nullopt;
    return *std::min_element(flights.begin(), flights.end());
}

}  // namespace

// ---- click repeat ---------------------------------------------------------

void ClickRepeater::press(int64_t now_ms, bool repeats) {
    held_ = true;
    repeats_ = repeats;
    next_ms_ = now_ms + kFirstDelayMs;
}

int ClickRepeater::due(int64_t now_ms) {
    if (!held_ || !repeats_ || now_ms < next_ms_) return 0;
    const int64_t count = (now_ms - next_ms_) / kIntervalMs + 1;
    next_ms_ += count * kIntervalMs;
    // A stalled front end sends a few repeats, not a burst of hundreds.
    return static_cast<int>(std::min<int64_t>(count, 5));
}

// ---- the session ----------------------------------------------------------

PanelSession::PanelSession(const std::filesystem::path& module_file,
                           const std::filesystem::path& aircraft,
                           const std::filesystem::path& bitmap_folder,
                           const host::ModuleOptions& module_options) {
    const std::filesystem::path cfg = aircraft / "Panel" / "Panel.cfg";
    try {
        config_ = render::read_panel_config(cfg);
    } catch (const std::runtime_error& e) {
        throw host::HostError(e.what());
    }
    if (config_.unreadable)
        throw host::HostError(cfg.string() + " line 1: " + config_.problems.front().message);
    if (config_.windows.empty())
        throw host::HostError(cfg.string() + " has no [WindowNN] sections");
    if (config_.windows.front().width <= 0)
        throw host::HostError(cfg.string() + ": the main panel [" +
                              config_.windows.front().section + "] has no size_mm");

    host_ = std::make_unique<host::PanelHost>(module_file, module_options);
    host::attach_simulator_model(*host_);
    bitmaps_ = render::BitmapStore::for_module(host_->module(), bitmap_folder);
    layout_ = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, config_);
    renderer_ = std::make_unique<render::PanelRenderer>(*host_, *bitmaps_, *layout_);
    layout_->seed_windows();

    for (const render::PanelProblem& p : layout_->problems())
        problems_.push_back("Panel.cfg line " + std::to_string(p.line) + ": " + p.message);

    if (const auto flight = first_flight(aircraft)) {
        try {
            load_flight(*flight);
        } catch (const host::HostError& e) {
            problems_.push_back(e.what());
        }
    }
    refresh_windows();
}

PanelSession::~PanelSession() = default;

void PanelSession::load_flight(const std::filesystem::path& file) {
    flight_ = host::Scenario::load(file);
    flight_file_ = file;
    playing_ = false;
    seek(0.0);
}

std::string PanelSession::flight_note() const {
    return flight_ ? std::string(flight_->note_at(flight_time_s_)) : std::string();
}

void PanelSession::seek(double time_s) {
    if (!flight_) return;
    flight_time_s_ = std::clamp(time_s, 0.0, flight_->duration_s());
    flight_->apply(flight_time_s_, host_->tokens());
}

template <typename Drive>
bool PanelSession::driving(Drive drive) {
    if (host_->fault()) return false;
    try {
        drive();
        return true;
    } catch (const host::ModuleFault&) {
        playing_ = false;
        held_.reset();
        repeater_.release();
        return false;
    }
}

bool PanelSession::tick(double dt_s) {
    if (host_->fault()) return false;
    if (playing_ && flight_) {
        const double to_s = std::min(flight_time_s_ + dt_s, flight_->duration_s());
        flight_->apply_changes(flight_time_s_, to_s, host_->tokens());
        flight_time_s_ = to_s;
        if (to_s >= flight_->duration_s()) playing_ = false;
    }
    driving([&] {
        for (GAUGEHDR* gauge : layout_->shown_gauges()) host_->update(gauge);
    });
    collect_events();
    return refresh_windows();
}

void PanelSession::settle() {
    driving([&] {
        for (GAUGEHDR* gauge : layout_->shown_gauges()) host_->settle(gauge);
    });
    collect_events();
    refresh_windows();
}

bool PanelSession::window_shown(const render::PanelWindow& window) const {
    return layout_->shown(window);
}

bool PanelSession::refresh_windows() {
    host_->take_window_changes();  // the host already keeps the state
    std::vector<bool> shown = layout_->which_shown();
    if (shown == shown_) return false;
    shown_ = std::move(shown);
    return true;
}

QSize PanelSession::screen_size() const { return layout_->screen_size(); }

std::optional<GaugePoint> PanelSession::gauge_at(QPointF screen) const {
    // Later windows and later gauges are drawn over earlier ones.
    const std::vector<render::GaugeOnScreen> gauges = layout_->on_screen(screen_size());
    for (auto g = gauges.rbegin(); g != gauges.rend(); ++g) {
        if (!g->box.contains(screen) || !g->window.contains(screen)) continue;
        const QSize natural = g->placed->natural;
        const double gx = (screen.x() - g->box.x()) * natural.width() / g->box.width();
        const double gy = (screen.y() - g->box.y()) * natural.height() / g->box.height();
        return GaugePoint{g->placed->gauge, static_cast<int32_t>(std::floor(gx)),
                          static_cast<int32_t>(std::floor(gy))};
    }
    return std::nullopt;
}

std::optional<QPointF> PanelSession::screen_point(GAUGEHDR* gauge, QPointF gauge_pixel) const {
    for (const render::GaugeOnScreen& g : layout_->on_screen(screen_size()))
        if (g.placed->gauge == gauge) {
            const QSize natural = g.placed->natural;
            return g.box.topLeft() + QPointF(gauge_pixel.x() * g.box.width() / natural.width(),
                                             gauge_pixel.y() * g.box.height() / natural.height());
        }
    return std::nullopt;
}

std::optional<int32_t> PanelSession::cursor_at(QPointF screen) {
    const auto point = gauge_at(screen);
    if (!point) return std::nullopt;
    const host::MouseLayout& layout = host_->mouse_layout(point->gauge);
    const host::ClickArea* area =
        host::area_at(layout, point->x, point->y, ORRIN_MOUSE_LEFT | ORRIN_MOUSE_RIGHT);
    if (area == nullptr) return std::nullopt;
    return area->cursor;
}

std::optional<std::string> PanelSession::tooltip_at(QPointF screen) {
    const auto point = gauge_at(screen);
    if (!point) return std::nullopt;
    const host::HelpGroup* group =
        host::help_at(host_->mouse_layout(point->gauge), point->x, point->y);
    if (group == nullptr) return std::nullopt;
    if (group->tooltip != nullptr) return std::string(group->tooltip);
    return "Help id " + std::to_string(group->help_id);
}

host::ClickResult PanelSession::press(QPointF screen, host::MouseButton button, int64_t now_ms) {
    held_.reset();
    repeater_.release();
    const auto point = gauge_at(screen);
    if (!point) return {};
    host::ClickResult result;
    if (!driving([&] { result = host_->click(point->gauge, point->x, point->y, button); })) {
        collect_events();
        return result;
    }
    if (result.area != nullptr) {
        held_ = HeldClick{*point, result.area, button};
        repeater_.press(now_ms, (result.area->mouse_flags & ORRIN_MOUSE_REPEAT) != 0);
    }
    collect_events();
    refresh_windows();
    return result;
}

int PanelSession::repeat_due(int64_t now_ms) {
    if (!held_) return 0;
    const int count = repeater_.due(now_ms);
    // A fault while driving lets go of the button; the repeats stop there.
    const HeldClick held = *held_;
    const auto repeat = [&] {
        host_->click(held.point.gauge, *held.area, held.point.x, held.point.y, held.button);
    };
    for (int i = 0; i < count; ++i)
        if (!driving(repeat)) break;
    if (count > 0 && held_) {
        collect_events();
        // A repeat that closed the gauge's own window stops repeating.
        if (refresh_windows()) {
            const std::vector<GAUGEHDR*> shown = layout_->shown_gauges();
            if (std::find(shown.begin(), shown.end(), held_->point.gauge) == shown.end()) release();
        }
    }
    return count;
}

void PanelSession::collect_events() {
    for (const host::KeyEvent& e : host_->take_events()) {
        recent_events_.push_back({flight_time_s_, e, event_text(e)});
        ++event_count_;
        if (recent_events_.size() > kRecentEvents) recent_events_.pop_front();
    }
}

std::string problems_message(const std::vector<std::string>& problems) {
    if (problems.empty()) return {};
    std::string text = "Opened what could be used; these parts of the aircraft were left out:\n";
    for (const std::string& p : problems) text += "  " + p + "\n";
    return text;
}

// ---- frames of the flight -------------------------------------------------

std::vector<std::filesystem::path> render_flight_frames(PanelSession& session,
                                                        const std::filesystem::path& folder,
                                                        double every_s, double updates_per_s) {
    if (!session.has_flight()) throw host::HostError("the aircraft has no flight to render");
    if (!(every_s > 0.0) || !(updates_per_s > 0.0))
        throw host::HostError("frame and update intervals must be positive");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw host::HostError("cannot make " + folder.string() + ": " + ec.message());

    std::vector<std::filesystem::path> written;
    QImage screen(session.screen_size(), QImage::Format_ARGB32_Premultiplied);
    const double step_s = 1.0 / updates_per_s;
    session.seek(0.0);
    session.settle();
    session.set_playing(true);
    double next_frame_s = 0.0;
    for (;;) {
        if (session.flight_time_s() + 1e-9 >= next_frame_s ||
            session.flight_time_s() >= session.flight_duration_s()) {
            session.render_into(screen);
            char name[32];
            std::snprintf(name, sizeof name, "frame_%04zu.png", written.size());
            const std::filesystem::path file = folder / name;
            QImageWriter writer(QString::fromStdString(file.string()), "png");
            if (!writer.write(screen))
                throw host::HostError("cannot write " + file.string() + ": " +
                                      writer.errorString().toStdString());
            written.push_back(file);
            next_frame_s += every_s;
        }
        if (session.flight_time_s() >= session.flight_duration_s()) break;
        session.set_playing(true);
        session.tick(step_s);
    }
    session.set_playing(false);
    return written;
}

}  // namespace orrin::workbench
