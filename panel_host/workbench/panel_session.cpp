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

// The Panel.cfg, when it can be used at all: it has windows, and the main
// panel has a size.
std::unique_ptr<render::PanelConfig> read_usable_config(const std::filesystem::path& cfg) {
    auto config = std::make_unique<render::PanelConfig>();
    try {
        *config = render::read_panel_config(cfg);
    } catch (const std::runtime_error& e) {
        throw host::HostError(e.what());
    }
    if (config->unreadable)
        throw host::HostError(cfg.string() + " line 1: " + config->problems.front().message);
    if (config->windows.empty())
        throw host::HostError(cfg.string() + " has no [WindowNN] sections");
    if (config->windows.front().width <= 0)
        throw host::HostError(cfg.string() + ": the main panel [" +
                              config->windows.front().section + "] has no size_mm");
    return config;
}

std::string line_problem(const render::PanelProblem& p) {
    return "Panel.cfg line " + std::to_string(p.line) + ": " + p.message;
}

// Every line the panel's layout reports (unreadable lines, windows without a
// size, gauges left out or misplaced, unknown keys), in file order. At start
// the panel opens with what it can draw; a reload is refused while any stands.
std::vector<std::string> panel_problems(const render::PanelLayout& layout) {
    std::vector<std::string> out;
    for (const render::PanelProblem& p : layout.problems()) out.push_back(line_problem(p));
    return out;
}

std::string reload_failed(const std::vector<std::string>& reasons) {
    std::string text = "The panel was not reloaded; the last good panel stays:\n";
    for (const std::string& r : reasons) text += "  " + r + "\n";
    return text;
}

// A message about the module's private copy, naming the module's own file.
std::string naming_module(std::string message, const std::filesystem::path& copy,
                          const std::filesystem::path& module_file) {
    const std::string from = copy.string();
    for (std::size_t at = message.find(from); !from.empty() && at != std::string::npos;
         at = message.find(from, at + module_file.string().size()))
        message.replace(at, from.size(), module_file.string());
    return message;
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
                           const host::ModuleOptions& module_options)
    : module_file_(module_file),
      panel_file_(aircraft / "Panel" / "Panel.cfg"),
      bitmap_folder_(bitmap_folder),
      module_options_(module_options) {
    std::unique_ptr<render::PanelConfig> config = read_usable_config(panel_file_);
    start_host(copies_.copy(module_file_), nullptr);
    host::set_start_state(host_->tokens());
    auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config);
    adopt(std::move(config), std::move(layout), {});

    if (const auto flight = first_flight(aircraft)) {
        try {
            load_flight(*flight);
        } catch (const host::HostError& e) {
            problems_.push_back(e.what());
        }
    }
    refresh_windows();
}

PanelSession::~PanelSession() { stop_host(); }

// ---- loading and reloading ------------------------------------------------

void PanelSession::start_host(const std::filesystem::path& copy, const Carried* carried) {
    try {
        host_ = std::make_unique<host::PanelHost>(copy, module_options_);
    } catch (const host::HostError& e) {
        throw host::HostError(naming_module(e.what(), copy, module_file_));
    }
    loaded_copy_ = copy;
    host::attach_simulator_model(*host_);
    if (link_) link_->answer_key_events(*host_);
    for (const uint32_t key : failures_) host_->set_failure(key, true);
    if (carried != nullptr) {
        host_->tokens() = carried->tokens;
        for (const auto& [name, value] : carried->named) host_->named().set(name, value);
    }
    // The module's bitmaps lie beside its file, not beside the copy.
    const bool own_folder = bitmap_folder_.empty() && !host_->module().has_bitmap_resources();
    bitmaps_ = render::BitmapStore::for_module(
        host_->module(),
        own_folder ? render::BitmapStore::default_folder(module_file_) : bitmap_folder_);
}

void PanelSession::stop_host() {
    if (link_) link_->release_host();
    held_.reset();
    repeater_.release();
    areas_.clear();
    renderer_.reset();
    layout_.reset();
    bitmaps_.reset();
    host_.reset();
}

std::map<uint32_t, bool> PanelSession::pilot_windows() const {
    std::map<uint32_t, bool> changed;
    if (!config_) return changed;
    for (const render::PanelWindow& w : config_->windows)
        if (const auto ident = w.numeric_ident())
            if (host_->window_visible(*ident) != w.visible)
                changed[*ident] = host_->window_visible(*ident);
    return changed;
}

PanelSession::Carried PanelSession::carry() const {
    Carried carried{host_->tokens(), {}, pilot_windows()};
    for (const std::string& name : host_->named().names())
        if (const auto value = host_->named().value(name)) carried.named.emplace_back(name, *value);
    return carried;
}

void PanelSession::adopt(std::unique_ptr<render::PanelConfig> config,
                         std::unique_ptr<render::PanelLayout> layout,
                         const std::map<uint32_t, bool>& pilot_windows) {
    held_.reset();
    repeater_.release();
    renderer_.reset();
    layout_ = std::move(layout);
    config_ = std::move(config);
    renderer_ = std::make_unique<render::PanelRenderer>(*host_, *bitmaps_, *layout_);
    layout_->seed_windows();
    for (const auto& [ident, shown] : pilot_windows) host_->set_window_visible(ident, shown);
    problems_ = panel_problems(*layout_);
    shown_.clear();
    refresh_windows();
}

