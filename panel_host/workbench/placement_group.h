// placement_group.h - the side panel's group for placing gauges by hand:
// edit mode on or off (also by kEditKey), the grid the gauges snap to, the
// Panel.cfg line of the gauge picked ("Copy line" puts it on the clipboard)
// and the undo of the last move (also Ctrl+Z).
#pragma once

#include <QGroupBox>

#include "panel_view.h"
#include "placement_edits.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orrin::workbench {

class PlacementGroup : public QGroupBox {
    Q_OBJECT
   public:
    static constexpr Qt::Key kEditKey = Qt::Key_F3;
    static constexpr int kMaxGrid = 1000;

    // The view and the edits outlive the group; the keys act anywhere in
    // `window`.
    PlacementGroup(PanelView& view, PlacementEdits& edits, QWidget* window, QWidget* parent);

    // "Copy line": the picked gauge's line, as the file has it, on the
    // clipboard.
    void copy_line();
    // Undoes the last move written.
    void undo();
    // The picked gauge's line and what the buttons can do, as they stand.
    void refresh();

    QCheckBox* edit_check() { return edit_; }
    QSpinBox* grid_box() { return grid_; }

   signals:
    // What was written, copied or refused, for the status line.
    void message(const QString& text);

   private:
    void placed(int line, const QString& error);
    void tell(const QString& text);

    PanelView& view_;
    PlacementEdits& edits_;
    QCheckBox* edit_ = nullptr;
    QSpinBox* grid_ = nullptr;
    QLineEdit* line_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* undo_ = nullptr;
};

}  // namespace orrin::workbench
