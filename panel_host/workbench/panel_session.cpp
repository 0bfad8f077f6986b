/*
 * Builds the chain of host, bitmaps, layout, renderer and pointer on a copy of the module, and
 * takes it down in the opposite order. Opening and reloading both end in adopt(), which puts a
 * checked config and layout in place and lets the pilot's window changes win over the Panel.cfg.
 * Updates, clicks and repeats run through driving(), which turns a module fault into a stopped
 * flight and a released button. Afterwards the host's key events go to the log and the set of
 * shown windows is compared with the last one. At the end, a flight is rendered to numbered image
 * files by stepping the same session.
 */
#include "panel_session.h"

#include <QImageWriter>
#include <cstdio>

#include "simulator_model.h"

namespace orrin::workbench {

PanelSession::PanelSession(const std::filesystem::path& module_file,
                           const std::filesystem::path& aircraft,
                           const std::filesystem::path& bitmap_folder,
                           const host::ModuleOptions& module_options)
    : bitmap_folder_(bitmap_folder),
      module_options_(module_options),
      reload_(module_file, aircraft / "Panel" / "Panel.cfg") {
    // The Panel.cfg is checked before a copy is made, so an unusable one ends the constructor with
    // no module loaded. The copy counts as running only once the host has started on it.
    std::unique_ptr<host::PanelConfig> config = reload_.read_panel();
    const std::filesystem::path copy = reload_.copy_module();
    start_host(copy);
    reload_.now_running(copy);
    host::set_start_state(host_->tokens());
    auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config);
    adopt(std::move(config), std::move(layout));

    if (const auto flight = FlightClock::first_flight(aircraft)) {
        try {
            load_flight(*flight);
        } catch (const host::HostError& e) {
            // This has to follow adopt(), which replaces the whole problem list. A flight that
            // cannot be loaded leaves the panel open without it.
            problems_.push_back(e.what());
        }
    }
    refresh_windows();
}

PanelSession::~PanelSession() { stop_host(); }

// ---- loading and reloading ------------------------------------------------

void PanelSession::start_host(const std::filesystem::path& copy) {
    try {
        host_ = std::make_unique<host::PanelHost>(copy, module_options_);
    } catch (const host::HostError& e) {
        throw host::HostError(reload_.naming_module(e.what(), copy));
    }
    host::attach_simulator_model(*host_);
    // A new host knows nothing of the pilot's settings, so they are handed over at each start,
    // also when a failed reload goes back to the old copy.
    pilot_.give_to(*host_);
    // The module's bitmaps lie beside its file, not beside the copy.
    const bool own_folder = bitmap_folder_.empty() && !host_->module().has_bitmap_resources();
    bitmaps_ = render::BitmapStore::for_module(
        host_->module(),
        own_folder ? render::BitmapStore::default_folder(module_file()) : bitmap_folder_);
}

void PanelSession::stop_host() {
    // The pointer and the renderer were built on the layout and the host, so they go before what
    // they use. config_ stays, because reload_module() lays it out again when it has to go back.
    pointer_.reset();
    renderer_.reset();
    layout_.reset();
    bitmaps_.reset();
    host_.reset();
}

void PanelSession::adopt(std::unique_ptr<host::PanelConfig> config,
                         std::unique_ptr<render::PanelLayout> layout) {
    pointer_.reset();
    renderer_.reset();
    // The old layout goes while the old config still exists, since placed gauges point at their
    // Panel.cfg lines.
    layout_ = std::move(layout);
    config_ = std::move(config);
    renderer_ = std::make_unique<render::PanelRenderer>(*host_, *bitmaps_, *layout_);
    pointer_ = std::make_unique<PanelPointer>(*host_, *layout_);
    // The Panel.cfg's own window states come first and the pilot's changes second; the other way
    // round, the pilot's would be lost.
    layout_->seed_windows();
    pilot_.restore_windows(*host_);
    problems_ = panel_problems(*layout_);
    // Emptied so that the new layout's windows are not compared with those of the old one.
    shown_.clear();
    refresh_windows();
}

std::string PanelSession::reload(bool module_changed) {
    std::unique_ptr<host::PanelConfig> config;
    try {
        config = reload_.read_panel();
    } catch (const host::HostError& e) {
        return PanelReload::refused({e.what()});
    }
    // Taken while the old host still exists: its waiting key events go to the log, and its windows
    // are noted against config_, which is still the old Panel.cfg here.
    collect_events();
    pilot_.note_windows(*config_, *host_);
    if (module_changed) return reload_module(std::move(config));
    // The new layout is built beside the running one on the same host, so a refusal just drops it
    // and the running one stays as it was.
    auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config);
    if (const auto reasons = PanelReload::refusals(*layout); !reasons.empty())
        return PanelReload::refused(reasons);
    adopt(std::move(config), std::move(layout));
    return {};
}

