#include "panel_view.h"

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

}  // namespace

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

QRectF PanelView::widget_rect(const QRectF& screen) const {
    return QRectF(to_widget(screen.topLeft()), to_widget(screen.bottomRight()));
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
    const ToWidget to_widget = [this](const QRectF& r) { return widget_rect(r); };
    if (show_areas_) paint_click_areas(painter, session_, to_widget, pointed_gauge_, pointed_area_);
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
    setCursor(cursor_for(session_.pointer().cursor_at(screen)));
    const auto info = session_.pointer().pointer_at(screen);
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
        if (const auto tip = session_.pointer().tooltip_at(to_screen(help->pos())))
            QToolTip::showText(help->globalPos(), QString::fromStdString(*tip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace orrin::workbench
