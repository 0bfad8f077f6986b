// An owner-drawn button that paints one band of its bitmap for its state.
// The bitmap holds one picture per state, stacked vertically; the band of
// each state is given by the concrete button. The button hears the pointer
// leave through the widget's leave event (its message watcher), which stops
// once end_sub_class has run.
//
// A picture that cannot be loaded makes the button draw itself in the plain
// look: a rounded face in the button's own colour with its label, lighter
// under the pointer, darker and shifted while pressed. It still works; the
// window names the missing files and puts its other buttons in the same look.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace trimset::ui {

class ImageButton : public QWidget {
    Q_OBJECT

   public:
    ImageButton(QColor first_paint_background, QString plain_label, QWidget* parent);

    QString picture() const { return picture_; }
    void set_picture(const QString& path) { picture_ = path; }
    QString state() const { return state_; }
    void set_state(const QString& state);
    QWidget* form_name() const { return form_name_; }
    void set_form_name(QWidget* form) { form_name_ = form; }
    QString button_type() const { return button_type_; }
    void set_button_type(const QString& type) { button_type_ = type; }

    // Loads the picture and makes the button ready to paint; paints nothing.
    void init_directDraw();
    // Stops hearing the pointer leave.
    virtual void end_sub_class();

    bool surfaces_ready() const { return surfaces_ready_; }
    bool picture_missing() const { return picture_missing_; }
    // Drawn in the plain look even with its picture loaded, to match a
    // neighbour whose picture is missing.
    bool plain_look() const { return plain_look_ || picture_missing_; }
    void set_plain_look(bool plain);
    bool is_tracking() const { return is_tracking_; }
    // The part of the bitmap shown now.
    QRect source_rect() const { return source_rect_; }

   protected:
    // The band of the bitmap for a state; an empty rect for unknown states.
    virtual QRect BandOf(const QString& state) const = 0;
    // Whether the plain look draws as hovered or pressed.
    virtual bool LooksHovered() const = 0;
    virtual bool LooksPressed() const = 0;
    // The face colour of the plain look.
    virtual QColor PlainFace() const = 0;

    void setup_backbuffer();
    void setup_mouse_bg();
    // Drops the picture and the back buffer; painting does nothing after.
    void ReleaseSurfaces();
    void redraw_image();
    bool check_surfaces();

    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    virtual void OnMouseLeave() = 0;

    bool is_tracking_ = false;

   private:
    void ReportDrawingFailure(const QString& text);
    void DrawPlainButton();

    QString picture_;
    QString state_;
    QPointer<QWidget> form_name_;
    QString button_type_;
    QString plain_label_;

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
