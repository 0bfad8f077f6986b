/*
 * Builds the main window and runs its clock. The side panel's controls act on the session or its
 * host, and each timer step moves the flight on, repeats a held click, redraws the view and
 * refreshes the side panel. A fault stops that timer until a reload leaves the session without
 * one; a HostError during a reload ends the program. The host is fetched from the session at each
 * use and not kept, since a reloaded module comes with a new one.
 */
#include "workbench_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "placement_group.h"
#include "simulator_variables.h"
#include "update_cost_group.h"

namespace orrin::workbench {
namespace {

// The slider counts tenths of a second: position 125 is 12.5 s.
constexpr int kScrubStepsPerSecond = 10;
constexpr int kSidePanelWidth = 340;

// Rounds to whole seconds, shows negative times as 0:00 and has no hours: 125.4 gives 2:05 and
// 3725 gives 62:05.
QString minutes(double seconds) {
    const int whole = static_cast<int>(std::lround(std::max(0.0, seconds)));
    return QString("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

}  // namespace

WorkbenchWindow::WorkbenchWindow(PanelSession& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      edits_(session.panel_file()),
      live_reload_(session.panel_file(), session.module_file()) {
    setWindowTitle("Orrin panel workbench");
    // The view has to exist before build_side_panel, which hands it to the placement group and
    // connects the click area box to it.
    view_ = new PanelView(session_, edits_, this);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(view_);
    splitter->addWidget(build_side_panel());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({view_->sizeHint().width(), kSidePanelWidth});
    setCentralWidget(splitter);
    // Refreshing at once, and not at the next step, also reports a fault that the session has by
    // then.
    connect(view_, &PanelView::clicked, this, [this] { refresh_side_panel(); });
    connect(view_, &PanelView::pointer_moved, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(&live_reload_, &LiveReload::changed, this, &WorkbenchWindow::reload);
    connect(&timer_, &QTimer::timeout, this, &WorkbenchWindow::step);
    // Done once by hand so that the window has its content before the first timeout.
    session_.settle();
    view_->redraw();
    refresh_side_panel();
    // Timeouts are delivered by the event loop, so clock_ is already running when step first reads
    // it.
    timer_.start(kUpdateIntervalMs);
    clock_.start();
}

QWidget* WorkbenchWindow::build_side_panel() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->addWidget(build_flight_group(side));
    layout->addWidget(build_tokens_group(side));
    layout->addWidget(build_areas_row(side));
    auto* placement = new PlacementGroup(*view_, edits_, this, side);
    connect(placement, &PlacementGroup::message, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    layout->addWidget(placement);
    layout->addWidget(new UpdateCostGroup(session_, side));
    // The stretch of 1 gives the spare height to the event list.
    layout->addWidget(build_events_group(side), 1);
    side->setMinimumWidth(300);
    side->setMaximumWidth(2 * kSidePanelWidth);
    return side;
}

QWidget* WorkbenchWindow::build_flight_group(QWidget* side) {
    auto* flight = new QGroupBox("Flight", side);
    auto* flight_layout = new QVBoxLayout(flight);
    auto* name =
        new QLabel(session_.flight().loaded()
                       ? QString::fromStdString(session_.flight().file().filename().string())
                       : QString("no flight in this aircraft"),
                   flight);
    play_ = new QPushButton("Play", flight);
    play_->setEnabled(session_.flight().loaded());
    scrub_ = new QSlider(Qt::Horizontal, flight);
    // A flight of up to a few years fits the slider's range.
    const double duration_s = std::min(session_.flight().duration_s(), 1e8);
    // A 90 s flight gets the range 0 to 900; the cap of 1e8 s gives 1e9, which still fits an int.
    scrub_->setRange(0, static_cast<int>(duration_s * kScrubStepsPerSecond));
    scrub_->setEnabled(session_.flight().loaded());
    time_ = new QLabel(flight);
    note_ = new QLabel(flight);
    note_->setWordWrap(true);
    auto* row = new QHBoxLayout;
    row->addWidget(play_);
    row->addWidget(time_);
    flight_layout->addWidget(name);
    flight_layout->addLayout(row);
    flight_layout->addWidget(scrub_);
    flight_layout->addWidget(note_);
    connect(play_, &QPushButton::clicked, this, [this] {
        session_.set_playing(!session_.flight().playing());
        refresh_side_panel();
    });
    // Dragged, or stepped by a click on the groove or a key; not when the
    // clock moves the slider along.
    connect(scrub_, &QSlider::actionTriggered, this, [this](int) {
        // actionTriggered comes when sliderPosition has moved but value has not yet followed, so
        // value() would seek to the old place.
        session_.seek(static_cast<double>(scrub_->sliderPosition()) / kScrubStepsPerSecond);
        refresh_side_panel();
    });
    return flight;
}

QWidget* WorkbenchWindow::build_tokens_group(QWidget* side) {
    auto* tokens = new QGroupBox("Tokens and failures", side);
    auto* form = new QFormLayout(tokens);
    add_bus_row(form, tokens);
    add_token_row(form, tokens);
    add_failure_row(form, tokens);
    return tokens;
}

void WorkbenchWindow::add_bus_row(QFormLayout* form, QWidget* tokens) {
    bus_volts_ = new QDoubleSpinBox(tokens);
    bus_volts_->setRange(0.0, 32.0);
    bus_volts_->setSuffix(" V");
    bus_volts_->setValue(session_.host().tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS));
    auto* set_buses = new QPushButton("Set both buses", tokens);
    auto* bus_row = new QHBoxLayout;
    bus_row->addWidget(bus_volts_);
    bus_row->addWidget(set_buses);
    form->addRow("Bus volts", bus_row);
    connect(set_buses, &QPushButton::clicked, this, [this] {
        session_.host().tokens().set_float64(ORRIN_TOKEN_MAIN_BUS_VOLTS, bus_volts_->value());
        session_.host().tokens().set_float64(ORRIN_TOKEN_AVIONICS_BUS_VOLTS, bus_volts_->value());
    });
}

void WorkbenchWindow::add_token_row(QFormLayout* form, QWidget* tokens) {
    token_ = new QSpinBox(tokens);
    token_->setRange(0, 65535);
    token_value_ = new QLineEdit(tokens);
    token_value_->setPlaceholderText("value");
    token_int_ = new QCheckBox("integer", tokens);
    auto* set_token = new QPushButton("Set", tokens);
    auto* token_row = new QHBoxLayout;
    token_row->addWidget(token_);
    token_row->addWidget(token_value_);
    token_row->addWidget(token_int_);
    token_row->addWidget(set_token);
    form->addRow("Token", token_row);
    connect(set_token, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const double value = token_value_->text().toDouble(&ok);
        // The range test keeps the later cast to int32_t defined: 3.0 counts as whole, 3.5 and 3e9
        // do not. Text that fails to parse leaves 0, which is whole, so ok is tested on its own.
        const bool whole = std::abs(value) < 2147483648.0 && value == std::trunc(value);
        // A refused entry leaves the token as it was, and the box stays red until a Set succeeds.
        if (!ok || (token_int_->isChecked() && !whole)) {
            token_value_->setStyleSheet("background: #fdd");
            token_value_->setToolTip(token_int_->isChecked() ? "a whole number is needed"
                                                             : "a number is needed");
            return;
        }
        token_value_->setStyleSheet({});
        token_value_->setToolTip({});
        const auto id = static_cast<uint32_t>(token_->value());
        if (token_int_->isChecked())
            session_.host().tokens().set_int32(id, static_cast<int32_t>(value));
        else
            session_.host().tokens().set_float64(id, value);
    });
    // Picking another token replaces whatever was typed with that token's stored number and ticks
    // the box by its stored type, so a following Set keeps the type unless the pilot changes it.
    connect(token_, &QSpinBox::valueChanged, this, [this](int id) {
        auto& store = session_.host().tokens();
        token_int_->setChecked(store.is_int32(static_cast<uint32_t>(id)));
        token_value_->setText(QString::number(store.number(static_cast<uint32_t>(id)), 'g', 10));
    });
}

void WorkbenchWindow::add_failure_row(QFormLayout* form, QWidget* tokens) {
    failure_ = new QSpinBox(tokens);
    failure_->setRange(0, 65535);
    failure_active_ = new QCheckBox("active", tokens);
    auto* failure_row = new QHBoxLayout;
    failure_row->addWidget(failure_);
    failure_row->addWidget(failure_active_);
    form->addRow("Failure", failure_row);
    connect(failure_active_, &QCheckBox::toggled, this, [this](bool active) {
        session_.set_failure(static_cast<uint32_t>(failure_->value()), active);
    });
    connect(failure_, &QSpinBox::valueChanged, this, [this](int key) {
        // Without the blocker, merely looking at another key could fire toggled, and its handler
        // would store the shown state as if the pilot had set it.
        const QSignalBlocker quiet(failure_active_);
        failure_active_->setChecked(session_.host().failure_active(static_cast<uint32_t>(key)));
    });
}

QWidget* WorkbenchWindow::build_areas_row(QWidget* side) {
    show_areas_ = new QCheckBox("Show click areas (F2)", side);
    connect(show_areas_, &QCheckBox::toggled, view_, &PanelView::set_show_areas);
    auto* key = new QShortcut(QKeySequence(kAreasKey), this);
    // The key goes through the check box, whose toggled signal tells the view, so both stay in
    // step.
    connect(key, &QShortcut::activated, show_areas_, &QCheckBox::toggle);
    return show_areas_;
}

QWidget* WorkbenchWindow::build_events_group(QWidget* side) {
    auto* events = new QGroupBox("Last key events", side);
    auto* events_layout = new QVBoxLayout(events);
    events_ = new QListWidget(events);
    events_layout->addWidget(events_);
    return events;
}

void WorkbenchWindow::step() {
    // The flight keeps to the wall clock when frames come late, up to a
    // quarter of a second a step.
    const int64_t now_ms = clock_.elapsed();
    const double dt_s = std::clamp((now_ms - last_step_ms_) / 1000.0, 0.0, 0.25);
    // Set to now and not to the time used up, so what the cap cuts off is dropped: after a 2 s
    // stall the flight moves 0.25 s and does not catch up later.
    last_step_ms_ = now_ms;
    // The tick and the held click come before the redraw so that this frame shows their effect;
    // the side panel comes last and picks up a fault from either.
    session_.tick(dt_s);
    view_->repeat_held();
    view_->redraw();
    refresh_side_panel();
}

void WorkbenchWindow::reload(bool module_changed) {
    // Read before the reload, which may clear the fault; the comparison below needs the earlier
    // state.
    const bool was_faulted = session_.fault().has_value();
    try {
        // An empty message means the reload worked. Any other text is shown in the warning box
        // further down while the workbench goes on running.
        reload_message_ = QString::fromStdString(session_.reload(module_changed));
    } catch (const host::HostError& e) {
        // No module left to drive: nothing more is asked of the session.
        timer_.stop();
        view_->set_show_areas(false);
        centralWidget()->setEnabled(false);
        // This call runs an event loop of its own until the box is closed, so the timer has to be
        // stopped first or step would go on driving the session behind it.
        QMessageBox::critical(this, "orrin-panel", QString::fromStdString(e.what()));
        QCoreApplication::exit(2);
        // exit only tells the event loop to end and then comes back, so this return is what keeps
        // the lines below from using the session.
        return;
    }
    // A module loaded afresh (the new one, or the last good one again) runs
    // again after a fault.
    if (was_faulted && !session_.fault()) {
        // An empty fault_message_ lets show_fault report the next fault and gives the note label
        // back to the flight's note.
        fault_message_.clear();
        play_->setEnabled(session_.flight().loaded());
        // clock_ ran on during the stop, so the first step sees a long gap, which its cap cuts to
        // 0.25 s.
        timer_.start(kUpdateIntervalMs);
    }
    session_.settle();
    view_->panel_changed();
    refresh_side_panel();
    if (reload_message_.isEmpty()) {
        if (reload_box_ != nullptr) reload_box_->hide();
        // The status line has room for the first problem only; the others are not shown here.
        statusBar()->showMessage(session_.problems().empty()
                                     ? QString("Panel reloaded")
                                     : QString("Panel reloaded: ") +
                                           QString::fromStdString(session_.problems().front()));
        return;
    }
    // One box is made at the first failed reload and then reused, so repeated failures change its
    // text and do not pile up windows. Being non-modal, it leaves the workbench usable meanwhile.
    if (reload_box_ == nullptr) {
        reload_box_ =
            new QMessageBox(QMessageBox::Warning, "orrin-panel", {}, QMessageBox::Ok, this);
        reload_box_->setWindowModality(Qt::NonModal);
    }
    reload_box_->setText(reload_message_);
    reload_box_->show();
}

void WorkbenchWindow::show_fault() {
    // Called at every refresh; a non-empty fault_message_ marks the fault as reported, so it gets
    // one box and not one per call.
    if (!session_.fault() || !fault_message_.isEmpty()) return;
    timer_.stop();
    fault_message_ = "The module went wrong and is no longer driven:\n" +
                     QString::fromStdString(*session_.fault());
    note_->setText(fault_message_);
    play_->setEnabled(false);
    auto* box = new QMessageBox(QMessageBox::Critical, "orrin-panel", fault_message_,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once, unlike exec, so the refresh that led here can finish; the box deletes
    // itself when closed.
    box->open();
}

void WorkbenchWindow::refresh_side_panel() {
    // Has to come first: it sets fault_message_, which decides below whether the flight's note may
    // use the label.
    show_fault();
    play_->setText(session_.flight().playing() ? "Pause" : "Play");
    // While the pilot holds the handle the clock must not pull it away. setValue does not emit
    // actionTriggered, so following the clock causes no seek.
    if (!scrub_->isSliderDown())
        scrub_->setValue(static_cast<int>(session_.flight().time_s() * kScrubStepsPerSecond));
    time_->setText(minutes(session_.flight().time_s()) + " / " +
                   minutes(session_.flight().duration_s()));
    if (fault_message_.isEmpty()) note_->setText(QString::fromStdString(session_.flight().note()));
    // The box follows the main bus, unless the pilot is typing in it.
    const double bus_volts = session_.host().tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS);
    // The box holds 0 to 32, so a higher voltage shows as 32 while the token keeps its own value;
    // a NaN or infinite one leaves the box alone.
    if (!bus_volts_->hasFocus() && std::isfinite(bus_volts)) bus_volts_->setValue(bus_volts);

    // The list is rebuilt only when the count has changed; clearing it at every step would lose
    // the pilot's selection.
    if (session_.events().count() == shown_events_) return;
    shown_events_ = session_.events().count();
    events_->clear();
    const auto& recent = session_.events().recent();
    // Walked backwards, so the last entry of recent() stands at the top.
    for (auto e = recent.rbegin(); e != recent.rend(); ++e)
        events_->addItem(minutes(e->flight_time_s) + "  " + QString::fromStdString(e->text));
}

}  // namespace orrin::workbench
