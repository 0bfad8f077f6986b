/*
 * Shows the session's screen scaled into a widget and turns mouse events back into screen units
 * for it. The panel is drawn into a kept image, and painting only scales that image and lays the
 * click areas or editing marks over it. In normal use a press goes to the gauge; in editing mode
 * it selects a gauge's Panel.cfg line and starts a drag. A drag changes only numbers held here
 * until the button is released, when they are handed to the placement edits. Positions pass
 * through three scales: widget pixels, screen units and a window's Panel.cfg units.
 */
#include "panel_view.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "panel_overlay.h"

namespace orrin::workbench {
namespace {

// An arrow cursor pointing the given way (degrees clockwise from up), for
// the directions Qt has no shape of its own for.
QCursor arrow_cursor(double degrees) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow is drawn pointing up around the origin, which is moved to the middle of the
    // pixmap, so any turn stays inside it. At 90 degrees the tip at (0, -10) lands on pixel (22,
    // 12). The hot spot is the middle, not the tip.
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
    // Painting must be finished before the cursor takes the pixmap.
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
            // An area with any other number still looks different from the bare panel, which has
            // the arrow.
            return Qt::CrossCursor;
    }
}

host::MouseButton button_of(Qt::MouseButton button) {
    return button == Qt::RightButton ? host::MouseButton::right : host::MouseButton::left;
}

// "200, 110, 250, 125": the numbers as the line writes them.
QString numbers_text(const GaugeNumbers& n) {
    QString text = QString("%1, %2").arg(n.x).arg(n.y);
    if (n.width) text += QString(", %1").arg(*n.width);
    if (n.height) text += QString(", %1").arg(*n.height);
    return text;
}

}  // namespace

PanelView::PanelView(PanelSession& session, PlacementEdits& edits, QWidget* parent)
    : QWidget(parent),
      session_(session),
      edits_(edits),
      screen_(session.screen_size(), QImage::Format_ARGB32_Premultiplied) {
    // Without tracking, moves arrive only while a button is down, and the cursor and the pointer
    // text would not follow the mouse.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent() has to fill the whole widget, margins
    // included.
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
    // The largest rectangle of the screen's shape, centred. A 1000 x 500 screen in a 1200 x 760
    // widget is drawn 1200 x 600, with 80 pixels free above and below.
    const QSizeF size = QSizeF(screen_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPointF PanelView::to_widget(QPointF screen) const {
    const QRectF t = target();
    return t.topLeft() + QPointF(screen.x() * t.width() / screen_.width(),
                                 screen.y() * t.height() / screen_.height());
}

QPointF PanelView::to_screen(QPointF widget) const {
    // The inverse of to_widget(). With that 1000 x 500 screen, widget point (600, 380) becomes
    // (500, 250). Points in the margins give coordinates outside the screen, such as a negative y.
    const QRectF t = target();
    return QPointF((widget.x() - t.x()) * screen_.width() / t.width(),
                   (widget.y() - t.y()) * screen_.height() / t.height());
}

QRectF PanelView::widget_rect(const QRectF& screen) const {
    return QRectF(to_widget(screen.topLeft()), to_widget(screen.bottomRight()));
}

void PanelView::panel_changed() {
    // Both pointers, and a drag's placement, came from the layout before. The selection is kept as
    // a line number, so it can outlast a reload.
    pointed_gauge_ = nullptr;
    pointed_area_ = nullptr;
    drag_.reset();
    if (screen_.size() != session_.screen_size())
        screen_ = QImage(session_.screen_size(), QImage::Format_ARGB32_Premultiplied);
    updateGeometry();
    redraw();
    emit selection_changed();  // its line may read differently now
}

void PanelView::set_show_areas(bool show) {
    show_areas_ = show;
    update();
}

void PanelView::set_editing(bool editing) {
    editing_ = editing;
    drag_.reset();
    // A button still held on a gauge would otherwise go on repeating after the mode changes.
    session_.release();
    update();
}

std::optional<PlacedLine> PanelView::selected_line() const {
    // Zero stands for no selection. A line number that no placed gauge has any more also gives
    // nothing.
    if (selected_line_ == 0) return std::nullopt;
    for (const render::WindowLayout& w : session_.layout().windows())
        for (const render::PlacedGauge& g : w.gauges)
            if (g.line->line == selected_line_) return placed_line(*g.line);
    return std::nullopt;
}

void PanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 20, 22));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target(), screen_);
    const ToWidget to_widget = [this](const QRectF& r) { return widget_rect(r); };
    if (show_areas_) paint_click_areas(painter, session_, to_widget, pointed_gauge_, pointed_area_);
    if (editing_) {
        // Until the mouse has moved far enough to count as a drag, the press shows only as a
        // selection.
        const bool dragging = drag_ && drag_->moved;
        paint_placements(painter, session_, to_widget, selected_line_,
                         dragging ? std::optional(dragged_box()) : std::nullopt,
                         dragging ? numbers_text(drag_->now) : QString());
    }
}

QRectF PanelView::dragged_box() const {
    const DrawnBox box = drawn_box(drag_->start, drag_->now);
    // Dividing by the units per screen unit leads back to the screen. In a window with 2 Panel.cfg
    // units per screen unit, a box at x 100 lies 50 screen units right of the window's left edge.
    const QPointF per = drag_->units_per_screen;
    return widget_rect(QRectF(drag_->window.x() + box.x / per.x(),
                              drag_->window.y() + box.y / per.y(), box.width / per.x(),
                              box.height / per.y()));
}