std::string PanelSession::reload(bool module_changed) {
    std::unique_ptr<render::PanelConfig> config;
    try {
        config = read_usable_config(panel_file_);
    } catch (const host::HostError& e) {
        return reload_failed({e.what()});
    }
    collect_events();
    if (module_changed) return reload_module(std::move(config));
    auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config);
    if (const auto lines = panel_problems(*layout); !lines.empty())
        return reload_failed(lines);
    adopt(std::move(config), std::move(layout), pilot_windows());
    return {};
}

std::string PanelSession::reload_module(std::unique_ptr<render::PanelConfig> config) {
    std::filesystem::path copy;
    try {
        copy = copies_.copy(module_file_);
    } catch (const host::HostError& e) {
        return reload_failed({e.what()});
    }
    // One panel host at a time: the old one goes before the new one loads.
    const Carried carried = carry();
    const std::filesystem::path last_good = loaded_copy_;
    stop_host();
    std::vector<std::string> failure;
    try {
        start_host(copy, &carried);
        auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config);
        failure = panel_problems(*layout);
        if (failure.empty()) {
            adopt(std::move(config), std::move(layout), carried.pilot_windows);
            ModuleCopies::remove(last_good);
            return {};
        }
    } catch (const host::HostError& e) {
        failure = {e.what()};
    }
    // Back to the module and the panel that last worked.
    stop_host();
    ModuleCopies::remove(copy);
    try {
        start_host(last_good, &carried);
    } catch (const host::HostError& e) {
        throw host::HostError("the module could not be reloaded (" + failure.front() +
                              "), nor the one that ran before: " + e.what());
    }
    auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config_);
    adopt(std::move(config_), std::move(layout), carried.pilot_windows);
    return reload_failed(failure);
}

void PanelSession::set_failure(uint32_t key, bool active) {
    if (active)
        failures_.insert(key);
    else
        failures_.erase(key);
    host_->set_failure(key, active);
}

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

void PanelSession::follow_flightgear(const flightgear::LinkAddress& address) {
    link_ = std::make_unique<flightgear::FlightGearLink>(host_->tokens(), address);
    link_->answer_key_events(*host_);
    flight_.reset();
    flight_file_.clear();
    flight_time_s_ = 0.0;
    playing_ = false;
}

bool PanelSession::tick(double dt_s) {
    if (host_->fault()) return false;
    if (link_) link_->poll();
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

std::optional<render::GaugeOnScreen> PanelSession::on_screen_at(QPointF screen) const {
    // Later windows and later gauges are drawn over earlier ones.
    const std::vector<render::GaugeOnScreen> gauges = layout_->on_screen(screen_size());
    for (auto g = gauges.rbegin(); g != gauges.rend(); ++g)
        if (g->box.contains(screen) && g->window.contains(screen)) return *g;
    return std::nullopt;
}

std::optional<GaugePoint> PanelSession::gauge_at(QPointF screen) const {
    const auto g = on_screen_at(screen);
    if (!g) return std::nullopt;
    const QSize natural = g->placed->natural;
    const double gx = (screen.x() - g->box.x()) * natural.width() / g->box.width();
    const double gy = (screen.y() - g->box.y()) * natural.height() / g->box.height();
    return GaugePoint{g->placed->gauge, static_cast<int32_t>(std::floor(gx)),
                      static_cast<int32_t>(std::floor(gy))};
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

const std::vector<host::AreaDescription>& PanelSession::areas(GAUGEHDR* gauge) {
    auto it = areas_.find(gauge);
    if (it == areas_.end())
        it = areas_
                 .emplace(gauge, host::describe_areas(host_->mouse_layout(gauge),
                                                      host::simulator_event_name))
                 .first;
    return it->second;
}

std::optional<PointerInfo> PanelSession::pointer_at(QPointF screen) {
    const auto g = on_screen_at(screen);
    const auto point = gauge_at(screen);
    if (!g || !point) return std::nullopt;
    PointerInfo info;
    info.gauge = g->placed->line->name;
    info.point = *point;
    info.area = host::described_area_at(areas(point->gauge), point->x, point->y);
    for (const render::WindowLayout* w : layout_->shown_windows()) {
        const auto& placed = w->gauges;
        if (std::none_of(placed.begin(), placed.end(),
                         [&](const render::PlacedGauge& p) { return &p == g->placed; }))
            continue;
        info.window = w->window->section;
        if (!w->window->title.empty()) info.window += " (" + w->window->title + ")";
        // The window's own Panel.cfg units, whatever size it is drawn at.
        const double per_x = w->window->width / g->window.width();
        const double per_y = w->window->height / g->window.height();
        info.panel_units =
            QPointF((screen.x() - g->window.x()) * per_x, (screen.y() - g->window.y()) * per_y);
        break;
    }
    return info;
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

std::string pointer_text(const PointerInfo& info) {
    char places[96];
    std::snprintf(places, sizeof places, "gauge %d, %d | Panel.cfg %.1f, %.1f", info.point.x,
                  info.point.y, info.panel_units.x(), info.panel_units.y());
    const std::string area = info.area != nullptr ? "area " + std::to_string(info.area->number) +
                                                        ": " + info.area->action
                                                  : std::string("no area");
    return info.window + " | " + info.gauge + " | " + area + " | " + places;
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
