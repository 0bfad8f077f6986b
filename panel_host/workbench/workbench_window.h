// workbench_window.h - the panel workbench's widgets over a PanelSession: the
// panel view (panel_view.h), a status line naming what lies under the
// pointer, and a side panel that plays, pauses and scrubs the flight, sets
// tokens and failures, places gauges by hand and lists the last key events.
// The window reads the Panel.cfg and the module again when either changes on
// disk.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include "live_reload.h"
#include "panel_session.h"
#include "panel_view.h"
#include "placement_edits.h"

class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QMessageBox;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;

namespace orrin::workbench {

class WorkbenchWindow : public QMainWindow {
    Q_OBJECT
   public:
    static constexpr int kUpdateIntervalMs = 50;      // 20 panel updates a second
    static constexpr Qt::Key kAreasKey = Qt::Key_F2;  // shows or hides the click areas

    explicit WorkbenchWindow(PanelSession& session, QWidget* parent = nullptr);

    PanelView* view() { return view_; }
    // One step of the clock (the timer calls it; tests may too).
    void step();
    // The message shown when the module faulted, empty while it runs.
    QString fault_message() const { return fault_message_; }
    // Reads the Panel.cfg again (and the module, when module_changed), as
    // the watcher does on a change; a reload that fails keeps the panel and
    // shows what failed. The message of the last reload, empty when it worked.
    void reload(bool module_changed);
    QString reload_message() const { return reload_message_; }
    QCheckBox* areas_check() { return show_areas_; }

   private:
    // The side panel, one group box after another: the flight (play, pause,
    // scrub), tokens and failures (a row each for the buses, any token and
    // a failure), the click areas, placing gauges, what updates cost, and the
    // last key events.
    QWidget* build_side_panel();
    QWidget* build_flight_group(QWidget* side);
    QWidget* build_tokens_group(QWidget* side);
    void add_bus_row(QFormLayout* form, QWidget* tokens);
    void add_token_row(QFormLayout* form, QWidget* tokens);
    void add_failure_row(QFormLayout* form, QWidget* tokens);
    QWidget* build_events_group(QWidget* side);
    QWidget* build_areas_row(QWidget* side);
    void refresh_side_panel();
    // Once the module has faulted: stops the clock and shows what went wrong.
    void show_fault();

    PanelSession& session_;
    PlacementEdits edits_;
    PanelView* view_ = nullptr;
    QTimer timer_;
    QElapsedTimer clock_;
    int64_t last_step_ms_ = 0;
    QPushButton* play_ = nullptr;
    QSlider* scrub_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* note_ = nullptr;
    QSpinBox* token_ = nullptr;
    QLineEdit* token_value_ = nullptr;
    QCheckBox* token_int_ = nullptr;
    QDoubleSpinBox* bus_volts_ = nullptr;
    QSpinBox* failure_ = nullptr;
    QCheckBox* failure_active_ = nullptr;
    QListWidget* events_ = nullptr;
    std::size_t shown_events_ = 0;
    QString fault_message_;
    QCheckBox* show_areas_ = nullptr;
    LiveReload live_reload_;
    QMessageBox* reload_box_ = nullptr;
    QString reload_message_;
};

}  // namespace orrin::workbench