void PanelView::mousePressEvent(QMouseEvent* event) {
    if (editing_) {
        // While editing, no press reaches the module.
        if (event->button() == Qt::LeftButton) press_to_edit(event->position());
        return;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    session_.press(to_screen(event->position()), button_of(event->button()), clock_.elapsed());
    redraw();
    update_cursor(event->position());
    emit clicked();
}

void PanelView::mouseReleaseEvent(QMouseEvent*) {
    if (drag_)
        end_drag();
    else
        session_.release();
}

void PanelView::mouseMoveEvent(QMouseEvent* event) {
    if (drag_)
        drag_to(event->position(), event->modifiers());
    else
        update_cursor(event->position());
}

void PanelView::repeat_held() {
    if (session_.repeat_due(clock_.elapsed()) > 0) emit clicked();
}

std::optional<std::pair<render::GaugeOnScreen, DragKind>> PanelView::edit_target(
    QPointF widget) const {
    const QPointF screen = to_screen(widget);
    const std::vector<render::GaugeOnScreen> gauges =
        session_.layout().on_screen(session_.screen_size());
    // Resize handles are tried before gauge bodies, so a handle can be caught even where another
    // gauge covers it. The list is walked from its end, and a handle outside its window's visible
    // part does not count. The handle is tested in widget pixels, the window in screen units.
    for (auto g = gauges.rbegin(); g != gauges.rend(); ++g)
        if (g->window.contains(screen) && corner_handle(widget_rect(g->box)).contains(widget))
            return std::pair(*g, DragKind::resize);
    if (const auto g = session_.pointer().on_screen_at(screen))
        return std::pair(*g, DragKind::move);
    return std::nullopt;
}

void PanelView::press_to_edit(QPointF widget) {
    drag_.reset();
    const auto target = edit_target(widget);
    // A press beside the gauges keeps the current selection.
    if (!target) return;
    const auto& [hit, kind] = *target;
    selected_line_ = hit.placed->line->line;
    emit selection_changed();
    const host::PanelWindow* window = session_.pointer().window_of(*hit.placed);
    if (window == nullptr) return;
    Drag drag;
    drag.kind = kind;
    drag.line = placed_line(*hit.placed->line);
    // The drawn size goes along with the numbers, since a line may leave out its width or height.
    drag.start = {drag.line.gauge.numbers, hit.placed->box.width(), hit.placed->box.height()};
    drag.from_screen = to_screen(widget);
    drag.window = hit.window;
    // A window 1024 units wide shown over 512 screen units gives 2 units per screen unit,
    // separately for each axis.
    drag.units_per_screen =
        QPointF(window->width / hit.window.width(), window->height / hit.window.height());
    drag.now = drag.line.gauge.numbers;
    drag_ = drag;
    update();
}

void PanelView::drag_to(QPointF widget, Qt::KeyboardModifiers modifiers) {
    Drag& drag = *drag_;
    // Small jitters during a click do not move a gauge. Once the distance is passed, moved stays
    // set, so coming back near the start is still a drag.
    if (!drag.moved && (widget - to_widget(drag.from_screen)).manhattanLength() <
                           QApplication::startDragDistance())
        return;
    drag.moved = true;
    // Measured from the press rather than from the last event, so rounding does not add up along
    // the way. At 2 units per screen unit, 10 screen units to the right ask for 20.
    const QPointF delta = to_screen(widget) - drag.from_screen;
    const DragRule rule{grid_, !modifiers.testFlag(Qt::ShiftModifier)};
    drag.now = dragged(drag.start, drag.kind, delta.x() * drag.units_per_screen.x(),
                       delta.y() * drag.units_per_screen.y(), rule);
    update();
    emit pointer_moved(QString("Panel.cfg line %1: %2 to %3 (written when the button is released)")
                           .arg(drag.line.number)
                           .arg(QString::fromStdString(drag.line.gauge.name))
                           .arg(numbers_text(drag.now)));
}

void PanelView::end_drag() {
    // Copied first, because the reset ends the drag before the edit is made and placed() is sent.
    const Drag drag = *drag_;
    drag_.reset();
    update();
    // A plain click, or a drag brought back to the line's own numbers, edits nothing.
    if (!drag.moved || drag.now == drag.start.line) return;
    emit placed(drag.line.number, QString::fromStdString(edits_.place(drag.line, drag.now)));
}

void PanelView::update_cursor(QPointF widget) {
    const QPointF screen = to_screen(widget);
    if (editing_) {
        const auto target = edit_target(widget);
        setCursor(!target                              ? Qt::ArrowCursor
                  : target->second == DragKind::resize ? Qt::SizeFDiagCursor
                                                       : Qt::SizeAllCursor);
    } else {
        setCursor(cursor_for(session_.pointer().cursor_at(screen)));
    }
    const auto info = session_.pointer().pointer_at(screen);
    GAUGEHDR* gauge = info ? info->point.gauge : nullptr;
    const host::AreaDescription* area = info ? info->area : nullptr;
    // Compared before the new values are stored, and repainted only when the highlight changes,
    // not at every mouse move.
    if (show_areas_ && (gauge != pointed_gauge_ || area != pointed_area_)) update();
    pointed_gauge_ = gauge;
    pointed_area_ = area;
    // Outside the gauges the text is empty, which clears what the last gauge left.
    emit pointer_moved(info ? QString::fromStdString(pointer_text(*info)) : QString());
}

bool PanelView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The lookup needs the position inside the widget, while the tip itself is placed in
        // global coordinates.
        if (const auto tip = session_.pointer().tooltip_at(to_screen(help->pos())))
            QToolTip::showText(help->globalPos(), QString::fromStdString(*tip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace orrin::workbench
