// panel_view.h - the panel as the workbench shows it: the screen of shown
// windows scaled into the widget, the pilot's mouse (clicks with their repeat
// while held, cursors, tool tips) and, on request, each gauge's outline and
// click areas.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "panel_session.h"

namespace orrin::workbench {

class PanelView : public QWidget {
    Q_OBJECT
   public:
    PanelView(PanelSession& session, QWidget* parent = nullptr);

    // Draws the session's screen again (after a tick or a click).
    void redraw();
    // A screen point in widget pixels and back.
    QPointF to_widget(QPointF screen) const;
    QPointF to_screen(QPointF widget) const;
    // Called by the window's clock: repeats of a held click.
    void repeat_held();
    // After the session read its panel again: a screen of the new size.
    void panel_changed();
    // Draws each shown gauge's outline and name and its click areas, with
    // what a click does; the area under the pointer is highlighted.
    void set_show_areas(bool show);

    QSize sizeHint() const override;

   signals:
    void clicked();
    // What lies under the pointer (pointer_text), empty outside every gauge.
    void pointer_moved(const QString& text);

   protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

   private:
    QRectF target() const;  // where the screen is drawn in the widget
    QRectF widget_rect(const QRectF& screen) const;
    void update_cursor(QPointF widget);

    PanelSession& session_;
    QImage screen_;
    QElapsedTimer clock_;
    bool show_areas_ = false;
    // The gauge and area under the pointer, for the highlight.
    GAUGEHDR* pointed_gauge_ = nullptr;
    const host::AreaDescription* pointed_area_ = nullptr;
};

}  // namespace orrin::workbench
