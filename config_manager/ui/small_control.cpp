/*
 * A push button with three named states that hands its command to the main window. The mouse
 * handlers choose the state while the button is enabled, and Click looks up the window through
 * form_name() and calls the command matching button_type(). The button starts disabled, so
 * set_btn_enabled(true) must run before it reacts.
 */
#include "small_control.h"

#include <QApplication>
#include <QMouseEvent>

#include "button_commands.h"

namespace trimset::ui {
namespace {

const QString kEnabled = QStringLiteral("enabled");
const QString kHighlight = QStringLiteral("highlight");
const QString kMouseDown = QStringLiteral("mouse_down");

// The window whose commands the buttons run.
ButtonCommands* CommandWindow(QWidget* form) {
    // The object name and the interface must both match; otherwise the result is null and Click
    // does nothing.
    if (!form || form->objectName() != QStringLiteral("frm_Main")) return nullptr;
    return dynamic_cast<ButtonCommands*>(form);
}

}  // namespace

SmallControl::SmallControl(const QString& plain_label, QWidget* parent)
    : ImageButton(QColor(0x00, 0xC0, 0x00), plain_label, parent) {
    setCursor(Qt::PointingHandCursor);
}

void SmallControl::set_btn_enabled(bool enabled) {
    btn_enabled_ = enabled;
    if (enabled) {
        set_state(kEnabled);
    } else {
        // Disabling leaves the state string alone and only repaints.
        update();
    }
}

void SmallControl::end_sub_class() {
    ImageButton::end_sub_class();
    ReleaseSurfaces();
}

QRect SmallControl::BandOf(const QString& state) const {
    if (state == kEnabled) return QRect(0, 0, 211, 51);
    if (state == kHighlight) return QRect(0, 51, 211, 51);
    if (state == kMouseDown) return QRect(0, 102, 211, 51);
    // An unknown state gives a null rectangle.
    return {};
}

void SmallControl::OnMouseLeave() {
    is_tracking_ = false;
    if (btn_enabled_) set_state(kEnabled);
}

void SmallControl::mouseMoveEvent(QMouseEvent*) {
    // Only the first move after entering acts. The flag survives a press and release, so
    // "highlight" waits for OnMouseLeave to clear it.
    if (is_tracking_) return;
    is_tracking_ = true;
    if (btn_enabled_) set_state(kHighlight);
}

void SmallControl::mousePressEvent(QMouseEvent*) {
    pressed_here_ = true;
    if (btn_enabled_) set_state(kMouseDown);
}

void SmallControl::mouseReleaseEvent(QMouseEvent* event) {
    if (btn_enabled_) set_state(kEnabled);
    // The press must have begun here and the release must fall inside.
    const bool click = pressed_here_ && rect().contains(event->position().toPoint());
    pressed_here_ = false;
    if (click) Click();
}

void SmallControl::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click runs the command once more.
    Click();
}

void SmallControl::Click() {
    if (!btn_enabled_) return;
    ButtonCommands* commands = CommandWindow(form_name());
    if (!commands) return;
    if (button_type() == QStringLiteral("exit")) {
        commands->ExitProgram();
    } else if (button_type() == QStringLiteral("save")) {
        commands->SaveSettings();
    } else if (button_type() == QStringLiteral("reset")) {
        commands->ResetToDefaults();
        QApplication::beep();
    }
}

}  // namespace trimset::ui
