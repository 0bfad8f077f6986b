// An owner-drawn button that paints one band of its bitmap for its state
// (the bands and the kind's other traits are in button_looks.h): Reset, Save
// and Exit are push buttons, the window's close button a close button.
//
// The pointer coming onto the button shows Hover, a press Pressed, the
// release Normal again; the button emits clicked() when the press and the
// release were both on it. After a click it shows Normal although the pointer
// stays; Hover comes back only after the pointer has left and returned. A
// disabled button keeps the band it shows and ignores the mouse. The button
// hears the pointer leave through the widget's leave event (its message
// watcher), which stops once end_sub_class has run.
//
// A picture that cannot be loaded makes the button draw itself in the plain
// look: a rounded face in the kind's colour with its label, lighter under
// the pointer, darker and shifted while pressed. It still works; the window
// names the missing files and puts its other buttons in the same look.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include "button_looks.h"

namespace trimset::ui {

class ImageButton : public QWidget {
    Q_OBJECT

   public:
    ImageButton(ButtonKind kind, QString plain_label, QWidget* parent = nullptr);

    ButtonKind kind() const { return kind_; }
    QString picture() const { return picture_; }
    void set_picture(const QString& path) { picture_ = path; }
    ButtonState state() const { return state_; }
    void set_state(ButtonState state);
    bool btn_enabled() const { return btn_enabled_; }
    // Enabling shows Normal; disabling keeps the band shown.
    void set_btn_enabled(bool enabled);

    // Loads the picture and makes the button ready to paint; paints nothing.
    void init_directDraw();
    // Stops hearing the pointer leave and drops the picture; painting does
    // nothing after.
    void end_sub_class();

    bool surfaces_ready() const { return surfaces_ready_; }
    bool picture_missing() const { return picture_missing_; }
    // Drawn in the plain look even with its picture loaded, to match a
    // neighbour whose picture is missing.
    bool plain_look() const { return plain_look_ || picture_missing_; }
    void set_plain_look(bool plain);
    bool is_tracking() const { return is_tracking_; }
    // The part of the bitmap shown now.
    QRect source_rect() const { return source_rect_; }

   signals:
    void clicked();

   protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

   private:
    void setup_backbuffer();
    void setup_mouse_bg();
    void redraw_image();
    bool check_surfaces();
    void ReportDrawingFailure(const QString& text);
    void DrawPlainButton();

    ButtonKind kind_;
    QString plain_label_;
    QString picture_;
    ButtonState state_ = ButtonState::Normal;
    bool btn_enabled_ = true;
    bool is_tracking_ = false;
    bool pressed_here_ = false;

    QPixmap picture_surface_;
    QPixmap back_buffer_;
    QRect source_rect_;
    QRect back_rect_;
    bool surfaces_ready_ = false;
    bool picture_missing_ = false;
    bool watching_ = true;
    bool failure_pending_ = false;
    bool plain_look_ = false;
};

}  // namespace trimset::ui
