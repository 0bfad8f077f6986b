/*
 * Draws a button from one band of its bitmap and turns mouse events into clicks. The mouse
 * handlers note the state, pass the event to the tracker and let Follow ask for a repaint if the
 * state moved; paintEvent then takes either the plain drawing or the bitmap path through the back
 * buffer. set_picture has to come before init_directDraw, and init_directDraw before the first
 * useful paint, because painting does nothing until the surfaces are marked ready. A failure found
 * while painting is reported later, from the event loop.
 */
#include "image_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ui_messages.h"
#include "windows_colour.h"

namespace trimset::ui {

ImageButton::ImageButton(ButtonKind kind, QString plain_label, QWidget* parent)
    : QWidget(parent), kind_(kind), plain_label_(std::move(plain_label)), tracker_(kind) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    // Qt fills the widget with this colour before paintEvent, so it is what shows while paintEvent
    // still returns early.
    colours.setColor(QPalette::Window, WindowsColour(LookOf(kind_).first_paint));
    setPalette(colours);
    // Without tracking Qt sends moves only while a mouse button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    if (LookOf(kind_).hand_pointer) setCursor(Qt::PointingHandCursor);
}

void ImageButton::init_directDraw() {
    setup_backbuffer();
    setup_mouse_bg();
}

void ImageButton::end_sub_class() {
    watching_ = false;
    picture_surface_ = QPixmap();
    back_buffer_ = QPixmap();
    surfaces_ready_ = false;
}

void ImageButton::setup_backbuffer() {
    back_buffer_ = QPixmap(size());
    back_rect_ = QRect(QPoint(0, 0), size());
}

void ImageButton::setup_mouse_bg() {
    // An empty path counts as missing without a load. The flag also feeds plain_look(), so later
    // paints skip the bitmap.
    picture_missing_ = picture_.isEmpty() || !picture_surface_.load(picture_);
    if (!picture_missing_) {
        // Right and bottom follow the bitmap; left and top stay as they were.
        const QPoint top_left = source_rect_.isNull() ? QPoint(0, 0) : source_rect_.topLeft();
        // A QRect built from two corners includes both, hence the - 1: a bitmap 211 wide ends at
        // 210.
        source_rect_ =
            QRect(top_left, QPoint(picture_surface_.width() - 1, picture_surface_.height() - 1));
    }
    // Set even when the load failed, as the plain look must still be painted.
    surfaces_ready_ = true;
}

bool ImageButton::check_surfaces() {
    if (picture_surface_.isNull()) {
        setup_mouse_bg();
        if (picture_surface_.isNull()) {
            ReportDrawingFailure(
                QStringLiteral("We have an error in check_surfaces sub, FormControl.ocx"));
            return false;
        }
    }
    // A resized button gets a new buffer here, at its next paint.
    if (back_buffer_.isNull() || back_buffer_.size() != size()) setup_backbuffer();
    return true;
}

void ImageButton::redraw_image() {
    if (!check_surfaces()) return;
    const layout::Rect& band = BandOf(kind_, state());
    source_rect_ = QRect(band.left, band.top, band.width, band.height);
    if (!picture_surface_.rect().contains(source_rect_) || back_buffer_.isNull()) {
        ReportDrawingFailure(
            QStringLiteral("We have an error in redraw_screen sub, FormControl.ocx"));
        return;
    }
    {
        // The inner scope ends this painter before the buffer is read as a source below.
        QPainter back(&back_buffer_);
        back.drawPixmap(back_rect_, picture_surface_, source_rect_);
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), back_buffer_, back_rect_);
    // A successful paint arms the failure message again.
    failure_pending_ = false;
}

void ImageButton::set_plain_look(bool plain) {
    plain_look_ = plain;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    if (!surfaces_ready_) return;
    if (plain_look()) {
        DrawPlainButton();
        return;
    }
    redraw_image();
}

void ImageButton::Follow(ButtonState before) {
    if (state() != before) update();
}

void ImageButton::leaveEvent(QEvent*) {
    if (!watching_) return;
    const ButtonState before = state();
    tracker_.Left();
    Follow(before);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
    // The widget hears its leave event without asking.
    const ButtonState before = state();
    tracker_.Moved(rect().contains(event->position().toPoint()));
    Follow(before);
}

void ImageButton::mousePressEvent(QMouseEvent*) {
    const ButtonState before = state();
    tracker_.Pressed();
    Follow(before);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    const ButtonState before = state();
    const bool click = tracker_.Released(rect().contains(event->position().toPoint()));
    Follow(before);
    if (click) emit clicked();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt sends this event in place of the second press, so the tracker decides here whether it
    // counts.
    if (tracker_.DoubleClicked()) emit clicked();
}

void ImageButton::ReportDrawingFailure(const QString& text) {
    // Painting goes on without the picture; the message waits until the
    // paint is over and is shown once until a paint succeeds again.
    if (failure_pending_) return;
    failure_pending_ = true;
    // With this button as context, the pending message is dropped if the button is destroyed
    // first.
    QTimer::singleShot(0, this,
                       [text] { ShowMessage(kProgramTitle, text, QMessageBox::Critical); });
}

void ImageButton::DrawPlainButton() {
    QPainter painter(this);
    // The corners show the dark ground the buttons stand on.
    painter.fillRect(rect(), WindowsColour(layout::kPlainGround));
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = WindowsColour(LookOf(kind_).plain_face);
    if (state() == ButtonState::Pressed) {
        face = face.darker(150);
    } else if (state() == ButtonState::Hover) {
        face = face.lighter(140);
    }
    const qreal corner = qMin(9.0, height() / 5.0);
    painter.setPen(QPen(WindowsColour(kPlainButtonRim), 1.5));
    painter.setBrush(face);
    // The inset keeps the 1.5 wide rim inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner, corner);
    QFont label = font();
    label.setBold(true);
    // A height of 51 gives 20 pixel letters; the floor is 9.
    label.setPixelSize(qMax(9, height() * 2 / 5));
    painter.setFont(label);
    painter.setPen(Qt::white);
    const int shift = state() == ButtonState::Pressed ? 1 : 0;
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, plain_label_);
}

}  // namespace trimset::ui
