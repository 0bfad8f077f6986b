// An owner-drawn button that paints one band of its bitmap for its state
// (the bands and the kind's other traits are in button_looks.h): Reset, Save
// and Exit are push buttons, the window's close button a close button.
//
// What the button shows, and when it emits clicked(), is the tracker's
// (button_tracker.h) answer to the pointer's moves, its leaving, the presses
// and the releases. A disabled widget hears no mouse, so it keeps the band it
// shows. The button hears the pointer leave through the widget's leave event
// (its message watcher), which stops once end_sub_class has run.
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
#include "button_tracker.h"

namespace trimset::ui {

class ImageButton : public QWidget {
    Q_OBJECT

   public:
    ImageButton(ButtonKind kind, QString plain_label, QWidget* parent = nullptr);

    ButtonKind kind() const { return kind_; }
    QString picture() const { return picture_; }
    void set_picture(const QString& path) { picture_ = path; }
    ButtonState state() const { return tracker_.state(); }

    // Loads the picture and makes the button ready to paint; paints nothing
    // (there is no DirectDraw here: Qt's pixmaps hold the picture).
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
    // The back buffer, sized to the button.
    void setup_backbuffer();
    // The picture, loaded from its file.
    void setup_mouse_bg();
    // Paints the state's band through the back buffer.
    void redraw_image();
    // Reloads a picture or back buffer that is gone; false when it cannot.
    bool check_surfaces();
    void ReportDrawingFailure(const QString& text);
    void DrawPlainButton();
    // Repaints when the tracker's answer changed the state.
    void Follow(ButtonState before);

    ButtonKind kind_;
    QString plain_label_;
    QString picture_;
    ButtonTracker tracker_;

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
