#include "workbench_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QShortcut>
#include <QSlider>
#include <QSocketNotifier>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "flightgear_group.h"
#include "simulator_variables.h"
#include "update_cost_group.h"

namespace orrin::workbench {
namespace {

constexpr int kScrubStepsPerSecond = 10;
constexpr int kSidePanelWidth = 340;

// An arrow cursor pointing the given way (degrees clockwise from up), for
// the directions Qt has no shape of its own for.
QCursor arrow_cursor(double degrees) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(12, 12);
    p.rotate(degrees);
    QPainterPath arrow;
    arrow.moveTo(0, -10);
    arrow.lineTo(8, -1);
    arrow.lineTo(3, -1);
    arrow.lineTo(3, 10);
    arrow.lineTo(-3, 10);
    arrow.lineTo(-3, -1);
    arrow.lineTo(-8, -1);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    p.end();
    return QCursor(pixmap, 12, 12);
}

QCursor cursor_for(std::optional<int32_t> number) {
    if (!number) return Qt::ArrowCursor;
    switch (*number) {
        case ORRIN_CURSOR_NONE:
            return Qt::BlankCursor;
        case ORRIN_CURSOR_DISPLAY:
            return Qt::IBeamCursor;
        case ORRIN_CURSOR_UP:
            return Qt::UpArrowCursor;
        case ORRIN_CURSOR_DOWN:
            return arrow_cursor(180);
        case ORRIN_CURSOR_LEFT:
            return arrow_cursor(270);
        case ORRIN_CURSOR_RIGHT:
            return arrow_cursor(90);
        case ORRIN_CURSOR_HAND:
            return Qt::PointingHandCursor;
        default:
            return Qt::CrossCursor;
    }
}

host::MouseButton button_of(Qt::MouseButton button) {
    return button == Qt::RightButton ? host::MouseButton::right : host::MouseButton::left;
}

QString minutes(double seconds) {
    const int whole = static_cast<int>(std::lround(std::max(0.0, seconds)));
    return QString("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

}  // namespace

// ---- the panel view -------------------------------------------------------

PanelView::PanelView(PanelSession& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      screen_(session.screen_size(), QImage::Format_ARGB32_Premultiplied) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
    clock_.start();
    redraw();
}

QSize PanelView::sizeHint() const {
    return session_.screen_size().scaled(1200, 760, Qt::KeepAspectRatio);
}

void PanelView::redraw() {
    session_.render_changes_into(screen_);
    update();
}

QRectF PanelView::target() const {
    const QSizeF size = QSizeF(screen_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPointF PanelView::to_widget(QPointF screen) const {
    const QRectF t = target();
    return t.topLeft() + QPointF(screen.x() * t.width() / screen_.width(),
                                 screen.y() * t.height() / screen_.height());
}

QPointF PanelView::to_screen(QPointF widget) const {
    const QRectF t = target();
    return QPointF((widget.x() - t.x()) * screen_.width() / t.width(),
                   (widget.y() - t.y()) * screen_.height() / t.height());
}

void PanelView::panel_changed() {
    pointed_gauge_ = nullptr;
    pointed_area_ = nullptr;
    if (screen_.size() != session_.screen_size())
        screen_ = QImage(session_.screen_size(), QImage::Format_ARGB32_Premultiplied);
    updateGeometry();
    redraw();
}

void PanelView::set_show_areas(bool show) {
    show_areas_ = show;
    update();
}

void PanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 20, 22));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target(), screen_);
    if (show_areas_) paint_areas(painter);
}

void PanelView::paint_areas(QPainter& painter) {
    const QColor outline(255, 210, 60), area_line(90, 220, 255), highlight(90, 220, 255, 90);
    const auto widget_rect = [this](const QRectF& screen) {
        return QRectF(to_widget(screen.topLeft()), to_widget(screen.bottomRight()));
    };
    QFont small = painter.font();
    small.setPointSizeF(7.0);
    painter.setFont(small);
    const std::vector<render::GaugeOnScreen> gauges =
        session_.layout().on_screen(session_.screen_size());
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        const render::GaugeOnScreen& g = gauges[i];
        const QRectF box = widget_rect(g.box);
        // Within its window, and not over the windows drawn after it.
        QRegion visible(widget_rect(g.window).toAlignedRect());
        for (std::size_t later = i + 1; later < gauges.size(); ++later)
            if (gauges[later].window != g.window)
                visible -= QRegion(widget_rect(gauges[later].window).toAlignedRect());
        painter.setClipRegion(visible);
        const QSize natural = g.placed->natural;
        for (const host::AreaDescription& area : session_.areas(g.placed->gauge)) {
            const QRectF in_gauge = area.box.whole_gauge ? QRectF(QPointF(0, 0), QSizeF(natural))
                                                         : QRectF(area.box.x, area.box.y,
                                                                  area.box.width, area.box.height);
            const QRectF r(box.x() + in_gauge.x() * box.width() / natural.width(),
                           box.y() + in_gauge.y() * box.height() / natural.height(),
                           in_gauge.width() * box.width() / natural.width(),
                           in_gauge.height() * box.height() / natural.height());
            if (&area == pointed_area_ && g.placed->gauge == pointed_gauge_)
                painter.fillRect(r, highlight);
            painter.setPen(QPen(area_line, 1));
            painter.drawRect(r);
            painter.drawText(r.adjusted(2, 1, -2, -1),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                             QString::fromStdString(area.action));
        }
        painter.setPen(QPen(outline, 1.5, Qt::DashLine));
        painter.drawRect(box);
        const QString name = QString::fromStdString(g.placed->line->name);
        const QRectF label = painter.boundingRect(box, Qt::AlignLeft | Qt::AlignTop, name);
        painter.fillRect(label.adjusted(-1, 0, 1, 0), QColor(0, 0, 0, 170));
        painter.setPen(outline);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop, name);
    }
    painter.setClipping(false);
}

void PanelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    session_.press(to_screen(event->position()), button_of(event->button()), clock_.elapsed());
    redraw();
    update_cursor(event->position());
    emit clicked();
}

void PanelView::mouseReleaseEvent(QMouseEvent*) { session_.release(); }

void PanelView::mouseMoveEvent(QMouseEvent* event) { update_cursor(event->position()); }

void PanelView::repeat_held() {
    if (session_.repeat_due(clock_.elapsed()) > 0) emit clicked();
}

void PanelView::update_cursor(QPointF widget) {
    const QPointF screen = to_screen(widget);
    setCursor(cursor_for(session_.cursor_at(screen)));
    const auto info = session_.pointer_at(screen);
    GAUGEHDR* gauge = info ? info->point.gauge : nullptr;
    const host::AreaDescription* area = info ? info->area : nullptr;
    if (show_areas_ && (gauge != pointed_gauge_ || area != pointed_area_)) update();
    pointed_gauge_ = gauge;
    pointed_area_ = area;
    emit pointer_moved(info ? QString::fromStdString(pointer_text(*info)) : QString());
}

bool PanelView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto tip = session_.tooltip_at(to_screen(help->pos())))
            QToolTip::showText(help->globalPos(), QString::fromStdString(*tip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// ---- the window -----------------------------------------------------------

WorkbenchWindow::WorkbenchWindow(PanelSession& session, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      live_reload_(session.panel_file(), session.module_file()) {
    setWindowTitle("Orrin panel workbench");
    view_ = new PanelView(session_, this);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(view_);
    splitter->addWidget(build_side_panel());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({view_->sizeHint().width(), kSidePanelWidth});
    setCentralWidget(splitter);
    connect(view_, &PanelView::clicked, this, [this] { refresh_side_panel(); });
    connect(view_, &PanelView::pointer_moved, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(&live_reload_, &LiveReload::changed, this, &WorkbenchWindow::reload);
    connect(&timer_, &QTimer::timeout, this, &WorkbenchWindow::step);
    // FlightGear's packets are shown as they arrive, not at the next tick.
    if (const flightgear::FlightGearLink* link = session_.flightgear()) {
        auto* arrivals = new QSocketNotifier(link->descriptor(), QSocketNotifier::Read, this);
        connect(arrivals, &QSocketNotifier::activated, this, [this] {
            if (timer_.isActive()) step();
        });
    }
    session_.settle();
    view_->redraw();
    refresh_side_panel();
    timer_.start(kUpdateIntervalMs);
    clock_.start();
}

QWidget* WorkbenchWindow::build_side_panel() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    // With FlightGear as the simulator its link stands where the flight would.
    QWidget* flight = build_flight_group(side);
    layout->addWidget(flight);
    if (const flightgear::FlightGearLink* link = session_.flightgear()) {
        flight->hide();
        flightgear_group_ = new FlightGearGroup(*link, side);
        layout->addWidget(flightgear_group_);
    }
    layout->addWidget(build_tokens_group(side));
    layout->addWidget(build_areas_row(side));
    layout->addWidget(new UpdateCostGroup(session_, side));
    layout->addWidget(build_events_group(side), 1);
    side->setMinimumWidth(300);
    side->setMaximumWidth(2 * kSidePanelWidth);
    return side;
}

QWidget* WorkbenchWindow::build_flight_group(QWidget* side) {
    auto* flight = new QGroupBox("Flight", side);
    auto* flight_layout = new QVBoxLayout(flight);
    auto* name = new QLabel(session_.has_flight()
                                ? QString::fromStdString(session_.flight_file().filename().string())
                                : QString("no flight in this aircraft"),
                            flight);
    play_ = new QPushButton("Play", flight);
    play_->setEnabled(session_.has_flight());
    scrub_ = new QSlider(Qt::Horizontal, flight);
    // A flight of up to a few years fits the slider's range.
    const double duration_s = std::min(session_.flight_duration_s(), 1e8);
    scrub_->setRange(0, static_cast<int>(duration_s * kScrubStepsPerSecond));
    scrub_->setEnabled(session_.has_flight());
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
        session_.set_playing(!session_.playing());
        refresh_side_panel();
    });
    // Dragged, or stepped by a click on the groove or a key; not when the
    // clock moves the slider along.
    connect(scrub_, &QSlider::actionTriggered, this, [this](int) {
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
        const bool whole = std::abs(value) < 2147483648.0 && value == std::trunc(value);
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
        const QSignalBlocker quiet(failure_active_);
        failure_active_->setChecked(session_.host().failure_active(static_cast<uint32_t>(key)));
    });
}

QWidget* WorkbenchWindow::build_areas_row(QWidget* side) {
    show_areas_ = new QCheckBox("Show click areas (F2)", side);
    connect(show_areas_, &QCheckBox::toggled, view_, &PanelView::set_show_areas);
    auto* key = new QShortcut(QKeySequence(kAreasKey), this);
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
    last_step_ms_ = now_ms;
    session_.tick(dt_s);
    view_->repeat_held();
    view_->redraw();
    refresh_side_panel();
}

void WorkbenchWindow::reload(bool module_changed) {
    const bool was_faulted = session_.fault().has_value();
    try {
        reload_message_ = QString::fromStdString(session_.reload(module_changed));
    } catch (const host::HostError& e) {
        // No module left to drive: nothing more is asked of the session.
        timer_.stop();
        view_->set_show_areas(false);
        centralWidget()->setEnabled(false);
        QMessageBox::critical(this, "orrin-panel", QString::fromStdString(e.what()));
        QCoreApplication::exit(2);
        return;
    }
    // A module loaded afresh (the new one, or the last good one again) runs
    // again after a fault.
    if (was_faulted && !session_.fault()) {
        fault_message_.clear();
        play_->setEnabled(session_.has_flight());
        timer_.start(kUpdateIntervalMs);
    }
    session_.settle();
    view_->panel_changed();
    refresh_side_panel();
    if (reload_message_.isEmpty()) {
        if (reload_box_ != nullptr) reload_box_->hide();
        statusBar()->showMessage(session_.problems().empty()
                                     ? QString("Panel reloaded")
                                     : QString("Panel reloaded: ") +
                                           QString::fromStdString(session_.problems().front()));
        return;
    }
    if (reload_box_ == nullptr) {
        reload_box_ =
            new QMessageBox(QMessageBox::Warning, "orrin-panel", {}, QMessageBox::Ok, this);
        reload_box_->setWindowModality(Qt::NonModal);
    }
    reload_box_->setText(reload_message_);
    reload_box_->show();
}

void WorkbenchWindow::show_fault() {
    if (!session_.fault() || !fault_message_.isEmpty()) return;
    timer_.stop();
    fault_message_ = "The module went wrong and is no longer driven:\n" +
                     QString::fromStdString(*session_.fault());
    note_->setText(fault_message_);
    play_->setEnabled(false);
    auto* box = new QMessageBox(QMessageBox::Critical, "orrin-panel", fault_message_,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void WorkbenchWindow::refresh_side_panel() {
    show_fault();
    if (flightgear_group_ != nullptr) flightgear_group_->refresh();
    play_->setText(session_.playing() ? "Pause" : "Play");
    if (!scrub_->isSliderDown())
        scrub_->setValue(static_cast<int>(session_.flight_time_s() * kScrubStepsPerSecond));
    time_->setText(minutes(session_.flight_time_s()) + " / " +
                   minutes(session_.flight_duration_s()));
    if (fault_message_.isEmpty()) note_->setText(QString::fromStdString(session_.flight_note()));
    // The box follows the main bus, unless the pilot is typing in it.
    const double bus_volts = session_.host().tokens().number(ORRIN_TOKEN_MAIN_BUS_VOLTS);
    if (!bus_volts_->hasFocus() && std::isfinite(bus_volts)) bus_volts_->setValue(bus_volts);

    if (session_.event_count() == shown_events_) return;
    shown_events_ = session_.event_count();
    events_->clear();
    const auto& recent = session_.recent_events();
    for (auto e = recent.rbegin(); e != recent.rend(); ++e)
        events_->addItem(minutes(e->flight_time_s) + "  " + QString::fromStdString(e->text));
}

}  // namespace orrin::workbench
