// quiet_qt_messages.h - keeps Qt's warning that XDG_RUNTIME_DIR is not set
// (printed on every start in a container or under a CI runner, and of no
// concern to a program that only draws into files) off standard error; every
// other message of Qt goes where it went before.
#pragma once

namespace orrin::render {

// Call before the QGuiApplication is made.
void quiet_runtime_folder_warning();

}  // namespace orrin::render
