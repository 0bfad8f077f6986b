#include "image_button.h"

#include <QPainter>
#include <QTimer>

#include "ui_messages.h"

namespace trimset::ui {

ImageButton::ImageButton(QColor first_paint_background, QString plain_label, QWidget* parent)
    : QWidget(parent), plain_label_(std::move(plain_label)) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, first_paint_background);
    setPalette(colours);
    setMouseTracking(true);
}

void ImageButton::set_state(const QString& state) {
    state_ = state;
    update();
}

void ImageButton::init_directDraw() {
    setup_backbuffer();
    setup_mouse_bg();
}

void ImageButton::end_sub_class() { watching_ = false; }

void ImageButton::setup_backbuffer() {
    back_buffer_ = QPixmap(size());
    back_rect_ = QRect(QPoint(0, 0), size());
}

void ImageButton::setup_mouse_bg() {
    picture_missing_ = picture_.isEmpty() || !picture_surface_.load(picture_);
    if (!picture_missing_) {
        // Right and bottom follow the bitmap; left and top stay as they were.
        const QPoint top_left = source_rect_.isNull() ? QPoint(0, 0) : source_rect_.topLeft();
        source_rect_ =
            QRect(top_left, QPoint(picture_surface_.width() - 1, picture_surface_.height() - 1));
    }
    surfaces_ready_ = true;
}

void ImageButton::ReleaseSurfaces() {
    picture_surface_ = QPixmap();
    back_buffer_ = QPixmap();
    surfaces_ready_ = false;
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
    if (back_buffer_.isNull() || back_buffer_.size() != size()) setup_backbuffer();
    return true;
}

void ImageButton::redraw_image() {
    if (!check_surfaces()) return;
    const QRect band = BandOf(state_);
    if (!band.isNull()) source_rect_ = band;
    if (!picture_surface_.rect().contains(source_rect_) || back_buffer_.isNull()) {
        ReportDrawingFailure(
            QStringLiteral("We have an error in redraw_screen sub, FormControl.ocx"));
        return;
    }
    {
        QPainter back(&back_buffer_);
        back.drawPixmap(back_rect_, picture_surface_, source_rect_);
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), back_buffer_, back_rect_);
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

void ImageButton::leaveEvent(QEvent*) {
    if (watching_) OnMouseLeave();
}

void ImageButton::ReportDrawingFailure(const QString& text) {
    // Painting goes on without the picture; the message waits until the
    // paint is over and is shown once until a paint succeeds again.
    if (failure_pending_) return;
    failure_pending_ = true;
    QTimer::singleShot(0, this,
                       [text] { ShowMessage(kProgramTitle, text, QMessageBox::Critical); });
}

void ImageButton::DrawPlainButton() {
    QPainter painter(this);
    // The corners show the dark ground the buttons stand on.
    painter.fillRect(rect(), QColor(16, 28, 52));
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = PlainFace();
    if (LooksPressed()) {
        face = face.darker(150);
    } else if (LooksHovered()) {
        face = face.lighter(140);
    }
    const qreal corner = qMin(9.0, height() / 5.0);
    painter.setPen(QPen(QColor(150, 170, 210), 1.5));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner, corner);
    QFont label = font();
    label.setBold(true);
    label.setPixelSize(qMax(9, height() * 2 / 5));
    painter.setFont(label);
    painter.setPen(Qt::white);
    const int shift = LooksPressed() ? 1 : 0;
    painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, plain_label_);
}

}  // namespace trimset::ui
