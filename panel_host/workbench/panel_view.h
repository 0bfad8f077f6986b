// panel_view.h - the panel as the workbench shows it: the screen of shown
// windows scaled into the widget, the pilot's mouse (clicks with their repeat
// while held, cursors, tool tips) and, on request, each gauge's outline and
// click areas. In edit mode the mouse places gauges instead of clicking
// them: a gauge is moved by its body and resized by its bottom-right corner
// (keeping its proportions unless Shift is held), snapped to a grid, and the
// new place is written into its Panel.cfg line when the button is released.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <optional>
#include <utility>

#include "panel_session.h"
#include "placement_drag.h"
#include "placement_edits.h"

namespace orrin::workbench {

class PanelView : public QWidget {
    Q_OBJECT
   public:
    // The session and the edits outlive the view.
    PanelView(PanelSession& session, PlacementEdits& edits, QWidget* parent = nullptr);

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

    // Edit mode: presses place gauges instead of clicking them.
    void set_editing(bool editing);
    bool editing() const { return editing_; }
    // Panel.cfg units between grid lines; 0 for none.
    void set_grid(int units) { grid_ = units; }
    // The gauge line last taken in edit mode, while the panel still has it.
    std::optional<PlacedLine> selected_line() const;

    QSize sizeHint() const override;

   signals:
    void clicked();
    // What lies under the pointer (pointer_text), empty outside every gauge;
    // while a gauge is dragged, where it goes.
    void pointer_moved(const QString& text);
    // A drag ended on Panel.cfg line `line`: error is empty when the line
    // was written, else why not.
    void placed(int line, const QString& error);
    void selection_changed();

   protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

   private:
    // A gauge being moved or resized: what it was, how the screen maps to its
    // window's units, and the numbers it has now.
    struct Drag {
        DragKind kind = DragKind::move;
        PlacedLine line;
        DragStart start;
        QPointF from_screen;
        QRectF window;             // its window on the screen
        QPointF units_per_screen;  // its window's Panel.cfg units
        GaugeNumbers now;
        bool moved = false;  // past the distance that tells a drag from a press
    };

    QRectF target() const;  // where the screen is drawn in the widget
    QRectF widget_rect(const QRectF& screen) const;
    void update_cursor(QPointF widget);
    // The gauge a press at a widget point takes in edit mode: by a corner
    // handle (of the topmost gauge that has one there) to resize it, else by
    // the body of the topmost gauge to move it.
    std::optional<std::pair<render::GaugeOnScreen, DragKind>> edit_target(QPointF widget) const;
    void press_to_edit(QPointF widget);
    void drag_to(QPointF widget, Qt::KeyboardModifiers modifiers);
    void end_drag();
    // Where the drag puts the gauge, on the screen.
    QRectF dragged_box() const;

    PanelSession& session_;
    PlacementEdits& edits_;
    QImage screen_;
    QElapsedTimer clock_;
    bool show_areas_ = false;
    // The gauge and area under the pointer, for the highlight.
    GAUGEHDR* pointed_gauge_ = nullptr;
    const host::AreaDescription* pointed_area_ = nullptr;

    bool editing_ = false;
    int grid_ = 0;
    int selected_line_ = 0;  // the Panel.cfg line number; 0 for none
    std::optional<Drag> drag_;
};

}  // namespace orrin::workbench