std::string PanelSession::reload_module(std::unique_ptr<host::PanelConfig> config) {
    std::filesystem::path copy;
    try {
        copy = reload_.copy_module();
    } catch (const host::HostError& e) {
        return PanelReload::refused({e.what()});
    }
    // One panel host at a time: the old one goes before the new one loads.
    pilot_.keep_values(*host_);
    // The pilot's values were read from the host just before, because nothing is left to read
    // after this.
    stop_host();
    std::vector<std::string> failure;
    try {
        start_host(copy);
        auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config);
        failure = PanelReload::refusals(*layout);
        if (failure.empty()) {
            adopt(std::move(config), std::move(layout));
            // Only now may the previous copy be deleted; until the new panel is in place it is the
            // one to go back to.
            reload_.now_running(copy);
            return {};
        }
    } catch (const host::HostError& e) {
        failure = {e.what()};
    }
    // Back to the module and the panel that last worked.
    stop_host();
    // The host that loaded this copy is gone by now, so its file can be removed.
    PanelReload::discard(copy);
    try {
        start_host(reload_.running_copy());
    } catch (const host::HostError& e) {
        // There is a first reason here in either case: the layout was refused with at least one
        // line, or the catch stored its message.
        throw host::HostError("the module could not be reloaded (" + failure.front() +
                              "), nor the one that ran before: " + e.what());
    }
    // The layout is built from *config_ before the pointer is moved. Moving a unique_ptr leaves
    // the config where it is, so the layout's pointers into it stay good.
    auto layout = std::make_unique<render::PanelLayout>(*host_, *bitmaps_, *config_);
    adopt(std::move(config_), std::move(layout));
    return PanelReload::refused(failure);
}

void PanelSession::set_failure(uint32_t key, bool active) {
    // Kept for the next host as well as set in this one.
    pilot_.set_failure(key, active);
    host_->set_failure(key, active);
}

// ---- driving the module ---------------------------------------------------

void PanelSession::load_flight(const std::filesystem::path& file) {
    flight_.load(file, host_->tokens());
}

template <typename Drive>
bool PanelSession::driving(Drive drive) {
    if (host_->fault()) return false;
    try {
        drive();
        return true;
    } catch (const host::ModuleFault&) {
        // Only a module fault is caught here; other exceptions go on to the caller.
        flight_.set_playing(false);
        pointer_->release();
        return false;
    }
}

bool PanelSession::tick(double dt_s) {
    if (host_->fault()) return false;
    // The flight moves first, so the gauges are updated with this step's token values, and key
    // events they send are logged at the new time.
    flight_.advance(dt_s, host_->tokens());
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

bool PanelSession::refresh_windows() {
    pilot_.note_window_changes(host_->take_window_changes(), *host_);
    std::vector<bool> shown = layout_->which_shown();
    if (shown == shown_) return false;
    shown_ = std::move(shown);
    return true;
}

host::ClickResult PanelSession::press(QPointF screen, host::MouseButton button, int64_t now_ms) {
    host::ClickResult result;
    // When the module faults, the caller gets a default ClickResult, and the shown windows are not
    // looked at again.
    const bool ran = driving([&] { result = pointer_->press(screen, button, now_ms); });
    collect_events();
    if (ran) refresh_windows();
    return result;
}

int PanelSession::repeat_due(int64_t now_ms) {
    const int count = pointer_->repeats_due(now_ms);
    // A fault while driving lets go of the button; the repeats stop there.
    for (int i = 0; i < count; ++i)
        if (!driving([&] { pointer_->repeat(); })) break;
    if (count > 0 && pointer_->held()) {
        collect_events();
        // A repeat that closed the gauge's own window stops repeating.
        if (refresh_windows()) pointer_->release_if_hidden();
    }
    return count;
}

void PanelSession::collect_events() {
    for (const host::KeyEvent& e : host_->take_events()) events_.add(e, flight_.time_s());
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
    if (!session.flight().loaded()) throw host::HostError("the aircraft has no flight to render");
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(every_s > 0.0) || !(updates_per_s > 0.0))
        throw host::HostError("frame and update intervals must be positive");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw host::HostError("cannot make " + folder.string() + ": " + ec.message());

    std::vector<std::filesystem::path> written;
    QImage screen(session.screen_size(), QImage::Format_ARGB32_Premultiplied);
    const double step_s = 1.0 / updates_per_s;
    session.seek(0.0);
    // Lets the needles come to rest at time 0, so the first frame does not show them on their way.
    session.settle();
    session.set_playing(true);
    double next_frame_s = 0.0;
    for (;;) {
        // Adding up steps such as 1/18 s can end a hair below a frame's time, and the small margin
        // keeps that frame from coming one step late. The second test writes a closing frame: a
        // 2.5 s flight with a frame every second gives frames at 0, 1, 2 and the end.
        if (session.flight().time_s() + 1e-9 >= next_frame_s ||
            session.flight().time_s() >= session.flight().duration_s()) {
            session.render_into(screen);
            char name[32];
            // Numbers start at 0 and are padded to four digits, so file names sort in time order
            // up to frame_9999.png.
            std::snprintf(name, sizeof name, "frame_%04zu.png", written.size());
            const std::filesystem::path file = folder / name;
            QImageWriter writer(QString::fromStdString(file.string()), "png");
            if (!writer.write(screen))
                throw host::HostError("cannot write " + file.string() + ": " +
                                      writer.errorString().toStdString());
            written.push_back(file);
            next_frame_s += every_s;
        }
        if (session.flight().time_s() >= session.flight().duration_s()) break;
        session.set_playing(true);
        session.tick(step_s);
    }
    session.set_playing(false);
    return written;
}

}  // namespace orrin::workbench
