/*
 * Turns mouse events into the three states of the close button and a completed click into the end
 * of the program. A click is a press followed by a release inside the button, and it reaches the
 * window through ButtonCommands.
 */
#include "form_control.h"

#include <QMouseEvent>

#include "button_commands.h"

namespace trimset::ui {
namespace {

const QString kUp = QStringLiteral("up");
const QString kMove = QStringLiteral("move");
const QString kDown = QStringLiteral("down");

}  // namespace

FormControl::FormControl(QWidget* parent)
    : ImageButton(QColor(0xFF, 0x00, 0x00), QString(QChar(0x00D7)), parent) {}

// Bands are 18 rows high with two unused rows between them: 0 to 17, 20 to 37 and 40 to 57. An
// unknown state gives a null rectangle.
QRect FormControl::BandOf(const QString& state) const {
    if (state == kUp) return QRect(0, 0, 18, 18);
    if (state == kMove) return QRect(0, 20, 18, 18);
    if (state == kDown) return QRect(0, 40, 18, 18);
    return {};
}

void FormControl::OnMouseLeave() {
    is_tracking_ = false;
    set_state(kUp);
}

void FormControl::mouseMoveEvent(QMouseEvent*) {
    // The first move after entering sets the state; later ones are ignored until OnMouseLeave
    // clears the flag.
    if (is_tracking_) return;
    is_tracking_ = true;
    set_state(kMove);
}

void FormControl::mousePressEvent(QMouseEvent*) {
    pressed_here_ = true;
    set_state(kDown);
}

void FormControl::mouseReleaseEvent(QMouseEvent* event) {
    set_state(kUp);
    const bool click = pressed_here_ && rect().contains(event->position().toPoint());
    pressed_here_ = false;
    if (!click || button_type() != QStringLiteral("close")) return;
    QWidget* form = form_name();
    if (!form || form->objectName() != QStringLiteral("frm_Main")) return;
    // A form that does not implement ButtonCommands gives null here, and the click does nothing.
    if (auto* commands = dynamic_cast<ButtonCommands*>(form)) commands->ExitProgram();
}

// Left empty because QWidget's own handler would call mousePressEvent. pressed_here_ thus stays
// false, and the release that follows runs nothing.
void FormControl::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click is not a second click of the close button.
}

}  // namespace trimset::ui
